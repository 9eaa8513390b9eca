// The {braces} of data files: a variable's text, or a sum worked out from numbers and variables.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/node.h"

namespace engine {

/// Names and their texts, falling back on the enclosing scope.
struct Variables {
  const Variables* outer = nullptr;
  std::vector<std::pair<std::string, std::string>> own;

  const std::string* Find(std::string_view name) const;
};

/// `text` with every pair of braces replaced by its value. "{{" is a plain brace.
std::string Substitute(std::string_view text, const Variables& variables, Source where);

}  // namespace engine
