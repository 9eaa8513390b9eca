#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "game/core/utilites.h"

namespace game::Utilites {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view urgentColor = "#FF0000FF";
constexpr float unitScale = 0.8f;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsAddressCharacter(char c) { return IsLetter(c) || IsDigit(c) || c == '-' || c == '.'; }

bool IsKnownEnding(std::string_view ending) {
  constexpr std::string_view endings[] = {"com", "edu", "info", "gov",    "int",  "mil",  "net",
                                          "org", "biz", "name", "museum", "coop", "aero", "pro"};
  const bool isCountry = ending.size() == 2 && std::ranges::all_of(ending, IsLetter);
  return isCountry || std::ranges::find(endings, ending) != std::end(endings);
}

}  // namespace

std::string GetTimersFormat(TimeSpan time, int size, std::string_view mainColorCode,
                            std::string_view secondaryColorCode, bool isUseBold, bool hours) {
  if (time <= 60s) mainColorCode = secondaryColorCode = urgentColor;
  const auto large = [&](const auto& value) {
    const std::string colored = fmt::format("<color={}>{}</color>", mainColorCode, value);
    return fmt::format("<size={}>{}</size>", size, isUseBold ? "<b>" + colored + "</b>" : colored);
  };
  const auto piece = [&](std::int64_t number, char unit) {
    return large(number) + fmt::format("<size={:.7g}><color={}>{}{} </color></size>",
                                       static_cast<float>(size) * unitScale, secondaryColorCode, hours ? "" : " ",
                                       unit);
  };
  if (time <= 0s) return large("PROCESSING");

  const auto whole = std::chrono::floor<std::chrono::seconds>(time);
  const std::int64_t hour = whole % 24h / 1h;
  const std::int64_t minute = whole % 1h / 1min;
  const std::int64_t second = whole % 1min / 1s;
  if (!hours && whole >= 24h) return piece(whole / 24h, 'd') + piece(hour, 'h') + piece(minute, 'm');

  std::string text;
  if (hour > 0) text += piece(whole / 1h, 'h');
  if (hour > 0 || minute > 0) text += piece(minute, 'm');
  if (hour > 0 || minute > 0 || second > 0) text += piece(second, 's');
  return text;
}

bool IsDigitsOnly(std::string_view str) { return std::ranges::all_of(str, IsDigit); }

bool IsValidEmail(std::string_view email) {
  const std::size_t at = email.find('@');
  if (at == std::string_view::npos || at == 0 || email.front() == '.') return false;
  const std::string_view domain = email.substr(at + 1);
  const std::size_t dot = domain.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  return std::ranges::all_of(email.substr(0, at), IsAddressCharacter) &&
         std::ranges::all_of(domain, IsAddressCharacter) && IsKnownEnding(domain.substr(dot + 1));
}

std::string RemoveComa(std::string str) {
  std::erase(str, ',');
  return str;
}

void RemoveFirstLastWhiteSpases(std::string& str) { str = std::string(engine::Trim(str)); }

std::string GetComaFormat(std::int64_t value) {
  if (value < 1'000) return std::to_string(value);
  if (value < 1'000'000) return fmt::format("{},{:03}", value / 1'000, value % 1'000);
  return fmt::format("{},{:03},{:03}", value / 1'000'000, value / 1'000 % 1'000, value % 1'000);
}

std::string FormatLargeNumbers(double value, bool isFullName, int numsCount, int ifZeroNumsCount) {
  const std::string sign = value < 0 ? "-" : "";
  const auto magnitude = static_cast<float>(std::trunc(std::abs(value)));
  const auto scaled = [&](float unit, int decimals, std::string_view fullName, std::string_view letter) {
    return fmt::format("{}{:.{}f}{}", sign, magnitude / unit, decimals, isFullName ? fullName : letter);
  };
  if (magnitude >= Trillion) return scaled(Trillion, numsCount, " Trillion", "t");
  if (magnitude >= Billion) return scaled(Billion, numsCount, " Billion", "b");
  if (magnitude >= Million) return scaled(Million, isFullName ? 2 : numsCount, " Million", "m");
  if (magnitude == 0) return scaled(1, ifZeroNumsCount, "", "");
  return sign + GetComaFormat(static_cast<std::int64_t>(magnitude));
}

}  // namespace game::Utilites
