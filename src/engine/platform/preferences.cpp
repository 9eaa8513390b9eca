/*
 * Keeps the values in memory and moves them to and from one JSON file. Open names that file and
 * fills the store from it; Save writes the whole store back through ReplaceFile, which swaps in a
 * finished draft. A file that is not a JSON object is copied aside, searched by Salvage for its
 * precious texts and then replaced.
 */
#include "engine/platform/preferences.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/console.h"
#include "engine/platform/file_descriptor.h"
#include "engine/scene/world.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

void ReplaceFile(const fs::path& path, std::string_view content) {
  const auto require = [&](bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), "Cannot save " + path.string());
  };
  // The draft lies beside the target because rename replaces a file in one step only within a file
  // system.
  const std::string draft = path.string() + ".new";
  unlink(draft.c_str());  // One left by a crash.
  const FileDescriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
  require(file.IsOpen());
  while (!content.empty()) {
    const ssize_t written = write(file.Get(), content.data(), content.size());
    require(written >= 0 || errno == EINTR);
    if (written > 0) content.remove_prefix(written);
  }
  // The content has to be on disk before the name points to it, or a crash could leave an empty
  // file.
  require(fsync(file.Get()) == 0);
  require(rename(draft.c_str(), path.c_str()) == 0);
}

/// The text that follows `"key":`, whatever has become of the rest of the file.
std::optional<std::string> Salvage(const std::string& content, std::string_view key) try {
  const std::string label = '"' + std::string(key) + "\":";
  const std::size_t at = content.find(label);
  if (at == std::string::npos) return std::nullopt;
  nlohmann::json value;
  // Reads one JSON value and stops, so for the key name the broken text {"name":"Ann", "vol still
  // gives Ann.
  std::istringstream(content.substr(at + label.size())) >> value;
  return value.get<std::string>();
} catch (const nlohmann::json::exception&) {
  return std::nullopt;
}

}  // namespace

Preferences& Preferences::Current() { return World::Current().System<Preferences>(); }

void Preferences::Open(fs::path file, std::initializer_list<std::string_view> precious) {
  _file = std::move(file);
  _values.clear();
  if (!fs::exists(_file)) return;
  std::ifstream stream(_file);
  if (!stream) throw std::system_error(errno, std::generic_category(), "Cannot read " + _file.string());

  const std::string content(std::istreambuf_iterator<char>(stream), {});
  const auto stored = nlohmann::json::parse(content, nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object()) {
    const std::string aside = _file.string() + ".damaged";
    // The copy comes first, since Save below overwrites the damaged original.
    ReplaceFile(aside, content);
    for (const std::string_view key : precious) {
      if (const auto text = Salvage(content, key)) Set(key, *text);
    }
    Save();
    return console::Error("The preferences were damaged and have been set aside as " + aside);
  }
  // Other kinds, such as true or null, are skipped and so vanish from the file at the next Save.
  for (const auto& [key, value] : stored.items()) {
    if (value.is_number_integer()) Set(key, value.get<int>());
    if (value.is_number_float()) Set(key, value.get<float>());
    if (value.is_string()) Set(key, value.get<std::string>());
  }
}

void Preferences::Save() const {
  if (_file.empty()) return;
  auto stored = nlohmann::json::object();
  for (const auto& entry : _values) std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
  // Text that is not valid UTF-8 gets replacement characters; by default dump would throw.
  ReplaceFile(_file, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace engine
