/*
 * Lets objects kept by a Graveyard end and checks when their destructors run: in slices on the
 * io_context, or at once after Close. A Disposal with its own thread gives memory back after a
 * crowd, and promises let the test wait for that thread.
 */
#include "server/transport/graveyard.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>

namespace server::test {
namespace {

using namespace testing;

/// Says when it ends.
struct Ending {
  // A reference, so the vector has to be there still when the last Ending goes.
  std::vector<std::string>& said;
  std::string name;
  ~Ending() { said.push_back(name); }
};

TEST(Graveyard, WhatEndsTogetherGoesASliceAtATimeBetweenOtherWork) {
  net::transport::asio::io_context io;
  Graveyard graveyard(io, std::make_shared<Disposal>(0));
  std::vector<std::string> said;
  {
    std::vector<std::shared_ptr<Ending>> held;
    for (std::size_t i = 0; i < 2 * Graveyard::slice + 1; ++i) {
      held.push_back(graveyard.Keep(new Ending{said, "ended"}));
    }
    EXPECT_THAT(said, IsEmpty());
  }
  // The first slice is already queued by now, so this lands behind it, and the slices that follow
  // queue up behind this. Of 2 * slice + 1 endings, slice + 1 therefore come after it.
  net::transport::asio::post(io, [&] { said.push_back("other work"); });
  io.run();
  const auto ended = [&](std::size_t count) { return std::vector<std::string>(count, "ended"); };
  std::vector<std::string> expected = ended(Graveyard::slice);
  expected.push_back("other work");
  std::ranges::copy(ended(Graveyard::slice + 1), std::back_inserter(expected));
  EXPECT_EQ(said, expected);
  graveyard.Close();
}

TEST(Graveyard, AfterACrowdHasEndedTheFreeMemoryGoesBackOnceAllOfItHas) {
  net::transport::asio::io_context io;
  std::promise<void> givenBack;
  std::atomic<int> timesGivenBack = 0;
  std::atomic<bool> disposedFirst = false;
  auto disposal = std::make_shared<Disposal>(0, [&] {
    // A promise can be set only once, so a second call is merely counted, for the check at the
    // end.
    if (timesGivenBack++ == 0) givenBack.set_value();
  });
  Graveyard graveyard(io, disposal);
  std::vector<std::string> said;
  const auto endCrowd = [&](std::size_t count) {
    std::vector<std::shared_ptr<Ending>> held;
    for (std::size_t i = 0; i < count; ++i) held.push_back(graveyard.Keep(new Ending{said, "ended"}));
  };
  // Fewer than a crowd give nothing back, even once all have ended.
  endCrowd(Graveyard::crowd - 1);
  io.run();
  // A run that has run out of work leaves the context stopped; without this the next run would
  // return at once.
  io.restart();
  // What the disposal holds goes before the memory is given back.
  disposal->Add(std::shared_ptr<void>(nullptr, [&](void*) { disposedFirst = timesGivenBack == 0; }));
  // Together with the crowd - 1 before them these make crowd + slice, so when the crowd is reached
  // a whole slice has still to end.
  endCrowd(Graveyard::slice + 1);
  io.run();
  givenBack.get_future().wait();
  EXPECT_EQ(said.size(), Graveyard::crowd + Graveyard::slice);
  EXPECT_TRUE(disposedFirst);
  // A job after it on the disposal's thread comes once it is done, and it came once.
  std::promise<void> after;
  // A shared_ptr made with a deleter calls it even for a null pointer, which makes it a job for
  // the disposal's thread.
  disposal->Add(std::shared_ptr<void>(nullptr, [&](void*) { after.set_value(); }));
  after.get_future().wait();
  EXPECT_EQ(timesGivenBack, 1);
  graveyard.Close();
}

TEST(Graveyard, OnceClosedWhatEndsGoesAtOnce) {
  net::transport::asio::io_context io;
  Graveyard graveyard(io, std::make_shared<Disposal>(0));
  std::vector<std::string> said;
  auto waiting = graveyard.Keep(new Ending{said, "waited"});
  auto later = graveyard.Keep(new Ending{said, "later"});
  // Nothing runs the io_context in this test, so this one can end only through Close.
  waiting.reset();
  graveyard.Close();
  EXPECT_THAT(said, ElementsAre("waited"));
  later.reset();
  EXPECT_THAT(said, ElementsAre("waited", "later"));
}

}  // namespace
}  // namespace server::test
