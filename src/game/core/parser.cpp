#include "game/core/parser.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/console.h"
#include "engine/data/parse.h"
#include "game/core/i_debug_manager.h"
#include "game/core/mm.h"

namespace game::Parser::detail {
namespace {

using namespace std::chrono_literals;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::array<std::string_view, 10> splitChars{"\u2600", "\u262D", "\u2622", "\u2764", "\u2602",
                                                      "\u262F", "\u265E", "\u266B", "\u260E", "\u07F7"};
constexpr std::size_t tickDigits = 7;
constexpr DateTime firstTick = std::chrono::local_days(1y / 1 / 1);

}  // namespace

std::string_view Separator(int level) { return splitChars.at(level); }

std::string Join(const std::vector<std::string>& pieces, int level) {
  return fmt::format("{}", fmt::join(pieces, Separator(level)));
}

std::vector<std::string_view> Pieces(std::string_view text, int level) {
  return text.empty() ? std::vector<std::string_view>{} : engine::SplitExactly(text, Separator(level));
}

void Refuse(std::string_view text) { throw std::runtime_error(fmt::format("\"{}\" is not a value of its type", text)); }

void ReportClassFailure(const std::exception& failure) {
  engine::console::Error(fmt::format("ERROR: {}", failure.what()));
}

void ReportFindFailure(std::string_view text, const std::exception& failure) {
  MM::DebugManager().LogError(fmt::format("{}| NNNNNNNNNNNNN {}PARSER!!!", text, failure.what()));
}

std::string Write(std::nullptr_t, int) {
  MM::DebugManager().LogError("| NNNNNNNNNNNNN OBJECT NULL NEED : TYPE PARSER!!!");
  return std::string(missing);
}

std::string Write(const std::string& text, int) { return text; }
void Read(std::string_view text, int, std::string& value) { value = text; }

std::string Write(bool flag, int) { return flag ? "1" : "0"; }
void Read(std::string_view text, int, bool& flag) { flag = DeParse<int>(text) != 0; }

std::string Write(float number, int) { return fmt::format("{}", number); }

void Read(std::string_view text, int, float& number) {
  std::string withPoint(text);
  std::ranges::replace(withPoint, ',', '.');
  if (!engine::Parse(withPoint, number)) Refuse(text);
}

std::string Write(DateTime date, int) { return std::to_string(Ticks(date - firstTick).count()); }

void Read(std::string_view text, int, DateTime& date) {
  date = firstTick + std::chrono::floor<std::chrono::seconds>(Ticks(DeParse<std::int64_t>(text)));
}

// A span is [-][days.]hh:mm:ss[.fraction].

std::string Write(TimeSpan span, int) {
  const Ticks length = std::chrono::round<Ticks>(abs(span));
  std::string text = span < 0s ? "-" : "";
  if (length >= 24h) text += fmt::format("{}.", length / 24h);
  text += fmt::format("{:02}:{:02}:{:02}", length % 24h / 1h, length % 1h / 1min, length % 1min / 1s);
  if (length % 1s != 0s) text += fmt::format(".{:0{}}", (length % 1s).count(), tickDigits);
  return text;
}

void Read(std::string_view text, int, TimeSpan& span) {
  const bool negative = text.starts_with('-');
  const auto clock = engine::SplitExactly(text.substr(negative), ":");
  if (clock.size() != 3) Refuse(text);
  const auto daysAndHours = engine::SplitExactly(clock[0], ".");
  const auto secondsAndFraction = engine::SplitExactly(clock[2], ".");
  const auto number = [](std::string_view digits) { return static_cast<double>(DeParse<unsigned>(digits)); };

  span = number(daysAndHours.back()) * 1h + number(clock[1]) * 1min + number(secondsAndFraction[0]) * 1s;
  if (daysAndHours.size() > 1) span += number(daysAndHours[0]) * 24h;
  if (secondsAndFraction.size() > 1)
    span += number(fmt::format("{:0<{}}", secondsAndFraction[1], tickDigits)) * Ticks(1);
  if (negative) span = -span;
}

std::string Write(Color32 color, int inner) {
  return Write(std::vector<int>{color.r, color.g, color.b, color.a}, inner);
}

void Read(std::string_view text, int inner, Color32& color) {
  const auto pieces = Pieces(text, inner);
  for (int channel = 0; channel < Color32::length(); ++channel)
    color[channel] = DeParse<std::uint8_t>(pieces.at(channel));
}

}  // namespace game::Parser::detail
