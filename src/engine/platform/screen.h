// The physical screen.
#pragma once

namespace engine {

/// Pixels per inch; a desktop's usual figure when there is no screen to ask.
float ScreenDpi();

}  // namespace engine
