// The load of the `server` benchmark: a server process, and thousands of channels that speak just enough of the
// protocol. They skip the JSON reader, which would make this process the slower one.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "net/link.h"
#include "server_process.h"

namespace bench {

class ServerLoad {
 public:
  static constexpr int roomSize = 8;

  struct Member {
    std::unique_ptr<net::Channel> channel;
    std::string ownWriteEnd;  ///< How the notice of one of its own writes ends.
  };

  /// Called on the links' threads for each delivery of a write.
  using OnWritten = std::function<void(Member& receiver, std::string_view notice)>;

  explicit ServerLoad(OnWritten onWritten = nullptr);
  ~ServerLoad();

  /// Opens channels that have greeted and do nothing.
  void Connect(int count);
  /// Connects, and seats members 0 to 7 in the first room, and so on. Anybody may write the key "record".
  void FillRooms(int rooms);

  /// Asks again and again until this object goes, and counts the successes.
  void KeepAsking(const std::string& operation, const nlohmann::json& arguments, int atOnce);
  nlohmann::json Ask(const std::string& operation, const nlohmann::json& arguments);

  /// Throws if the server has dropped anybody, which would make every figure meaningless.
  void RequireAllConnected() const;

  double ServerSeconds() const;
  double ServerKilobytes() const;

  std::deque<Member> members;
  std::string customId;
  std::atomic<int> successes = 0;

 private:
  void Repeat(net::Link& link, const net::Request& request);
  void Received(Member& member, std::string_view notice);
  void AwaitNotices(int count);

  const OnWritten onWritten;
  tools::ScratchFolder folder;
  tools::ServerProcess process;
  std::vector<std::string> tickets;
  std::atomic<int> notices = 0;
  std::atomic<int> closed = 0;
  std::atomic<bool> stopping = false;
  std::vector<std::unique_ptr<net::Link>> links;
};

/// A write whose value has as many quotes to escape as a seat's record, and starts with `stamp`.
std::string WriteCommand(std::size_t bytes, std::int64_t stamp = 0);
std::int64_t StampOf(std::string_view notice);

}  // namespace bench
