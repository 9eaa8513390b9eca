/*
 * Clones marks into the grid and switches them on by the time since the reveal began.
 */
#include "game/screens/match/buff_row.h"

#include "engine/ui/image.h"
#include "game/match/seats.h"

namespace game {
namespace {

constexpr float revealInterval = 0.1f;

}  // namespace

ObjectRef BuffRow::AddBuffAnimation(const ui::Sprite& icon) const {
  ObjectRef mark = Part("Buff_Element")->Clone(gridParent);
  mark->Get<ui::Image>()->SetSprite(icon);
  return mark;
}

void BuffRow::DisableElements() {
  timeValue.reset();
  for (const ObjectRef& mark : gridParent->Children()) mark->SetActive(false);
}

void BuffRow::Update() {
  if (!timeValue) return;
  *timeValue += Time::Delta();
  // The clock runs on while another board is watched, so the marks catch up on return.
  if (!IsWatchingOwnBoard()) return;

  const int count = gridParent->ChildCount();
  // The first mark is due at once; at 0.25 seconds three are.
  const int due = std::min(count, 1 + static_cast<int>(*timeValue / revealInterval));
  for (int i = 0; i < due; ++i) gridParent->Child(i)->SetActive(true);
  // An empty grid keeps the reveal open for marks added later.
  if (count > 0 && due == count) timeValue.reset();
}

}  // namespace game
