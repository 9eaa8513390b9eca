#include "game/core/world_clock.h"

#include <algorithm>

#include "engine/data/parse.h"

namespace game {
namespace {

/// Empty unless there are at least `count` pieces and all are numbers.
std::vector<int> Numbers(std::string_view text, std::string_view separator, std::size_t count) {
  std::vector<int> numbers;
  for (const std::string_view piece : engine::Split(text, separator)) {
    if (!engine::Parse(piece, numbers.emplace_back())) return {};
  }
  return numbers.size() >= count ? numbers : std::vector<int>{};
}

std::optional<DateTime> ParseDate(std::string_view value) {
  using namespace std::chrono;
  const std::size_t timeAt = value.find('T');
  if (timeAt == std::string_view::npos) return std::nullopt;
  const std::string_view rest = value.substr(timeAt + 1);
  const std::size_t offsetAt = rest.find_first_of("+-");

  const std::vector<int> day = Numbers(value.substr(0, timeAt), "-", 3);
  const std::vector<int> time = Numbers(offsetAt == std::string_view::npos ? "0:0" : rest.substr(0, offsetAt), ":", 2);
  if (day.empty() || time.empty()) return std::nullopt;
  const bool inRange = day[0] <= 9999 && day[1] <= 12 && day[2] <= 31 && time[0] < 24 && time[1] < 60;
  const year_month_day date = year(day[0]) / day[1] / day[2];
  if (!inRange || !date.ok()) return std::nullopt;
  return local_days(date) + hours(time[0]) + minutes(time[1]);
}

}  // namespace

std::optional<DateTime> ParseWorldClock(std::string_view answer) {
  const auto pieces = engine::Split(answer, "\"");
  const auto key = std::ranges::find(pieces, "currentDateTime");
  // The piece between key and value is the colon.
  return pieces.end() - key > 2 ? ParseDate(key[2]) : std::nullopt;
}

}  // namespace game
