// An XML file as written, with the line of each element. Used by the document reader only.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/node.h"

namespace engine {

struct XmlElement {
  std::string name;
  Source source;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
  std::string text;

  const std::string* Find(std::string_view attribute) const;
};

/// `name` appears in messages and must live as long as the process.
XmlElement ParseXml(std::string_view xml, std::string_view name);

/// The root of a file of the data folder, kept for the life of the process; null when there is no such file.
const XmlElement* FindXmlFile(std::string_view file);

}  // namespace engine
