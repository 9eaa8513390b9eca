// One element of a data file, after includes, styles, macros and repeats have been worked out.
// It remembers what was read, so that whatever nobody asked for can be refused as a mistake.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/parse.h"

namespace engine {

/// A fault in a data file. The message begins with file and line.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Where an element was written. The file's name lives as long as the process.
struct Source {
  std::string_view file;
  int line = 0;

  [[noreturn]] void Fail(std::string_view message) const;
};

class Node {
 public:
  Node(std::string element, Source source) : _element(std::move(element)), _source(source) {}

  const std::string& Element() const { return _element; }
  Source Where() const { return _source; }
  [[noreturn]] void Fail(std::string_view message) const { _source.Fail(message); }

  bool Has(std::string_view attribute) const;

  /// Sets `field` when the attribute is there, and says whether it was.
  template <class T>
  bool Read(std::string_view attribute, T& field) const {
    const std::string* text = Take(attribute);
    if (text && !Parse(*text, field)) FailValue(attribute);
    return text;
  }

  /// An attribute that must be there.
  template <class T = std::string>
  T Get(std::string_view attribute) const {
    T value{};
    if (!Read(attribute, value)) FailValue(attribute);
    return value;
  }

  template <class T>
  T Get(std::string_view attribute, T fallback) const {
    Read(attribute, fallback);
    return fallback;
  }

  /// An attribute that is one of a few words.
  template <class T>
  T Choose(std::string_view attribute, T fallback, std::initializer_list<std::pair<std::string_view, T>> words) const {
    const std::string* text = Take(attribute);
    if (!text) return fallback;
    for (const auto& [word, value] : words) {
      if (word == *text) return value;
    }
    FailValue(attribute);
  }

  /// The text between the tags, trimmed.
  const std::string& Text() const;

  /// Every child. Taking one is up to the caller: Accept() it, or it is refused as unknown.
  const std::vector<Node>& Children() const { return _children; }
  /// The children of one kind, accepted.
  std::vector<const Node*> Children(std::string_view element) const;
  /// The first child of one kind, accepted, or null.
  const Node* FindChild(std::string_view element) const;
  const Node& Child(std::string_view element) const;

  void Accept() const { _accepted = true; }
  bool IsAccepted() const { return _accepted; }

  /// Throws for the first attribute, text or element at or below this one that nobody has read.
  void RefuseUnread() const;

  // For the document reader.
  void Set(std::string_view attribute, std::string value);
  void SetText(std::string text) { _text = std::move(text); }
  std::vector<Node>& MutableChildren() { return _children; }

 private:
  struct Attribute {
    std::string name;
    std::string value;
    mutable bool read = false;
  };

  const std::string* Take(std::string_view attribute) const;
  [[noreturn]] void FailValue(std::string_view attribute) const;

  std::string _element;
  Source _source;
  std::vector<Attribute> _attributes;
  std::vector<Node> _children;
  std::string _text;
  mutable bool _textRead = false;
  mutable bool _accepted = false;
};

}  // namespace engine
