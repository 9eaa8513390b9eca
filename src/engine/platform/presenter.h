// Puts each live picture in the window. With a graphics card OpenGL copies the whole of it to the window's buffer and
// swaps, as that costs next to nothing there. A software rasteriser does that copy with a shader, since the window's
// rows run the other way: under X, the boxes that changed are read back instead and put in the window as they are,
// while the rest of the window keeps what it showed.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/render/picture.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace engine {

namespace gl {
class Target;
}

class Presenter {
 public:
  /// `inSoftware`: whether the context draws without a graphics card.
  Presenter(SDL_Window* window, bool inSoftware);
  Presenter(const Presenter&) = delete;
  ~Presenter();

  /// `repainted`: the boxes of `picture` that changed since the last one it was given.
  void Show(const gl::Target& picture, const std::vector<PixelBox>& repainted);

 private:
  static int Watch(void* presenter, SDL_Event* event);
  /// False where the window has no surface of four bytes a pixel at the picture's size.
  bool ShowBoxes(const gl::Target& picture, const std::vector<PixelBox>& repainted);
  void ShowWhole(const gl::Target& picture);

  SDL_Window* _window;
  bool _showsBoxes;
  /// The window may not show the last picture: it was uncovered, resized or shown anew.
  std::atomic_bool _isStale = true;
  SDL_Surface* _surface = nullptr;
  std::uint64_t _picture = 0;  ///< The serial of the one last shown.
  std::vector<SDL_Rect> _rects;
};

}  // namespace engine
