/*
 * Hands the text to SDL, whose 0 for success becomes true.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

namespace engine {

bool SetClipboardText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

}  // namespace engine
