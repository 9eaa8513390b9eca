#include "server/help.h"

#include <CLI/CLI.hpp>
#include <regex>

namespace server {
namespace {

// What CLI11 says of a range or a size, in words: "INT in [1 - 100]" is "from 1 to 100".
std::string InWords(const std::string& check) {
  static const std::regex range(R"(^(\w+ )?in \[(.+) - (.+)\]$)");
  if (std::smatch parts; std::regex_match(check, parts, range)) return "from " + parts.str(2) + " to " + parts.str(3);
  if (check.find("[b, kb") != std::string::npos) return "in bytes, or with kb, MB or GB";
  return check;
}

class PlainHelp : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* option) const override {
    if (option->get_type_size() == 0) return "";
    return " " + TypeAndChecks(option).first;
  }

  std::string make_option_desc(const CLI::Option* option) const override {
    std::vector<std::string> notes;
    if (option->get_required()) notes.emplace_back("required");
    if (!option->get_default_str().empty()) notes.push_back("default " + option->get_default_str());
    for (const CLI::Option* needed : option->get_needs()) notes.push_back("with " + needed->get_name());
    if (option->get_type_size() != 0) {
      auto checks = TypeAndChecks(option).second;
      notes.insert(notes.end(), checks.begin(), checks.end());
    }
    std::string text = option->get_description();
    if (notes.empty()) return text;
    // A description that ends in brackets takes the notes into them.
    const bool bracketed = text.ends_with(')');
    if (bracketed) text.pop_back();
    for (std::size_t index = 0; index < notes.size(); ++index) {
      text += (index == 0 && !bracketed ? " (" : "; ") + notes[index];
    }
    return text + ")";
  }

 private:
  // The option's type and what its checks accept: "INT:INT in [1 - 100]" gives "INT" and "in [1 - 100]".
  static std::pair<std::string, std::vector<std::string>> TypeAndChecks(const CLI::Option* option) {
    std::string type = option->get_type_name();
    std::vector<std::string> checks;
    // The checks are only read; CLI11 lists them through a non-const accessor alone.
    auto* readable = const_cast<CLI::Option*>(option);
    for (int index = 0;; ++index) {
      std::string check;
      try {
        check = readable->get_validator(index)->get_description();
      } catch (const CLI::OptionNotFound&) {
        break;
      }
      if (check.empty()) continue;
      if (const auto at = type.rfind(":" + check); at != std::string::npos) type.erase(at, check.size() + 1);
      checks.push_back(InWords(check));
    }
    return {type, checks};
  }
};

}  // namespace

void UsePlainHelp(CLI::App& program, const char* typed) {
  const std::string command = typed == nullptr ? "" : typed;
  const bool launcher = command.ends_with(".sh");
  program.name(launcher ? command : command.substr(command.rfind('/') + 1));
  program.formatter(std::make_shared<PlainHelp>());
}

}  // namespace server
