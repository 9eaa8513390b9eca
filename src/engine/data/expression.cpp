/*
 * Replaces the braces in a text with values. Substitute cuts out each expression, and ValueOf
 * takes it as a variable's name if there is one, or else has a Calculator work it out. The
 * Calculator evaluates while it reads: Comparison, Sum, Product and Term call each other from the
 * loosest binding to the tightest, and all of them consume the front of the same remaining text.
 */
#include "engine/data/expression.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/base/random.h"

namespace engine {
namespace {

// Good for one Evaluate, which uses up rest. It only refers to the text and the variables, so both
// must outlive it.
class Calculator {
 public:
  Calculator(std::string_view text, const Variables& variables, Source where)
      : whole(text), rest(text), variables(variables), where(where) {}

  double Evaluate() {
    const double value = Comparison();
    // Text left over, as in "1 2", is an error, and so is a division by zero whose infinity or NaN
    // reaches the result.
    if (!Trim(rest).empty() || !std::isfinite(value)) Fail("cannot work this out");
    return value;
  }

 private:
  double Comparison() {
    const double left = Sum();
    if (Skip("==")) return left == Sum();
    if (Skip("!=")) return left != Sum();
    // Tested before ">", which would otherwise match its first character and leave "=" behind.
    if (Skip(">=")) return left >= Sum();
    if (Skip(">")) return left > Sum();
    return left;
  }

  double Sum() {
    // Adding up while reading groups from the left: 10 - 3 - 2 is 5.
    for (double value = Product();;) {
      if (Skip("+")) {
        value += Product();
      } else if (Skip("-")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Term();;) {
      if (Skip("*")) {
        value *= Term();
      } else if (Skip("/")) {
        value /= Term();
      } else if (Skip("%")) {
        value = std::fmod(value, Term());
      } else {
        return value;
      }
    }
  }

  double Term() {
    if (Skip("-")) return -Term();
    if (Skip("(")) return Enclosed();
    // Names come before numbers, so from_chars does not get to read "inf" or "nan". The Skip calls
    // above have trimmed the text, which Name and from_chars need, as neither passes over blanks.
    if (const std::string_view name = Name(); !name.empty()) return Skip("(") ? Call(name, Enclosed()) : Variable(name);
    double value = 0;
    const auto [stop, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc{}) Fail("a number is missing");
    rest.remove_prefix(stop - rest.data());
    return value;
  }

  double Enclosed() {
    const double value = Comparison();
    if (!Skip(")")) Fail("a bracket is not closed");
    return value;
  }

  double Call(std::string_view function, double x) const {
    if (function == "sin") return std::sin(glm::radians(x));
    if (function == "cos") return std::cos(glm::radians(x));
    if (function == "abs") return std::abs(x);
    if (function == "floor") return std::floor(x);
    if (function == "sqrt") return std::sqrt(x);
    // The argument is the seed, so the same x gives the same number each time. It counts in
    // thousandths: 1 and 1.0001 agree.
    if (function == "noise") return RandomGenerator(std::llround(x * 1000)).Range(0.0f, 1.0f);
    Fail(fmt::format("there is no function {}", function));
  }

  double Variable(std::string_view name) const {
    const std::string* text = variables.Find(name);
    if (!text) Fail(fmt::format("there is no variable {}", name));
    if (float number = 0; Parse(*text, number)) return number;
    // A truth value counts as 1 or 0.
    if (bool truth = false; Parse(*text, truth)) return truth;
    Fail(fmt::format("{} is not a number", name));
  }

  std::string_view Name() {
    std::size_t length = 0;
    // The character tests are undefined for negative values, which the bytes of UTF-8 text can
    // have.
    const auto at = [&] { return static_cast<unsigned char>(rest[length]); };
    while (length < rest.size() && (std::isalpha(at()) || at() == '_' || (length > 0 && std::isdigit(at())))) ++length;
    const std::string_view name = rest.substr(0, length);
    rest.remove_prefix(length);
    return name;
  }

  bool Skip(std::string_view token) {
    rest = Trim(rest);
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  [[noreturn]] void Fail(std::string_view problem) const { where.Fail(fmt::format("in {{{}}}: {}", whole, problem)); }

  std::string_view whole;
  std::string_view rest;
  const Variables& variables;
  Source where;
};

// A variable's text comes back unchanged, so it need not be a number. A calculated value keeps up
// to seven significant digits: 1/3 gives 0.3333333.
std::string ValueOf(std::string_view expression, const Variables& variables, Source where) {
  if (const std::string* text = variables.Find(expression)) return *text;
  // Adding zero turns -0 into 0.
  return fmt::format("{:.7g}", Calculator(expression, variables, where).Evaluate() + 0.0);
}

}  // namespace

const std::string* Variables::Find(std::string_view name) const {
  // Searched from the back, so the latest of several entries with one name counts, and inner
  // layers hide outer ones.
  for (auto entry = own.rbegin(); entry != own.rend(); ++entry) {
    if (entry->first == name) return &entry->second;
  }
  return outer ? outer->Find(name) : nullptr;
}

std::string Substitute(std::string_view text, const Variables& variables, Source where) {
  std::string result;
  for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
    result += text.substr(0, open);
    text.remove_prefix(open + 1);
    // A doubled brace stands for a single one, and a closing brace outside an expression is
    // ordinary text: "{{a}" gives "{a}".
    if (text.starts_with('{')) {
      result += '{';
      text.remove_prefix(1);
      continue;
    }
    const auto close = text.find('}');
    if (close == std::string_view::npos) where.Fail("a brace is not closed");
    // The value is not scanned again, so braces inside it stay as they are.
    result += ValueOf(text.substr(0, close), variables, where);
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace engine
