// The desktop's clipboard.
#pragma once

#include <string>

namespace engine {

/// False where there is none, as without a window.
bool SetClipboardText(const std::string& text);

}  // namespace engine
