/*
 * Cuts a LIKE pattern into the pieces between its % wildcards, then matches a text by comparing
 * the fixed start and end in place and seeking the pieces between them from left to right. The
 * constructor prepares symbols for MatchesAt and bit masks for EndOfFirst, and matching changes
 * neither.
 */
#include "server/rooms/like.h"

#include <cassert>

namespace server {

Like::Like(const std::vector<int>& symbols) {
  assert(symbols.size() <= maxSymbols);
  hasWildcard = std::ranges::find(symbols, anyText) != symbols.end();
  openStart = !symbols.empty() && symbols.front() == anyText;
  openEnd = !symbols.empty() && symbols.back() == anyText;
  bool inPiece = false;
  for (const int symbol : symbols) {
    // A wildcard for any text ends the piece, and the next other symbol opens a new one, so no
    // piece is empty: a%%b_ gives the pieces a and b_. EndOfFirst relies on that when it shifts by
    // the size less one.
    inPiece = inPiece && symbol != anyText;
    if (symbol == anyText) continue;
    if (!std::exchange(inPiece, true)) pieces.emplace_back();
    Piece& piece = pieces.back();
    const std::uint64_t bit = std::uint64_t{1} << piece.symbols.size();
    piece.symbols.push_back(symbol);
    if (symbol == anyByte) {
      for (auto& mask : piece.masks) mask |= bit;
    } else {
      piece.masks[symbol] |= bit;
    }
  }
}

bool Like::MatchesAt(const Piece& piece, std::string_view text, std::size_t at, std::size_t& steps) {
  if (piece.symbols.size() > text.size() - std::min(at, text.size())) return false;
  for (std::size_t i = 0; i < piece.symbols.size(); ++i) {
    ++steps;
    const int symbol = piece.symbols[i];
    if (symbol != anyByte && symbol != static_cast<unsigned char>(text[at + i])) return false;
  }
  return true;
}

std::size_t Like::EndOfFirst(const Piece& piece, std::string_view text, std::size_t& steps) {
  const std::uint64_t whole = std::uint64_t{1} << (piece.symbols.size() - 1);
  std::uint64_t state = 0;  // Bit i: the last i + 1 bytes match the piece's first i + 1 symbols.
  for (std::size_t i = 0; i < text.size(); ++i) {
    // For the piece ab, where whole is 2, and the text xaab, the state goes 0, 1, 1, 2, so the
    // match ends at 4.
    state = ((state << 1) | 1) & piece.masks[static_cast<unsigned char>(text[i])];
    if (state & whole) {
      steps += i + 1;
      return i + 1;
    }
  }
  steps += text.size();
  return std::string_view::npos;
}

bool Like::Matches(std::string_view text, std::size_t& steps) const {
  if (!hasWildcard) {
    if (pieces.empty()) return text.empty();
    return text.size() == pieces[0].symbols.size() && MatchesAt(pieces[0], text, 0, steps);
  }
  // Each piece taken at its leftmost place leaves the most room for those after it.
  auto first = pieces.begin();
  auto last = pieces.end();
  if (!openStart) {
    if (!MatchesAt(*first, text, 0, steps)) return false;
    text.remove_prefix(first++->symbols.size());
  }
  if (!openEnd) {
    const Piece& end = *--last;
    // The start has been cut off by now, so the two ends cannot share bytes: a%a does not match
    // the text a.
    if (end.symbols.size() > text.size() || !MatchesAt(end, text, text.size() - end.symbols.size(), steps)) {
      return false;
    }
    text.remove_suffix(end.symbols.size());
  }
  for (; first != last; ++first) {
    const std::size_t end = EndOfFirst(*first, text, steps);
    if (end == std::string_view::npos) return false;
    text.remove_prefix(end);
  }
  return true;
}

}  // namespace server
