// One line that the player edits: <input text="Text" placeholder="Placeholder" limit="20" password="true"/>
// `text` and `placeholder` are paths to text objects. Tab goes on to the next field.
#pragma once

#include <string>

#include "engine/platform/input.h"
#include "engine/ui/button.h"

namespace engine::ui {

class InputField final : public Selectable {
 public:
  InputField() : Selectable(Feedback::Tint) {}

  const std::string& Value() const { return _value; }
  /// Cut to the limit. Raises onValueChanged if that changes it.
  void SetValue(std::string_view value);

  bool IsFocused() const;
  void Focus();

  Event<const std::string&> onValueChanged;
  /// Enter was pressed. Comes after onEndEdit.
  Event<const std::string&> onSubmit;
  /// Enter was pressed, or the focus went elsewhere.
  Event<const std::string&> onEndEdit;

  // For the event system.
  void Press(const Keystroke& keystroke);
  void OnFocusChanged(bool focused);

  void Load(const Node& node) override;
  void Awake() override;
  void OnPointer(PointerAction action, const PointerEvent& event) override;
  void PaintOverChildren(Painter& painter) const override;

 private:
  void PressKey(Key key);
  void Replace(std::size_t from, std::size_t to, std::u32string_view with);
  void FocusNext();
  void Show();
  float CaretX(std::size_t index) const;

  std::string _value;
  std::size_t _caret = 0;  ///< In characters.
  bool _allSelected = false;
  bool _password = false;
  int _limit = 200;
  float _scroll = 0;
  double _caretMovedAt = 0;
  ObjectLink _text;
  ObjectLink _placeholder;
};

}  // namespace engine::ui
