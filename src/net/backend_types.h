// The records that the backend hands out. Plain values, shared by client and server.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace net {

inline constexpr char crownsCode[] = "CN";

inline constexpr char confirmedTag[] = "confirmed";
inline constexpr char addSenderTag[] = "addSender";      ///< The listed player waits for our answer.
inline constexpr char addReceiverTag[] = "addReceiver";  ///< We wait for the listed player's answer.

using Statistics = std::map<std::string, int>;
using UserData = std::map<std::string, std::string>;

struct Login {
  std::string accountId;
  std::string customId;  ///< Logs in to this account from now on: keep it.
  std::string displayName;
};

struct InventoryItem {
  std::string itemId;     ///< "Icon_3"
  std::string itemClass;  ///< "Icon"
};

struct PlayerInfo {
  std::string accountId;
  std::string email;  ///< Empty until linked.
  bool socialLinked = false;
  std::string displayName;  ///< Empty until set.
  Statistics statistics;
  UserData userData;
  std::vector<InventoryItem> inventory;
  std::map<std::string, int> balances;  ///< Always holds `crownsCode`.
};

struct PlayerName {
  std::string accountId;
  std::string displayName;
};

struct Friend {
  std::string accountId;
  std::string displayName;
  std::vector<std::string> tags;
};

struct LeaderboardEntry {
  int position = 0;  ///< From 0.
  int value = 0;     ///< The ranked rating.
  std::string accountId;
  std::string displayName;
  Statistics statistics;
};

struct CatalogItem {
  std::string itemId;
  std::string itemClass;
  std::string displayName;
  std::map<std::string, int> prices;  ///< By currency code.
};

struct Claim {
  bool paid = false;  ///< False for a repeat.
  int balance = 0;
};

struct SocialProfile {
  std::string id;
  std::string name;
};

}  // namespace net
