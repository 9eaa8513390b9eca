// General helpers: finding screens' objects, and texts for clocks and numbers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/core/date_time.h"
#include "game/core/engine_types.h"

namespace engine {
class AudioClip;
namespace ui {
class Text;
}
}  // namespace engine

namespace game::Utilites {

// The scene.

/// The object at a path below "Canvas", or below "CanvasGlobe". Throws when there is none.
ObjectRef Find(std::string_view name, bool isWorldCanvas = false);
ObjectRef CreateObject(const Object& original, const ObjectRef& parent, Vec3 position);

enum class Fonts { Acme, GeorgiaOne };
void SetFont(ui::Text& text, Fonts fontType);

const std::vector<std::shared_ptr<const engine::AudioClip>>& GetAllSoundsInFolder(std::string_view folderName);

// The device.

constexpr bool IsDeviceNeedMove() { return false; }
/// Whether the screen is more than six inches across.
bool isTablet();

// Texts.

/// A length of time as rich text, in red up to a minute. With `hours` there are no days, and no blank before a unit.
std::string GetTimersFormat(TimeSpan time, int size, std::string_view mainColorCode,
                            std::string_view secondaryColorCode, bool isUseBold, bool hours);

/// True for an empty text too.
bool IsDigitsOnly(std::string_view str);
bool IsValidEmail(std::string_view email);
std::string RemoveComa(std::string str);
void RemoveFirstLastWhiteSpases(std::string& str);

inline constexpr float Thousand = 1e3f;
inline constexpr float Million = 1e6f;
inline constexpr float Billion = 1e9f;
inline constexpr float Trillion = 1e12f;

/// 1,005. Negative numbers are written plainly.
std::string GetComaFormat(std::int64_t value);
/// "1.5m", or "1.50 Million" with `isFullName`. Any fraction of `value` is dropped.
std::string FormatLargeNumbers(double value, bool isFullName, int numsCount, int ifZeroNumsCount);

}  // namespace game::Utilites
