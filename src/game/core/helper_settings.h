// The addresses and constants of the web and encryption helpers, from data/settings.xml. Read once.
#pragma once

#include <string>

namespace game {

struct HelperSettings {
  static const HelperSettings& Get();

  std::string probeAddress;
  std::string mailHost;
  // 16 bytes each.
  std::string salt;
  std::string iv;
  // Named in the text that goes with a shared screenshot.
  std::string iosStoreLink;
  std::string androidStoreLink;
};

}  // namespace game
