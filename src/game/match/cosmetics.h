// The cosmetics that exist, from data/cosmetics.xml. Read once, and never changed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/config/enumerators.h"

namespace game {

inline constexpr std::array cosmeticKinds{ShopItems::ICONS, ShopItems::FIELDS, ShopItems::WEATHER,
                                          ShopItems::VICTORY_EFFECT, ShopItems::DAMAGE_EFFECT};

/// One value for each kind of cosmetic.
template <class T>
struct PerCosmeticKind {
  std::array<T, cosmeticKinds.size()> values{};

  T& operator[](ShopItems kind) { return values.at(static_cast<std::size_t>(kind)); }
  const T& operator[](ShopItems kind) const { return values.at(static_cast<std::size_t>(kind)); }
};

/// The backend's class for a kind, such as "Icon". An item's id is this, "_" and its local id.
const std::string& CosmeticClass(ShopItems kind);
int CosmeticCount(ShopItems kind);
/// `id` if there is such a cosmetic, else 0: for ids from a save, an account or a peer.
int KnownCosmetic(ShopItems kind, int id);
/// The name of what the game shows for it, such as "meadow".
const std::string& CosmeticLook(ShopItems kind, int id);
/// The name of the sprite that shows it.
std::string CosmeticSprite(ShopItems kind, int id);
inline std::string AvatarSprite(int id) { return CosmeticSprite(ShopItems::ICONS, id); }

}  // namespace game
