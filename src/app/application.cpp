/*
 * Sets up one run of the game from its options and ties its parts together. The constructor opens
 * the preferences, connects a client to the built-in server or to one on the network, and hands
 * that client to the game through Host. From then on the world's onInput drives the client. Link
 * and client share one clock, which is made before them and outlives them.
 */
#include "app/application.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/console.h"
#include "engine/data/document.h"
#include "engine/data/node.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "game/core/host.h"
#include "game/core/i_data_manager.h"
#include "net/client.h"
#include "net/faulty_link.h"
#include "server/embedded.h"
#include "server/unusable_file.h"

namespace app {
namespace {

using Seconds = std::chrono::duration<double>;

/// Each server has a file of its own, so that no server is ever sent another's account id.
std::string PreferencesFileName(std::string_view url) {
  while (url.ends_with('/')) url.remove_suffix(1);
  // "host/a/" loses its last slash and becomes "preferences-host_a.json", so the URL finds the
  // same file with or without the slash. Without a URL the name has no server in it.
  if (url.empty()) return "preferences.json";
  std::string server(url);
  std::ranges::replace_if(
      server, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '-'; }, '_');
  return "preferences-" + server + ".json";
}

/// The built-in server keeps the accounts in the home folder, and sells what the data folder lists.
std::unique_ptr<net::Link> OpenBuiltInServer(const std::filesystem::path& home, const net::Clock& clock) {
  const std::filesystem::path cosmetics = engine::DataFolder() / "cosmetics.xml";
  try {
    return server::OpenEmbeddedLink(home, cosmetics, clock);
  } catch (const server::UnusableFile& error) {
    // Bad game data and a bad file in the home folder need different remedies, so they leave as
    // different exception types.
    if (error.file == cosmetics)
      throw engine::DataError(fmt::format("{}: {}", cosmetics.filename().string(), error.why));
    throw std::runtime_error(fmt::format("Cannot use {}: {}. Move it aside, or choose another folder with --home.",
                                         error.file.string(), error.why));
  }
}

}  // namespace

Application::Application(const Options& options, Pace pace)
    : _home(options.home.empty() ? engine::HomeFolder::Default("varnholm") : options.home), _world(options.seed) {
  engine::console::SetVerbose(options.debug);
  // Without its id, an account that was never linked would be lost for good.
  using enum game::StorageDataField;
  engine::Preferences::Current().Open(_home.Path() / PreferencesFileName(options.server.url),
                                      {NameOf(CUSTOM_ID), NameOf(NAME)});
  engine::Input::Current().SetScreenPixels(options.size.value_or(Options::usualSize));
  Connect(options, pace);
  // Host gets a bare pointer to the client, so this has to follow Connect.
  game::Host::Current() = {
      .version = std::string(Version()), .home = _home.Path(), .debug = options.debug, .client = _client.get()};
}

// Defined here because the header only declares the net types, and unique_ptr needs them complete
// to delete them.
Application::~Application() = default;

void Application::Connect(const Options& options, Pace pace) {
  if (pace == Pace::Stepped) {
    auto clock = std::make_unique<net::ManualClock>();
    // Moving the unique_ptr leaves the clock where it is, so this pointer stays good. At the other
    // paces it is null, which SkipServerTime checks.
    _steppedClock = clock.get();
    _clock = std::move(clock);
  } else {
    _clock = std::make_unique<net::RealClock>(options.speed);
  }
  auto link =
      options.server.url.empty() ? OpenBuiltInServer(_home.Path(), *_clock) : net::OpenNetworkLink(options.server);
  if (pace != Pace::Real) {
    auto faulty = std::make_unique<net::FaultyLink>(std::move(link), *_clock);
    // Kept before the link passes to the client, which owns it from then on.
    _faultyLink = faulty.get();
    link = std::move(faulty);
  }
  // A fast clock does not make the server answer any sooner.
  const auto patience = std::chrono::round<net::Millis>(net::Client::usualRequestTimeout * options.speed);
  _client = std::make_unique<net::Client>(std::move(link), *_clock, patience);

  _world.onInput.Subscribe(_world, [this] {
    // The clock moves before the poll, so that the client already sees this frame's time.
    if (_steppedClock) _steppedClock->Advance(Seconds(engine::Time::frame));
    _world.Guard([this] { _client->Poll(); });
  });
}

net::FaultyLink& Application::Link() const {
  if (!_faultyLink) throw std::runtime_error("only a driven game's link can be broken");
  return *_faultyLink;
}

// Runs no poll itself: the client notices the jump in the next frame.
void Application::SkipServerTime(double seconds) {
  if (!_steppedClock) throw std::runtime_error("only the built-in server's time can be skipped");
  _steppedClock->Advance(Seconds(seconds));
}

}  // namespace app
