/*
 * Lists the heroes that carry one race or class. Two tables tie each button of the scene to a
 * kind, and Init gives the buttons their label, icon and click handler from them. A click builds
 * the synergy, collects its carriers and hands both to SetData, which marks the button and fills
 * the synergy panel and the cards. Show goes the same way with the first race, so each visit
 * starts there.
 */
#include "game/screens/match/characters_popup.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/battle/synergy.h"
#include "game/screens/match/card_list.h"
#include "game/screens/match/tooltip_forms.h"

namespace game {
namespace {

const RegisterScreen<CharactersPopup> registration;

// Ties a button to what it selects. The label is written over the button's text in Init, so the
// caption is changed here and not in the scene.
template <class Kind>
struct Filter {
  std::string_view button;
  Kind kind;
  std::string_view label;
};

// A button's name is no guide to what it selects.
constexpr Filter<Race> raceFilters[] = {
    {"Button_Race_HUMAN", Race::ORC, "Orc"},
    {"Button_Race_VAMPIRE", Race::DEVIL, "Devil"},
    {"Button_Race_GORGON", Race::GORGON, "Gorgon"},
    {"Button_Race_DARK_ELF", Race::HUMAN, "Human"},
    {"Button_Race_ARACHNE", Race::ARACHNE, "Arachnae"},
    {"Button_Race_SPIRIT", Race::FABLED, "Fabled"},
    {"Button_Race_ORC", Race::PIXIE, "Pixies"},
    {"Button_Race_CYCLOPS", Race::BRUTE, "Brute"},
    {"Button_Race_ZOMBIE", Race::FALLEN, "Fallen"},
    {"Button_Race_MASKED", Race::DARK_ELF, "Dark Elf"},
    {"Button_Race_ANGEL", Race::ANGEL, "Angel"},
    {"Button_Race_ELF", Race::ELF, "Elf"},
    {"Button_Race_TRANSCENDED", Race::TRANSCENDED, "Transcended"},
};

// A new row needs a button of that name in the scene, with "Text_Name" and "Image_Icon" below it.
constexpr Filter<CharacterClass> classFilters[] = {
    {"Button_Class_ROGUE", CharacterClass::ROGUE, "Rogue"},
    {"Button_Class_RESEARCHER", CharacterClass::RESEARCHER, "Researcher"},
    {"Button_Class_SOLDIER", CharacterClass::SOLDIER, "Soldier"},
    {"Button_Class_STRATEGIST", CharacterClass::MAGICIAN, "Magician"},
    {"Button_Class_DEFENDER", CharacterClass::DEFENDER, "Defender"},
    {"Button_Class_CHAMPION", CharacterClass::CHAMPION, "Champion"},
    {"Button_Class_VAMPIRE_HUNTER", CharacterClass::DEVIL_HUNTER, "Devil Hunter"},
    {"Button_Class_TRICKSTER", CharacterClass::TRICKSTER, "Trickster"},
    {"Button_Class_RANGER", CharacterClass::RANGER, "Ranger"},
    {"Button_Class_CULTIST", CharacterClass::CULTIST, "Cultist"},
};

// Button names are appended directly, so both paths must end with a slash.
constexpr std::string_view raceButtons = "Panel_Race/ScrollRect_RacePanel/VerticalLayoutGroup_RacePanel/";
constexpr std::string_view classButtons = "ScrollRect_ClassPanel/VerticalLayoutGroup_ClassPanel/";

/// The cheapest first, and by name within a cost.
template <class Kind>
UnitList CarriersOf(Kind kind) {
  // A copy of the list, so that filtering and sorting leave the holder's own list as it was.
  UnitList heroes = CharacterDataHolder::Get().heroesData;
  std::erase_if(heroes, [kind](const UnitPtr& hero) { return !hero->Has(kind); });
  // The key is made of references into the hero, so comparing does not copy names. At equal cost
  // the name decides.
  std::ranges::sort(heroes, {}, [](const UnitPtr& hero) { return std::tie(hero->cost, hero->characterName); });
  return heroes;
}

}  // namespace

CharactersPopup::CharactersPopup() : UIElement("CharactersPopup") {}

// Defined here because the header just declares Slot, and destroying the cards needs the whole
// type.
CharactersPopup::~CharactersPopup() = default;

void CharactersPopup::Init() {
  // The scene decides how many cards there are, and FillCards shows no more carriers than that.
  shotSlots = BindCards(*Part("Panel_CharactersCard/ScrollRect_CharactersCard/HorizontalLayoutGroup_CharactersCard"),
                        Slot::Kind::Catalogue);
  OnButton("Button_Close", &CharactersPopup::Close);
  OnButton("Image_Fade", &CharactersPopup::Close);

  // Generic, so one body serves both the race and the class filters.
  const auto bind = [this](std::string_view list, const auto& filter) {
    const std::string path = std::string(list).append(filter.button);
    SetText(path + "/Text_Name", std::string(filter.label));
    Part<ui::Image>(path + "/Image_Icon")->SetSprite(ui::Sprite::Named(CharacterDataHolder::SpriteOf(filter.kind)));
    // The handler keeps its own copies of the path and the kind, since `path` ends with this call.
    // The synergy is a temporary that lives until SetData returns.
    OnClick(path, [this, path, kind = filter.kind] { SetData(Part(path), *MakeSynergy(kind), CarriersOf(kind)); });
  };
  for (const auto& filter : raceFilters) bind(raceButtons, filter);
  for (const auto& filter : classFilters) bind(classButtons, filter);
}

void CharactersPopup::Show() {
  UIElement::Show();
  const Filter<Race>& first = raceFilters[0];
  SetData(Part(std::string(raceButtons).append(first.button)), *MakeSynergy(first.kind), CarriersOf(first.kind));
}

void CharactersPopup::SetData(const ObjectRef& button, const Synergy& synergy, const UnitList& characters) {
  // Enabling the old button comes before disabling the new one. Show may choose the same button
  // again, and the reverse order would then leave it enabled. On the first call there is no old
  // button.
  if (chosenButton) chosenButton->Get<ui::Button>()->SetInteractable(true);
  chosenButton = button;
  chosenButton->Get<ui::Button>()->SetInteractable(false);

  RaceClassPanel(Part("Panel_Synergy")).SetData(TooltipOf(synergy));
  FillCards(shotSlots, characters);
}

}  // namespace game
