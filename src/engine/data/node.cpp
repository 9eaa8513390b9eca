/*
 * Looks up an element's attributes, text and children, and marks what has been asked for. Take,
 * Text, Children and FindChild set these marks through mutable fields, so even const reads change
 * state. RefuseUnread then walks the tree and throws for whatever carries no mark, so it has to
 * come after all the reading.
 */
#include "engine/data/node.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

void Source::Fail(std::string_view message) const { throw DataError(fmt::format("{}:{}: {}", file, line, message)); }

// Leaves the attribute unread: after a bare Has, RefuseUnread still throws for it.
bool Node::Has(std::string_view attribute) const {
  return std::ranges::find(_attributes, attribute, &Attribute::name) != _attributes.end();
}

const std::string* Node::Take(std::string_view attribute) const {
  const auto found = std::ranges::find(_attributes, attribute, &Attribute::name);
  if (found == _attributes.end()) return nullptr;
  found->read = true;
  return &found->value;
}

// Take picks the message: text that is there was unsuitable, while null means that a required
// attribute is missing.
void Node::FailValue(std::string_view attribute) const {
  if (const std::string* text = Take(attribute)) {
    Fail(fmt::format("<{}> cannot take {}=\"{}\"", _element, attribute, *text));
  }
  Fail(fmt::format("<{}> needs the attribute {}", _element, attribute));
}

const std::string& Node::Text() const {
  _textRead = true;
  return _text;
}

std::vector<const Node*> Node::Children(std::string_view element) const {
  std::vector<const Node*> matches;
  for (const Node& child : _children) {
    if (child._element != element) continue;
    child.Accept();
    matches.push_back(&child);
  }
  return matches;
}

const Node* Node::FindChild(std::string_view element) const {
  const auto found = std::ranges::find(_children, element, &Node::_element);
  if (found == _children.end()) return nullptr;
  found->Accept();
  return &*found;
}

const Node& Node::Child(std::string_view element) const {
  const Node* child = FindChild(element);
  if (!child) Fail(fmt::format("<{}> needs a <{}>", _element, element));
  return *child;
}

void Node::RefuseUnread() const {
  for (const Attribute& attribute : _attributes) {
    if (!attribute.read) Fail(fmt::format("<{}> has no attribute {}", _element, attribute.name));
  }
  if (!_text.empty() && !_textRead) Fail(fmt::format("<{}> takes no text", _element));
  for (const Node& child : _children) {
    // Checked before going down, so that the message names the outermost unknown element and not
    // something inside it.
    if (!child._accepted) child.Fail(fmt::format("<{}> is unknown inside <{}>", child._element, _element));
    child.RefuseUnread();
  }
}

void Node::Set(std::string_view attribute, std::string value) {
  const auto found = std::ranges::find(_attributes, attribute, &Attribute::name);
  if (found == _attributes.end()) {
    _attributes.push_back({std::string(attribute), std::move(value)});
  } else {
    // Only the text changes; the read mark stays as it was.
    found->value = std::move(value);
  }
}

}  // namespace engine
