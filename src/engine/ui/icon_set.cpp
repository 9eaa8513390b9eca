#include "engine/ui/icon_set.h"

#include <fstream>
#include <unordered_map>

#include "engine/data/document.h"

namespace engine::ui {
namespace {

/// The game shows few of the set's thousands of icons, so only their places in the file are kept.
class IconFile {
 public:
  /// Every entry reads "NAME": {"body": "<path … d=\"DATA\"/>"}. A JSON parser would take twenty times as long.
  IconFile() {
    if (!_stream) throw std::runtime_error("The file " + _path.string() + " cannot be read");
    constexpr std::string_view dataStart = R"( d=\")";
    std::string name;
    std::streamoff offset = 0;
    for (std::string piece; std::getline(_stream, piece, '{'); offset += std::ssize(piece) + 1) {
      const std::size_t attribute = piece.find(dataStart);
      if (attribute != piece.npos) _offsets.emplace(name, offset + attribute + dataStart.size());
      name = LastQuoted(piece);
    }
  }

  std::string PathOf(std::string_view name) {
    std::string data;
    if (const auto found = _offsets.find(std::string(name)); found != _offsets.end()) {
      _stream.clear();
      std::getline(_stream.seekg(found->second), data, '\\');
    }
    return data;
  }

 private:
  static std::string_view LastQuoted(std::string_view text) {
    text = text.substr(0, text.rfind('"'));
    return text.substr(text.rfind('"') + 1);
  }

  std::filesystem::path _path = ShareFolder() / "icons.json";
  std::ifstream _stream{_path, std::ios::binary};
  std::unordered_map<std::string, std::streamoff> _offsets;
};

}  // namespace

std::string FindIconPath(std::string_view name) {
  static IconFile file;
  return file.PathOf(name);
}

}  // namespace engine::ui
