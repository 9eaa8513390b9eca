/*
 * Feeds four small panels that share no state. The phase clock and the battery panel are polled
 * through Update, the clock reading the match and the battery panel the device about once a
 * second. The two income panels are filled by a call with finished sums and do no polling.
 */
#include "game/screens/match/status_panels.h"

#include <fmt/format.h>

#include "engine/platform/battery.h"
#include "engine/ui/image.h"
#include "game/core/i_sound_manager.h"
#include "game/core/mm.h"
#include "game/match/i_game_manager.h"
#include "game/match/seats.h"
#include "game/screens/match/replay.h"

namespace game {
namespace {

constexpr int tickingSeconds = 5;
constexpr float batteryPeriod = 1;
constexpr int goldReceiveRows = 4;

}  // namespace

Color BatteryColor(float level) {
  constexpr Color green{0, 1, 0}, yellow{1, 235 / 255.0f, 4 / 255.0f}, red{1, 0, 0};
  // Both limits fall to yellow: 0.6 is not above the upper one, and 0.3 is not below the lower
  // one.
  if (level > 0.6f) return green;
  return level < 0.3f ? red : yellow;
}

void PhaseClock::Update() {
  const IGameManager& match = MM::GameManager();
  if (!match.IsGameStarted()) return;

  const int seconds = match.GetPhaseTime();
  if (seconds > tickingSeconds) {
    // The panel's visibility doubles as the mark that the ticking has begun. At 6 seconds it is
    // hidden, at 5 the sound starts and the panel appears, and from 4 down it is already showing,
    // so the sound is not started again.
    fiveSeccondsCDPanel->SetActive(false);
  } else if (IsOnlineMatch() && match.GetCurrentPhase() == GamePhase::SHOP && !fiveSeccondsCDPanel->IsActiveSelf()) {
    StartTicking();
  }
  SetText({}, seconds > 0 ? std::to_string(seconds) : "");
  // At zero or below, the number is blank and this image takes its place.
  Part("Image_Idle")->SetActive(seconds <= 0);
}

void PhaseClock::StartTicking() {
  MM::SoundManager().PlaySound(SoundCode::Five_Ticks);
  fiveSeccondsCDPanel->SetActive(true);
}

BatteryPanel::BatteryPanel(ObjectRef panel) : Panel(std::move(panel)) {
  updateBatteryTimer.Start(batteryPeriod);
  // Reads the battery at once, because the timer's first event is still a full period away.
  SetBatteryData();
}

void BatteryPanel::Update() {
  if (updateBatteryTimer.CheckTimeEvent(Time::Delta())) SetBatteryData();
}

void BatteryPanel::SetBatteryData() {
  const std::optional<engine::Battery> battery = engine::ReadBattery();
  // Without a reading the panel hides, but Update keeps asking, so a later reading brings it back.
  SetActive(battery.has_value());
  if (!battery) return;
  const Handle<ui::Image> fill = Part<ui::Image>("Fill");
  fill->SetFillAmount(battery->level);
  fill->SetColor(BatteryColor(battery->level));
  Part("Lightning")->SetActive(battery->charging);
}

void IncomePanel::UpdateData(int baseIncome, int interestIncome, int victoyIncome, int streak, int bounty) {
  int row = 0;
  // The order of this list decides the row: the base income goes to row 0 and the bounty to row 4.
  // A zero is still written, as "+0".
  for (const int gold : {baseIncome, interestIncome, victoyIncome, streak, bounty}) {
    SetText(fmt::format("Panel_Coins/Panel_Coin{}/Text_Price", row++), fmt::format("+{}", gold));
  }
}

void GoldReceivePanel::Show(int base, int interest, int streak) {
  const int total = base + interest + streak;
  if (total == 0) return;

  std::vector<std::string> lines{fmt::format("+{} gold base", base)};
  if (interest > 0) lines.push_back(fmt::format("+{} gold interest", interest));
  if (streak > 0) lines.push_back(fmt::format("+{} gold streak", streak));
  // The total comes last. A base of 5, interest of 2 and no streak give three lines ending in "7
  // gold total".
  lines.push_back(fmt::format("{} gold total", total));

  // There can be at most four lines, one for each row. Rows left over are switched off, or they
  // would still show text from an earlier round.
  for (std::size_t row = 0; row < goldReceiveRows; ++row) {
    const std::string path = fmt::format("MainPanel/Text_Description{}", row);
    Part(path)->SetActive(row < lines.size());
    if (row < lines.size()) SetText(path, lines[row]);
  }
  Replay(Root());
}

}  // namespace game
