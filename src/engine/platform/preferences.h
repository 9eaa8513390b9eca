// Numbers and texts that outlast a run. One store per world; until it is given a file it lives in memory only.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  static Preferences& Current();

  /// Reads the file, if there is one; an unreadable one throws. A damaged file is set aside as "NAME.damaged", and
  /// only the texts under the `precious` keys are kept, as far as they can still be made out.
  void Open(std::filesystem::path file, std::initializer_list<std::string_view> precious = {});
  /// Replaces the file in one step, so that a crash leaves the old or the new. Only its owner can read it.
  void Save() const;

  bool HasKey(std::string_view key) const { return _values.contains(key); }
  /// Empty when the key is missing or holds another type.
  template <class T>
  std::optional<T> Get(std::string_view key) const {
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
  }
  void Set(std::string_view key, Value value) { _values.insert_or_assign(std::string(key), std::move(value)); }
  void DeleteAll() { _values.clear(); }

 private:
  std::filesystem::path _file;
  std::map<std::string, Value, std::less<>> _values;
};

}  // namespace engine
