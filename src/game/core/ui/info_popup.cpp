/*
 * Keeps two tooltip forms under one root and shows one at a time. SetData fills the chosen form,
 * gives the root its size and places it beside the pointer; Update closes the popup in the frame
 * in which the pointer is released.
 */
#include "game/core/ui/info_popup.h"

#include "engine/platform/input.h"
#include "engine/ui/rect.h"
#include "game/screens/match/tooltip_forms.h"

namespace game {
namespace {
const RegisterScreen<InfoPopup> registration;
}

InfoPopup::InfoPopup()
    : UIElement("InfoPopup"),
      statPanel(std::make_unique<StatPanel>(Part("Panel_InfoCharacter"))),
      raceClassPanel(std::make_unique<RaceClassPanel>(Part("Panel_AbilityAndRaceAndClassInfo"))) {}

// Defined here because the header only declares the two panel types, and a unique_ptr needs the
// whole type to delete its object.
InfoPopup::~InfoPopup() = default;

void InfoPopup::Init() {
  OnClick("Image_Back", &InfoPopup::SetOff);
  statPanel->SetActive(false);
  raceClassPanel->SetActive(false);
}

void InfoPopup::Update() {
  if (Input::Current().WasPointerReleased()) SetOff();
}

void InfoPopup::SetData(bool isStat, const CharacteristicsDataTransition& data) {
  isStat ? statPanel->SetData(*data.data) : raceClassPanel->SetData(data);
  statPanel->SetActive(isStat);
  raceClassPanel->SetActive(!isStat);

  // Takes the size of the form that is shown, and puts a corner on the pointer, towards the middle of the screen.
  const Vec2 size = (isStat ? statPanel->Part<ui::Rect>() : raceClassPanel->Part<ui::Rect>())->Size();
  Part<ui::Rect>()->SetSize(size);
  const Vec2 pointer = Input::Current().Pointer();
  const Vec2 screen = Input::Current().CanvasSize();
  // Each axis points to the roomier side: on a canvas 1000 wide, a pointer at 800 gives -1 and one
  // at 200 gives 1.
  const Vec2 inwards{pointer.x > screen.x / 2 ? -1 : 1, pointer.y > screen.y / 2 ? -1 : 1};
  const Vec2 half = size / 2.0f;
  // Half the size inwards brings a corner to the pointer: 800 with a width of 300 gives a centre
  // of 650, a form from 500 to 800. The limits keep it on the screen; for a form larger than the
  // screen the lower limit wins, as it is applied last.
  Root()->SetPosition({glm::max(glm::min(pointer + inwards * half, screen - half), half), 0});
}

}  // namespace game
