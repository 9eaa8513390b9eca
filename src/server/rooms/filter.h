// The condition of a random join: `term (AND term)*`, where a term is `Cn <= int`, `Cn >= int` or
// `Cn LIKE 'pattern'`. In a pattern `%` is any text, `_` any one byte, and `\` makes the next character plain.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/room_types.h"

namespace server {

class Filter {
 public:
  /// An empty text lets every room pass. Throws a `Refusal` on anything that is not a filter.
  explicit Filter(std::string_view text);

  /// A property that is missing, or no number where one is compared, fails its term.
  bool Passes(const net::Properties& properties) const;

 private:
  struct Term {
    enum class Test { AtMost, AtLeast, Like };

    std::string key;
    Test test;
    int bound = 0;
    std::vector<int> pattern;  ///< Bytes, and negative numbers for the wildcards.
  };

  static Term ReadTerm(std::string_view& text);

  std::vector<Term> terms;
};

}  // namespace server
