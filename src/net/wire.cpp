/*
 * Guards the way in and out of JSON text. Incoming text must be an object within the depth and
 * number limits before any record is read from it, so the conversions further down can read its
 * numbers as int without losing digits. The rest turns room events, LIKE patterns and disconnect
 * causes into their written forms.
 */
#include "net/wire.h"

#include <limits>

#include "net/disconnect_cause.h"

namespace net::wire {
namespace {

constexpr int maxDepth = 8;

bool FitsInt32(const Json& number) {
  using Limits = std::numeric_limits<std::int32_t>;
  // The parser stores integers from zero up as unsigned and negative ones as signed, so each
  // branch needs only one bound. A fraction, even 1.0, is neither and fails.
  if (number.is_number_unsigned()) return number.get<std::uint64_t>() <= Limits::max();
  return number.is_number_integer() && number.get<std::int64_t>() >= Limits::min();
}

void CheckLimits(const Json& value, int depth) {
  // The message itself is depth 0, so a list at depth 8 passes only while empty. Throwing here
  // also bounds the recursion.
  if (depth > maxDepth) throw Malformed("nested too deeply");
  if (value.is_number() && !FitsInt32(value)) throw Malformed("bad number");
  if (!value.is_structured()) return;
  for (const Json& part : value) CheckLimits(part, depth + 1);
}

}  // namespace

Json Parse(std::string_view text) {
  // The parser does not recurse, so the limits can wait. Given a callback, it takes quadratic time over wide lists.
  Json message = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Text that does not parse yields a discarded value, which is no object either, so one check
  // covers both.
  if (!message.is_object()) throw Malformed("not a JSON object");
  CheckLimits(message, 0);
  return message;
}

// Line breaks inside strings come out escaped, so the message separator cannot occur within a
// printed message.
std::string Print(const Json& message) { return message.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace net::wire

namespace net {

void to_json(wire::Json& json, const RoomEvent& event) {
  auto items = wire::Json::array();
  for (const auto& item : event.items) std::visit([&](const auto& value) { items.push_back(value); }, item);
  json = {{"code", event.code}, {"items", std::move(items)}, {"sender", event.sender}};
}

void from_json(const wire::Json& json, RoomEvent& event) {
  const int code = json.at("code").get<int>();
  // Checked while still an int, as the cast would turn 256 into 0.
  if (!std::in_range<std::uint8_t>(code)) throw wire::Malformed("bad event code");
  event.code = static_cast<std::uint8_t>(code);
  event.sender = json.at("sender").get<int>();
  // Throws unless it is an array; a plain loop would also accept an object.
  for (const auto& item : json.at("items").get_ref<const wire::Json::array_t&>()) {
    event.items.push_back(item.is_string() ? EventItem(item.get<std::string>()) : EventItem(item.get<int>()));
  }
}

std::string EscapeForLike(const std::string& text) {
  constexpr std::string_view special = "\\'%_";
  std::string escaped;
  for (const char c : text) {
    // The backslash is in the set too, or one in the text would escape whatever follows it: 50%
    // becomes 50\%.
    if (special.find(c) != special.npos) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

std::string_view NameOf(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::None: return "None";
    case DisconnectCause::CannotConnect: return "CannotConnect";
    case DisconnectCause::ConnectionLost: return "ConnectionLost";
    case DisconnectCause::Timeout: return "Timeout";
    case DisconnectCause::NotLoggedIn: return "NotLoggedIn";
    case DisconnectCause::AccountChanged: return "AccountChanged";
    case DisconnectCause::ByClient: return "ByClient";
    case DisconnectCause::Replaced: return "Replaced";
  }
  return "Unknown";
}

}  // namespace net
