// What closed connections held of their TLS, let go of on a thread of its own: freeing one costs the network thread as
// much as a few messages, so a crowd that hangs up thousands at once would hold up every other client's turn.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/accounts/fair_queue.h"

namespace server {

class Disposal {
 public:
  /// Gives memory back to the system, for the process's own allocator by default.
  using GiveBack = std::function<void()>;

  explicit Disposal(int addedNiceness, GiveBack giveBack = {});
  Disposal(const Disposal&) = delete;

  /// Lets go of `held` soon, elsewhere. Cheap: what comes together goes in one job.
  void Add(std::shared_ptr<void> held);
  /// Lets go of what waits, then gives the memory that is free back to the system, which would otherwise keep what a
  /// crowd of connections held once they have gone: freed in small pieces among what lives on, it stays with the
  /// process. On this thread, as it holds up whoever allocates meanwhile.
  void GiveBackFreeMemory();
  /// Lets go of what waits, and from here on of what comes, at once: what it holds may need the network thread's
  /// context, which goes next.
  void Close();

 private:
  /// On its thread.
  void LetGo();

  std::mutex mutex;
  std::vector<std::shared_ptr<void>> waiting;
  bool closed = false;
  const GiveBack giveBack;
  /// Held while a job lets go.
  std::mutex freeing;
  /// Last, so that its job ends before what it takes from goes.
  FairQueue thread;
};

}  // namespace server
