// A signed-up player in the idle menu, and other players on the same built-in server.
#pragma once

#include <gmock/gmock.h>

#include "engine/data/document.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/services/i_backend_manager.h"
#include "net/client.h"
#include "net/faulty_link.h"
#include "server/embedded.h"
#include "support/game_test.h"

namespace game {

class AccountTest : public support::GameTest {
 protected:
  /// Another player's client, which keeps step with the game's frames.
  struct Stranger : Trackable {
    explicit Stranger(const std::filesystem::path& home)
        : client(server::OpenEmbeddedLink(home, engine::DataFolder() / "cosmetics.xml", clock), clock) {
      World::Current().onInput.Subscribe(*this, [this] {
        clock.Advance(TimeSpan(Time::frame));
        client.Poll();
      });
    }

    net::BackendClient& Backend() { return client.Backend(); }
    const std::string& Id() { return Backend().AccountId(); }

    net::ManualClock clock;
    net::Client client;
  };

  using State = net::FaultyLink::State;

  void SetUp() override { StartAsPlayer("Ada"); }

  static IBackendManager& Backend() { return MM::BackendManager(); }
  /// Long enough for a dozen requests.
  void Settle() { Step(1); }

  Stranger& AddStranger(const std::string& name, const net::Statistics& statistics = {}) {
    Stranger& stranger = strangers.emplace_back(home.Path());
    stranger.Backend().Register({});
    RunUntil([&] { return stranger.Backend().IsLoggedIn(); });
    stranger.Backend().SetDisplayName(name, {});
    if (!statistics.empty()) stranger.Backend().SetStatistics(statistics, {});
    RunFrames(10);
    return stranger;
  }

  /// Waits for the outcome of an operation that takes the two callbacks: "ok", or the failure's text.
  std::string Await(const std::function<void(IBackendManager::Success, IBackendManager::Failure)>& operation) {
    Subscriptions waiting;
    std::string outcome;
    operation(WhileAlive(waiting, [&] { outcome = "ok"; }),
              WhileAlive(waiting, [&](const std::string& error) { outcome = error; }));
    EXPECT_TRUE(RunUntil([&] { return !outcome.empty(); })) << "no answer";
    return outcome;
  }

  std::string Reload() {
    return Await([](auto ok, auto fail) { Backend().GetAllInfo(ok, fail); });
  }

  /// What the server holds, whatever the mirror says.
  int StoredCrowns() {
    EXPECT_EQ(Reload(), "ok");
    return Backend().Crowns();
  }

  /// The next request reaches the server, and its answer is lost.
  void LoseAnswerTo(const std::function<void()>& request) {
    Link().SetDelay(net::Millis(1000));
    request();
    Step(1.5f);
    Link().SetState(State::Cut);
    Link().SetDelay({});
    Settle();
  }

  std::deque<Stranger> strangers;
};

}  // namespace game
