// What the forms for a name and a password share: two fields, an error line, and a lock while the server is asked.
#pragma once

#include <string>
#include <vector>

#include "game/core/engine_types.h"

namespace engine::ui {
class InputField;
class Selectable;
class Text;
}  // namespace engine::ui

namespace game {

struct CredentialsForm {
  /// Empties the fields and the error line, and unlocks it.
  void Clear() const;
  /// Clears the error line too.
  void Lock() const;
  /// Unlocks it. An empty text gives a general one.
  void ShowError(const std::string& text) const;
  void HideError() const;

  Handle<ui::InputField> name;
  Handle<ui::InputField> password;
  Handle<ui::Text> error;
  /// Locked along with the fields.
  std::vector<Handle<ui::Selectable>> buttons;
};

}  // namespace game
