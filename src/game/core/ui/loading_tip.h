// The hint that the splash, start-up and loading screens show.
#pragma once

#include <string>

namespace game {

/// "Tip: " and one of the tips.
std::string RandomLoadingTip();

}  // namespace game
