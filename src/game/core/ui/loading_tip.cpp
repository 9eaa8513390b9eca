/*
 * Draws a tip from the configured list anew on each call, so repeats can occur.
 */
#include "game/core/ui/loading_tip.h"

#include "engine/scene/time.h"
#include "game/config/config.h"

namespace game {

std::string RandomLoadingTip() { return "Tip: " + std::string(engine::Random::Pick(Config::loadingTips)); }

}  // namespace game
