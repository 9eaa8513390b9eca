// Makes a button burst when it is pressed, and holds all input for that moment.
// <button-click-anim enabled="false" enable-after-finish="true"/> goes on a button with an image "FrontImage".
#pragma once

#include "game/core/engine_types.h"

namespace game {

class ButtonClickAnim final : public Component {
 public:
  void Load(const Node& node) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  /// Shows the burst as it is that many seconds in.
  void Show(float seconds);

  bool enableAfterFinish = true;
  float elapsed = 0;
};

}  // namespace game
