/*
 * Turns lines of text into calls on the Driver and their results into one-line answers. RunCommand
 * splits off the name, finds it in the table, checks the number of words against the usage and
 * then calls the entry's function. Those functions may throw freely, since RunCommand turns
 * exceptions into error answers. A new command needs an entry in the table, and help lists it from
 * there.
 */
#include "app/driver_commands.h"

#include <algorithm>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/driver.h"
#include "app/room_report.h"
#include "engine/data/parse.h"
#include "net/faulty_link.h"

namespace app {
namespace {

using engine::Key;
using Json = nlohmann::ordered_json;

/// What follows a command's name. A word with blanks in it stands in double quotes.
class Arguments {
 public:
  // Keeps a view of the text, so the line must outlive this object. The line drag "Shop/Card 1"
  // Bench yields two words, Shop/Card 1 and Bench, without the quotes.
  explicit Arguments(std::string_view text) : _text(text) {
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> std::quoted(word);) _words.push_back(word);
  }

  int Count() const { return static_cast<int>(_words.size()); }
  /// As it was written.
  std::string_view All() const { return _text; }
  // Checked access: a missing word throws instead of reading past the end.
  const std::string& operator[](int index) const { return _words.at(index); }

  float Number(int index) const {
    float number = 0;
    if (!engine::Parse(_words.at(index), number)) throw std::runtime_error(_words[index] + " is not a number");
    return number;
  }

  // Zero is allowed: "until PATH 0" tests once and runs no frame.
  float Seconds(int index) const {
    if (Number(index) < 0) throw std::runtime_error("time only runs forwards");
    return Number(index);
  }

 private:
  std::string_view _text;
  std::vector<std::string> _words;
};

// The name must match exactly, in lower case.
Key KeyNamed(const std::string& name) {
  constexpr std::pair<std::string_view, Key> keys[] = {
      {"enter", Key::Enter},   {"escape", Key::Escape}, {"backspace", Key::Backspace},
      {"delete", Key::Delete}, {"tab", Key::Tab},       {"left", Key::Left},
      {"right", Key::Right},   {"home", Key::Home},     {"end", Key::End}};
  for (const auto& [keyName, key] : keys) {
    if (keyName == name) return key;
  }
  throw std::runtime_error("there is no key " + name);
}

// The state stays until the next "link" command changes it.
void SetLink(Driver& driver, const Arguments& words) {
  using State = net::FaultyLink::State;
  constexpr std::pair<std::string_view, State> states[] = {
      {"working", State::Working}, {"silent", State::Silent}, {"cut", State::Cut}};
  for (const auto& [name, state] : states) {
    if (name == words[0]) return driver.Link().SetState(state);
  }
  throw std::runtime_error("a link is working, silent or cut");
}

void SetDelay(Driver& driver, const Arguments& words) {
  driver.Link().SetDelay(std::chrono::round<net::Millis>(std::chrono::duration<float>(words.Seconds(0))));
}

/// The paths below an object, down to `depth`. A hidden one stands in brackets, without what is below it.
void ListTree(const engine::Object& parent, const std::string& prefix, float depth, Json& paths) {
  // Depth 1 gives "Shop"; depth 2 adds "Shop/Card". The first level is listed whatever the depth,
  // and a fraction such as 1.5 counts as the next whole number. The brackets go round the whole
  // path, as in "(Shop/Card)".
  for (const auto& child : parent.OwnedChildren()) {
    const std::string path = prefix + child->Name();
    paths.push_back(child->IsActiveSelf() ? path : "(" + path + ")");
    if (depth > 1 && child->IsActiveSelf()) ListTree(*child, path + "/", depth - 1, paths);
  }
}

// The paths are relative to the object listed. To give a depth without a path, write the path as
// an empty pair of quotes: tree "" 2.
Json Tree(const Arguments& words) {
  Json paths = Json::array();
  ListTree(*Driver::ObjectAt(words.Count() > 0 ? words[0] : ""), "", words.Count() > 1 ? words.Number(1) : 1, paths);
  return paths;
}

Json Where(const Arguments& words) {
  const engine::Vec2 point = Driver::PointOf(words[0]);
  // Two numbers in braces become a JSON list, such as [960,540].
  return {std::lround(point.x), std::lround(point.y)};
}

// Declared ahead because the table points to Help, and Help reads the table.
Json Help(const Arguments&);

/// It either acts or answers. In its usage, [WORD] may be left out and TEXT is the rest of the line.
struct Command {
  std::string_view usage;
  void (*act)(Driver&, const Arguments&) = nullptr;
  Json (*answer)(const Arguments&) = nullptr;

  // In a usage without blanks find gives npos, and substr then returns all of it.
  std::string_view Name() const { return usage.substr(0, usage.find(' ')); }

  // The usage is the grammar: each blank stands for one word and each "[" for one that may be
  // missing. "until PATH [SECONDS]" has two blanks and one bracket, so it takes one or two words.
  // A stray blank in a usage would change the count. TEXT takes any number, even none, which lets
  // "type" clear a field.
  bool Takes(int count) const {
    const auto most = std::ranges::count(usage, ' ');
    return usage.ends_with("TEXT") || (count <= most && count >= most - std::ranges::count(usage, '['));
  }
};

using Words = const Arguments&;

// Each entry sets either act or answer, and RunCommand calls act when answer is null. The
// functions index their words without counting them, because Takes has been asked first. Answers
// get no driver: they read the current world through static functions.
constexpr Command commands[] = {
    {"step SECONDS", [](Driver& driver, Words words) { driver.Step(words.Seconds(0)); }},
    {"until PATH [SECONDS]",
     [](Driver& driver, Words words) {
       driver.Until(words[0], words.Count() > 1 ? words.Seconds(1) : Driver::usualPatience);
     }},
    {"skip SECONDS", [](Driver& driver, Words words) { driver.Skip(words.Seconds(0)); }},
    {"click PATH", [](Driver& driver, Words words) { driver.Click(words[0]); }},
    {"drag PATH PATH", [](Driver& driver, Words words) { driver.Drag(words[0], words[1]); }},
    {"press PATH", [](Driver& driver, Words words) { driver.Press(words[0]); }},
    {"move PATH", [](Driver& driver, Words words) { driver.Move(words[0]); }},
    {"release", [](Driver& driver, Words) { driver.Release(); }},
    {"wheel PATH NOTCHES", [](Driver& driver, Words words) { driver.Wheel(words[0], words.Number(1)); }},
    {"type TEXT", [](Driver& driver, Words words) { driver.Type(words.All()); }},
    {"key NAME", [](Driver& driver, Words words) { driver.PressKey(KeyNamed(words[0])); }},
    {"enable PATH", [](Driver&, Words words) { Driver::Enable(words[0]); }},
    {"link STATE", SetLink},
    {"delay SECONDS", SetDelay},
    {"size WxH", [](Driver& driver, Words words) { driver.Resize(ParseSize(words[0])); }},
    {"shot FILE", [](Driver&, Words words) { Driver::Shot(words[0]); }},
    {.usage = "text PATH", .answer = [](Words words) { return Json(Driver::Text(words[0])); }},
    {.usage = "shown PATH", .answer = [](Words words) { return Json(Driver::Shown(words[0])); }},
    {.usage = "where PATH", .answer = Where},
    {.usage = "tree [PATH] [DEPTH]", .answer = Tree},
    {.usage = "lint", .answer = [](Words) { return Json(Driver::Lint()); }},
    {.usage = "room", .answer = [](Words) { return RoomReport(); }},
    {.usage = "shops", .answer = [](Words) { return TakeShopReports(); }},
    {.usage = "help", .answer = Help},
};

Json Help(const Arguments&) {
  // Starts as null; the first push_back makes it a list.
  Json usages;
  for (const Command& command : commands) usages.push_back(command.usage);
  return usages;
}

}  // namespace

// The try covers the whole function, so a failed command costs one error line and the caller can
// go on with the next. A blank line is answered with "ok".
std::string RunCommand(Driver& driver, std::string_view line) try {
  line = engine::Trim(line);
  if (line.empty()) return "ok";
  const std::string_view name = line.substr(0, line.find(' '));
  const auto* command = std::ranges::find(commands, name, &Command::Name);
  if (command == std::end(commands)) return ErrorAnswer("there is no command " + std::string(name) + "; try help");

  // Skips the blank after the name. "release" has 7 characters and no blank, so min holds the
  // start at 7 and leaves empty text; substr(8) would throw.
  const Arguments words(line.substr(std::min(name.size() + 1, line.size())));
  if (!command->Takes(words.Count())) return ErrorAnswer("usage: " + std::string(command->usage));
  // An indent of -1 keeps the JSON on one line. Bytes that are not valid UTF-8 are replaced, where
  // the default would throw.
  if (command->answer) return "ok " + command->answer(words).dump(-1, ' ', false, Json::error_handler_t::replace);
  command->act(driver, words);
  return "ok";
} catch (const std::exception& error) {
  return ErrorAnswer(error.what());
}

std::string ErrorAnswer(std::string message) {
  // An answer is one line, so a message of several lines must be joined or its reader would take
  // the rest for further answers.
  std::ranges::replace(message, '\n', ' ');
  return "error " + message;
}

}  // namespace app
