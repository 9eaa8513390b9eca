// The condition of a random join: `term (AND term)*`, where a term is `Cn <= int`, `Cn >= int` or
// `Cn LIKE 'pattern'`. In a pattern `%` is any text, `_` any one byte, and `\` makes the next character plain.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/room_types.h"
#include "server/rooms/like.h"

namespace server {

class Filter {
 public:
  /// An empty text lets every room pass. Throws a `Refusal` on anything that is not a filter.
  explicit Filter(std::string_view text);

  /// Whether filters can test the property.
  static bool Sees(std::string_view key) { return key.size() == 2 && key[0] == 'C' && key[1] >= '0' && key[1] <= '9'; }

  /// A property that is missing, or no number where one is compared, fails its term. Adds the bytes that it read to
  /// `bytesRead`.
  bool Passes(const net::Properties& properties, std::size_t& bytesRead) const;
  bool Passes(const net::Properties& properties) const {
    std::size_t ignored = 0;
    return Passes(properties, ignored);
  }

 private:
  struct Term {
    enum class Test { AtMost, AtLeast, Like };

    std::string key;
    Test test;
    int bound = 0;
    std::optional<Like> pattern;
  };

  static Term ReadTerm(std::string_view& text);

  std::vector<Term> terms;
};

}  // namespace server
