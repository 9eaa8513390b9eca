// Reads the XML files of the data folder. docs/data-files.md describes what they may contain.
// A file is parsed once and kept for the life of the process. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/node.h"

namespace engine {

/// The folder "share" beside the running program's own: it holds the data folder and the icon set.
const std::filesystem::path& ShareFolder();
std::filesystem::path DataFolder();

/// The names, without ".xml" and sorted, of the XML files directly in a folder of the data folder.
std::vector<std::string> ListDataFiles(std::string_view folder);

/// The root element of a file such as "scenes/Gameplay.xml".
Node LoadDocument(std::string_view file);

/// The same for XML in memory, which may include files.
Node ParseDocument(std::string_view xml);

/// Loads a file whose root must be `element`, hands it to `read`, and refuses whatever that left unread.
template <class Reader>
auto ReadDocument(std::string_view file, std::string_view element, Reader read) {
  const Node root = LoadDocument(file);
  if (root.Element() != element) root.Fail("the root element must be <" + std::string(element) + ">");
  if constexpr (std::is_void_v<decltype(read(root))>) {
    read(root);
    root.RefuseUnread();
  } else {
    auto result = read(root);
    root.RefuseUnread();
    return result;
  }
}

}  // namespace engine
