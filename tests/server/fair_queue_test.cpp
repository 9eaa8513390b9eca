/*
 * Holds a queue's one worker inside a first job while others are posted, then lets it go and
 * compares the order in which they ran.
 */
#include "server/accounts/fair_queue.h"

#include <gmock/gmock.h>

#include <latch>

namespace server::test {
namespace {

using namespace testing;

TEST(FairQueue, TakesAddressesInTurnAndThoseAheadFirstKeepingEachAddressInOrder) {
  std::vector<std::string> done;
  std::latch busy(1);
  std::latch release(1);
  {
    FairQueue queue(1);
    queue.Post("a", false, [&] {
      busy.count_down();
      release.wait();
    });
    busy.wait();
    const auto post = [&](const std::string& address, bool ahead, const std::string& name) {
      queue.Post(address, ahead, [&done, name] { done.push_back(name); });
    };
    for (int i = 1; i <= 3; ++i) post("a", false, "a" + std::to_string(i));
    post("b", false, "b1");
    post("b", true, "b2 login");
    post("c", true, "c1 login");
    post("b", false, "b3");
    release.count_down();
  }
  // c1 is ahead and first at its address, so it leads; b2 is ahead too but has to wait for b1, and
  // then goes before a2. The list is read only after the queue's scope has ended, by when every
  // job has run.
  EXPECT_THAT(done, ElementsAre("c1 login", "a1", "b1", "b2 login", "a2", "b3", "a3"));
}

}  // namespace
}  // namespace server::test
