#include "game/screens/menu/tutorial_page.h"

namespace game {
namespace {
const RegisterScreen<TutorialPage> registration;
}
}  // namespace game
