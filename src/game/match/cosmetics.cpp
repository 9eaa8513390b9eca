/*
 * Answers which cosmetics exist and how each is shown, from a table loaded on first use and kept
 * from then on. An id is a position in its kind's list, and look-ups by id turn an unknown one
 * into 0 first.
 */
#include "game/match/cosmetics.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/data/document.h"

namespace game {
namespace {

using Looks = PerCosmeticKind<std::vector<std::string>>;

/// Takes the looks only. The rest of the file is the server's, which hands it out as its catalogue.
Looks ReadLooks() {
  const engine::Node root = engine::LoadDocument("cosmetics.xml");
  Looks looks;
  for (const engine::Node* node : root.Children("kind")) {
    const auto kind = std::ranges::find(cosmeticKinds, node->Get("class"), CosmeticClass);
    if (kind == cosmeticKinds.end()) node->Fail("unknown class of cosmetic");
    // The order of items in the data sets their ids, so moving an item changes what a stored id
    // shows.
    for (const engine::Node* item : node->Children("item")) looks[*kind].push_back(item->Get("look"));
  }
  return looks;
}

const std::vector<std::string>& LooksOf(ShopItems kind) {
  static const Looks looks = ReadLooks();
  return looks[kind];
}

}  // namespace

const std::string& CosmeticClass(ShopItems kind) {
  // The order must match the values of ShopItems, which index this array directly.
  static const PerCosmeticKind<std::string> classes{{"Icon", "Field", "Weather", "Victory", "Damage"}};
  return classes[kind];
}

int CosmeticCount(ShopItems kind) { return static_cast<int>(LooksOf(kind).size()); }

int KnownCosmetic(ShopItems kind, int id) { return id >= 0 && id < CosmeticCount(kind) ? id : 0; }

// A kind without items has no entry 0 either, and then `at` throws.
const std::string& CosmeticLook(ShopItems kind, int id) { return LooksOf(kind).at(KnownCosmetic(kind, id)); }

// A field with the look "meadow" gives "ui/cosmetics/field_meadow.png", while icons get a bare
// sprite name without folder or extension.
std::string CosmeticSprite(ShopItems kind, int id) {
  if (kind == ShopItems::ICONS) return "avatar-" + CosmeticLook(kind, id);
  return "ui/cosmetics/" + engine::ToLower(CosmeticClass(kind)) + "_" + CosmeticLook(kind, id) + ".png";
}

}  // namespace game
