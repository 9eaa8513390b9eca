/*
 * Reads XML into a tree of XmlElement that owns its strings, so the pugixml document can go as
 * soon as Convert has copied it. FindXmlFile keeps these trees by file name and calls ParseXml on
 * first use. One LineCounter is passed through the whole recursion, because it only counts
 * forward.
 */
#include "engine/data/xml_file.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <pugixml.hpp>

#include "engine/data/document.h"

namespace engine {
namespace {

/// Counts lines while the elements are visited in the order written.
struct LineCounter {
  std::string_view xml;
  std::ptrdiff_t offset = 0;
  int line = 1;

  int At(std::ptrdiff_t next) {
    // An offset behind the last one is raised to it, so the line never goes back and no part of
    // the text is counted twice.
    next = std::clamp(next, offset, std::ssize(xml));
    line += static_cast<int>(std::count(xml.begin() + offset, xml.begin() + next, '\n'));
    offset = next;
    return line;
  }
};

XmlElement Convert(pugi::xml_node node, std::string_view file, LineCounter& lines) {
  XmlElement element{.name = node.name(), .source = {file, lines.At(node.offset_debug())}};
  for (const pugi::xml_attribute attribute : node.attributes()) {
    if (element.Find(attribute.name())) element.source.Fail(std::string(attribute.name()) + " is given twice");
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(Convert(child, file, lines));
    } else {
      // Text before and after a child element is joined into one string, which is why trimming
      // waits until the loop is done.
      element.text += child.value();
    }
  }
  element.text = std::string(Trim(element.text));
  return element;
}

}  // namespace

const std::string* XmlElement::Find(std::string_view attribute) const {
  for (const auto& [key, value] : attributes) {
    if (key == attribute) return &value;
  }
  return nullptr;
}

XmlElement ParseXml(std::string_view xml, std::string_view name) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  LineCounter lines{xml};
  if (!result) Source{name, lines.At(result.offset)}.Fail(result.description());
  return Convert(document.document_element(), name, lines);
}

const XmlElement* FindXmlFile(std::string_view file) {
  static std::map<std::string, std::optional<XmlElement>, std::less<>> files;
  // `name` is the map's own key, which never moves, so the Sources in the tree can keep a view of
  // it.
  auto& [name, root] = *files.try_emplace(std::string(file)).first;
  // A file that was not found leaves the entry empty, and so does a ParseXml that throws; the next
  // call then tries again.
  if (!root) {
    std::ifstream stream(DataFolder() / file, std::ios::binary);
    if (!stream) return nullptr;
    root = ParseXml(std::string(std::istreambuf_iterator<char>(stream), {}), name);
  }
  return &*root;
}

}  // namespace engine
