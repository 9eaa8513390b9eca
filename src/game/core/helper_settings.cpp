#include "game/core/helper_settings.h"

#include "engine/data/document.h"

namespace game {

const HelperSettings& HelperSettings::Get() {
  static const HelperSettings settings = engine::ReadDocument("settings.xml", "settings", [](const engine::Node& root) {
    const engine::Node& cipher = root.Child("encryption");
    HelperSettings read{.probeAddress = root.Child("probe").Get("address"),
                        .mailHost = root.Child("mail").Get("host"),
                        .salt = cipher.Get("salt"),
                        .iv = cipher.Get("iv"),
                        .iosStoreLink = root.Child("stores").Get("ios"),
                        .androidStoreLink = root.Child("stores").Get("android")};
    if (read.salt.size() != 16 || read.iv.size() != 16) cipher.Fail("salt and iv are 16 bytes each");
    return read;
  });
  return settings;
}

}  // namespace game
