// A LIKE pattern: `%` is any text, `_` any one byte. Whatever it is, a text is read at most once for each of its
// pieces between `%`s, so its cost grows with the text and never with backtracking.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace server {

class Like {
 public:
  static constexpr int anyText = -1;
  static constexpr int anyByte = -2;
  /// A piece is found by one bit for each of its symbols.
  static constexpr std::size_t maxSymbols = 64;

  /// Bytes, and the wildcards above. At most `maxSymbols`.
  explicit Like(const std::vector<int>& symbols);

  /// Adds to `steps` the bytes it compared, so that its cost can be bounded and checked.
  bool Matches(std::string_view text, std::size_t& steps) const;

 private:
  struct Piece {
    std::vector<int> symbols;
    /// Bit i of a byte's mask is set where symbol i takes that byte.
    std::array<std::uint64_t, 256> masks{};
  };

  static bool MatchesAt(const Piece& piece, std::string_view text, std::size_t at, std::size_t& steps);
  /// Where the leftmost match of `piece` ends, or `npos`.
  static std::size_t EndOfFirst(const Piece& piece, std::string_view text, std::size_t& steps);

  std::vector<Piece> pieces;
  bool hasWildcard = false;
  bool openStart = false;
  bool openEnd = false;
};

}  // namespace server
