#include "server/transport/graveyard.h"

#include <gmock/gmock.h>

namespace server::test {
namespace {

using namespace testing;

/// Says when it ends.
struct Ending {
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
  net::transport::asio::post(io, [&] { said.push_back("other work"); });
  io.run();
  const auto ended = [&](std::size_t count) { return std::vector<std::string>(count, "ended"); };
  std::vector<std::string> expected = ended(Graveyard::slice);
  expected.push_back("other work");
  std::ranges::copy(ended(Graveyard::slice + 1), std::back_inserter(expected));
  EXPECT_EQ(said, expected);
  graveyard.Close();
}

TEST(Graveyard, OnceClosedWhatEndsGoesAtOnce) {
  net::transport::asio::io_context io;
  Graveyard graveyard(io, std::make_shared<Disposal>(0));
  std::vector<std::string> said;
  auto waiting = graveyard.Keep(new Ending{said, "waited"});
  auto later = graveyard.Keep(new Ending{said, "later"});
  waiting.reset();
  graveyard.Close();
  EXPECT_THAT(said, ElementsAre("waited"));
  later.reset();
  EXPECT_THAT(said, ElementsAre("waited", "later"));
}

}  // namespace
}  // namespace server::test
