#include "engine/ui/icon_set.h"

#include <unordered_map>

#include "engine/base/file.h"
#include "engine/data/document.h"

namespace engine::ui {
namespace {

using Index = std::unordered_map<std::string_view, std::string_view>;

/// Every entry reads "NAME": {"body": "<path … d=\"DATA\"/>"}. A JSON parser would take twenty times as long.
Index IndexIcons(std::string_view json) {
  constexpr std::string_view bodyKey = R"("body")";
  constexpr std::string_view dataStart = R"( d=\")";
  Index index;
  for (std::size_t at = json.find(bodyKey); at != json.npos; at = json.find(bodyKey, at)) {
    const std::size_t nameEnd = json.rfind('"', at - 1);
    const std::size_t name = json.rfind('"', nameEnd - 1) + 1;
    const std::size_t attribute = json.find(dataStart, at);
    if (attribute == json.npos) break;
    const std::size_t data = attribute + dataStart.size();
    at = json.find('\\', data);
    index.emplace(json.substr(name, nameEnd - name), json.substr(data, at - data));
  }
  return index;
}

}  // namespace

std::string_view FindIconPath(std::string_view name) {
  static const std::string json = ReadFile(ShareFolder() / "icons.json");
  static const Index index = IndexIcons(json);
  const auto found = index.find(name);
  return found == index.end() ? std::string_view{} : found->second;
}

}  // namespace engine::ui
