// varnholm-server: the server's logic on a port, for playing with other people.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "server/help.h"
#include "server/network_server.h"
#include "server/open_files.h"

namespace {

namespace fs = std::filesystem;

// Follows the link that Linux keeps to the running program, so the working directory does not
// matter. The data lies beside the program's folder: `/opt/game/bin/server` gives
// `/opt/game/share/data/cosmetics.xml`. When the link cannot be read, `read_symlink` throws, and
// the handler of `main` prints why.
fs::path InstalledCosmeticsFile() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/data/cosmetics.xml";
}

/// The rooms' budgets, each with its default, bytes in the units people write them in.
void AddRoomBudgets(CLI::App& program, server::RoomBudgets& budgets) {
  // Binds an option straight to a field of `budgets`, which therefore has to outlive the parsing.
  // The field must be a `std::size_t`, so times are bare counts here too. With `bytes` the typed
  // value may carry a unit, and the default is shown with one. The group is set on each option,
  // which leaves the program's own defaults as they were.
  const auto add = [&](const std::string& name, std::size_t& value, const std::string& what, bool bytes = false) {
    auto* option = program.add_option(name, value, what)->group("Room budgets");
    // Reads the field at this moment, so it must hold its default before the option is added.
    if (!bytes) return option->capture_default_str();
    // Whole gigabytes are shown as such, anything else in megabytes: 2^31 gives `2GB`, 3 * 2^29
    // gives `1536MB`.
    const bool inGigabytes = value % (std::size_t{1} << 30) == 0;
    // With `false` a kb is 1024 bytes, not 1000. The transform turns the text into bytes before it
    // reaches the field.
    option->transform(CLI::AsSizeValue(false))->type_name("SIZE");
    // This is text for the help alone and leaves the field as it is.
    return option->default_str(fmt::format("{}{}", value >> (inGigabytes ? 30 : 20), inGigabytes ? "GB" : "MB"));
  };
  add("--rooms-per-address", budgets.rooms.perAddress, "Rooms held, deserted ones too, created from one address");
  add("--rooms-per-account", budgets.rooms.perAccount, "The same, created by one account");
  add("--rooms", budgets.rooms.total, "Rooms held in all");
  // A size from here on: `--room-bytes-per-address 64MB` stores 67108864.
  add("--room-bytes-per-address", budgets.propertyBytes.perAddress, "Room properties written from one address", true);
  add("--room-bytes-per-account", budgets.propertyBytes.perAccount, "The same, written by one account", true);
  add("--room-bytes", budgets.propertyBytes.total, "Room properties held in all", true);
  add("--rooms-scanned", budgets.roomsScanned, "Rooms of its lobby that one random join looks at");
  add("--rooms-scanned-per-address", budgets.roomsScannedPerAddress,
      "Of those, rooms created from one address; addresses that hold fewest rooms come first");
  add("--room-offered-seconds", budgets.roomOfferedSeconds,
      "Seconds from its creation that a room whose match has not started is offered to random joins");
  add("--rooms-avoided", budgets.roomsAvoided, "Rooms that one random join may name to be left out");
  add("--lobby-bytes-scanned", budgets.lobbyBytesScanned, "Bytes of lobby values that one random join reads", true);
  add("--scanned-bytes-per-address", budgets.scannedBytesPerSecond.perAddress,
      "Bytes that the random joins from one address may read each second, each room looked at as 64", true);
  add("--scanned-bytes", budgets.scannedBytesPerSecond.total, "The same, for all random joins", true);
  // What a client makes the server send to others, each copy counted.
  add("--sent-messages-per-connection", budgets.sentMessages.perChannel,
      "Messages that one connection may make the server send to others each second: events, notices, chat");
  add("--sent-messages-per-address", budgets.sentMessages.perAddress, "The same, for the connections of one address");
  add("--sent-messages-per-account", budgets.sentMessages.perAccount, "The same, for the connections of one account");
  add("--sent-bytes-per-connection", budgets.sentBytes.perChannel,
      "Bytes that one connection may make the server send to others each second", true);
  add("--sent-bytes-per-address", budgets.sentBytes.perAddress, "The same, for the connections of one address", true);
  add("--sent-bytes-per-account", budgets.sentBytes.perAccount, "The same, for the connections of one account", true);
  add("--backlog-share", budgets.backlogShare,
      "Bytes from one account that may wait for a receiver that reads slowly; beyond, the sender is refused", true);
  add("--relayed-messages-per-receiver", budgets.perReceiver.messages,
      "Messages that all others together may make the server send to one connection each second; one sender may "
      "take a quarter");
  add("--relayed-bytes-per-receiver", budgets.perReceiver.bytes, "Bytes of those messages, each second", true);
  add("--chat-connections-per-account", budgets.chatChannelsPerAccount,
      "Chat connections of one account; the oldest gives way to a new one");
}

/// What accounts may make the server hold or do.
void AddAccountBudgets(CLI::App& program, server::AccountBudgets& accounts) {
  // Holds for the options added to the program from here on, until the group is set again. One
  // added later without a group of its own is listed under the group set last.
  program.option_defaults()->group("Account budgets");
  // `auto&` takes whichever number type the budget has. The check refuses 0, and its upper end
  // still fits a 32-bit `int`.
  const auto budget = [&](const char* name, auto& value, const char* description) {
    program.add_option(name, value, description)->check(CLI::Range(1, 1'000'000'000))->capture_default_str();
  };
  budget("--accounts-per-address", accounts.newAccounts.perAddress,
         "Accounts and social sign-ins that one address may make within an hour");
  budget("--accounts-in-total", accounts.newAccounts.total,
         "Accounts and social sign-ins that all may make within an hour");
  budget("--password-checks-per-address", accounts.passwordChecks.perAddress,
         "Password hashes that one address may have waiting or under way");
  budget("--password-checks-in-total", accounts.passwordChecks.total,
         "Password hashes that all may have waiting or under way");
  budget("--pending-friend-requests", accounts.pendingFriendRequests,
         "Friend requests that wait for an answer, each way, for each account; the oldest give way");
  budget("--custom-ids-kept", accounts.customIdsKept,
         "Custom ids that log each account in; each e-mail or social login adds one, the oldest go");
  budget("--reports-per-day", accounts.reportsPerDay, "Players that one account may report each day");
}

/// What one address, and all together, may make the port hold.
void AddTransportBudgets(CLI::App& program, server::TransportBudgets& budgets) {
  program.option_defaults()->group("Connection budgets");
  // The field holds bytes but the option takes megabytes, so a callback converts. It runs only
  // when the option is given; otherwise the field keeps its default to the byte, though the help
  // shows whole megabytes. `bytes` refers to the caller's field, so the callback may run long
  // after this lambda has returned.
  const auto addMegabytes = [&](const std::string& name, std::size_t& bytes, const std::string& description) {
    program
        .add_option_function<std::size_t>(
            name, [&bytes](std::size_t megabytes) { bytes = megabytes * server::TransportBudgets::megabyte; },
            description)
        ->default_str(std::to_string(bytes / server::TransportBudgets::megabyte));
  };
  // The field keeps its own time type; the help gets the bare count, so ten seconds are shown as
  // 10.
  const auto addSeconds = [&](const std::string& name, std::chrono::seconds& time, const std::string& description) {
    program.add_option(name, time, description)->default_str(std::to_string(time.count()));
  };
  program.add_option("--connections-per-address", budgets.connections.perAddress, "Open connections from one address")
      ->capture_default_str();
  program
      .add_option("--connections", budgets.connections.total,
                  "Open connections in all, also kept below the open-file limit less --spare-files")
      ->capture_default_str();
  program.add_option("--spare-files", budgets.spareFiles, "Descriptors that connections leave to the server")
      ->capture_default_str();
  addMegabytes("--pending-mb-per-address", budgets.pendingBytes.perAddress,
               "Megabytes of unfinished requests and messages from one address");
  addMegabytes("--pending-mb", budgets.pendingBytes.total, "Megabytes of unfinished requests and messages in all");
  addMegabytes("--unsent-mb-per-address", budgets.unsentBytes.perAddress,
               "Megabytes waiting for the clients of one address that read slowly");
  addMegabytes("--unsent-mb", budgets.unsentBytes.total, "Megabytes waiting for clients that read slowly, in all");
  program
      .add_option("--handshakes-per-address", budgets.handshakes.perAddress,
                  "TLS handshakes from one address whose signature waits or is being made")
      ->capture_default_str();
  // At least one thread, or no handshake would ever be finished.
  program
      .add_option("--tls-threads", budgets.handshakeThreads,
                  "Threads for TLS handshakes, which take the addresses in turn")
      ->check(CLI::Range(1, 64))
      ->capture_default_str();
  // The size in the help comes from the constant, so the two cannot drift apart.
  program
      .add_option("--parse-threads", budgets.parseThreads,
                  fmt::format("Threads that parse channel messages over {} KB, which take the addresses in turn",
                              server::TransportBudgets::parsedAsideBytes / 1024))
      ->check(CLI::Range(1, 64))
      ->capture_default_str();
  addSeconds("--header-seconds", budgets.headerTime, "Seconds in which a request's headers must arrive");
  addSeconds("--body-seconds", budgets.bodyTime,
             "Seconds in which the rest of a request, or of a channel message, must arrive");

  // Ends the connection group: the options below are listed under this heading, so a new limit
  // that is no rate belongs above.
  program.option_defaults()->group("Rates, a second");
  // Like `addMegabytes`, with the unit as a parameter: `--received-kb-per-address 512` stores 512
  // * 1024 = 524288 bytes. `unit` is captured by value because it is gone by the time the callback
  // runs, while `value` is the caller's field. The range keeps a rate from being 0, which would
  // let nothing through.
  const auto addRate = [&](const std::string& name, std::size_t& value, std::size_t unit, const std::string& what) {
    program
        .add_option_function<std::size_t>(
            name, [&value, unit](std::size_t units) { value = units * unit; }, what)
        ->check(CLI::Range(std::size_t{1}, std::size_t{1'000'000'000}))
        ->default_str(std::to_string(value / unit));
  };
  addRate("--new-connections-per-address", budgets.newConnections.perAddress, 1,
          "Connections that one address may open, four seconds' worth at once");
  addRate("--new-connections", budgets.newConnections.total, 1,
          "The same, for all; once they are spent, addresses that opened few go on");
  addRate("--received-kb-per-address", budgets.receivedBytes.perAddress, 1024,
          "Kilobytes read from one address, four seconds' worth at once; beyond it the server reads more slowly");
  // Typed in megabytes where the limit for one address is in kilobytes; both fields hold bytes.
  addRate("--received-mb", budgets.receivedBytes.total, server::TransportBudgets::megabyte,
          "The same, in megabytes, for all; once they are spent, addresses that sent little go on");
  addRate("--messages-per-address", budgets.messages.perAddress, 1,
          "Requests and channel messages read from one address, two seconds' worth at once");
  addRate("--messages", budgets.messages.total, 1, "The same, for all");
}

// Returns only after SIGTERM or SIGINT, and with the server already destroyed.
void ServeUntilSignalled(const server::NetworkServerOptions& options, double speed) {
  // Blocked before any thread starts, so that only `sigwait` gets them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  // Threads inherit the mask of the one that starts them, so this has to come before the server is
  // built. A signal that arrives during the start stays pending, and `sigwait` then takes it at
  // once.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a connection that the other side has closed then fails with an error instead of
  // ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  // Before the server is built, as `--connections` is kept below the open-file limit.
  server::AllowAllOpenFiles();

  // Declared before the server, which is given a reference to it, and so destroyed after it.
  const net::RealClock clock(speed);
  const server::NetworkServer server(options, clock);
  fmt::print("listening on {}\n", server.Url());
  // Into a pipe or a file, standard output is buffered, and a script waiting for the address would
  // not see the line until the end.
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stopSignals, &signal);
}

}  // namespace

// The `try` spans the whole function, so a failure while the defaults are worked out is reported
// like one while serving. `CLI11_PARSE` deals with errors in the options itself.
int main(int argc, char** argv) try {
  // A fixed port here, where the struct's own default takes a free one. The log goes to standard
  // error, apart from the `listening on` line on standard output.
  server::NetworkServerOptions options{
      .listen = "127.0.0.1:7777", .cosmeticsFile = InstalledCosmeticsFile(), .log = server::LogToStandardError};
  double speed = 1;
  // The limit is kept in milliseconds but typed in whole seconds, so the option works on this
  // copy, which is written back after the parsing.
  auto silenceSeconds = std::chrono::duration_cast<std::chrono::seconds>(options.silenceLimit).count();

  CLI::App program("Serves Varnholm's accounts, rooms and chat.");
  program.add_option("--listen", options.listen, "Port 0 takes a free one")
      ->type_name("HOST:PORT")
      ->capture_default_str();
  program.add_option("--data", options.dataFolder, "Where the database is kept")->type_name("DIR")->required();
  auto* certificate = program.add_option("--cert", options.certificateFile, "Serve TLS with this chain (PEM)");
  auto* key = program.add_option("--key", options.keyFile, "The certificate's key (PEM)");
  // Each needs the other, so giving one alone is an error. Both options have to exist before
  // either can name its partner.
  certificate->type_name("FILE")->needs(key);
  key->type_name("FILE")->needs(certificate);
  // The lower end keeps the clock from standing still.
  program.add_option("--speed", speed, "For tests: run the clock this many times as fast")
      ->check(CLI::Range(0.01, 1000.0));
  program.add_option("--silence-limit", silenceSeconds, "Seconds after which a silent player is dropped")
      ->check(CLI::Range(1, 86'400))
      ->capture_default_str();
  AddRoomBudgets(program, options.roomBudgets);
  AddAccountBudgets(program, options.accounts);
  AddTransportBudgets(program, options.budgets);
  // Must come before the parsing, which is where `--help` is answered. `argv[0]` is null when
  // `argc` is 0.
  server::UsePlainHelp(program, argc > 0 ? argv[0] : nullptr);
  // Returns from `main` by itself after `--help` or a bad option, so what follows sees only
  // options that were accepted.
  CLI11_PARSE(program, argc, argv);
  // `required` asks only that the option be given, and `--data ""` does that.
  if (options.dataFolder.empty()) throw std::runtime_error("--data needs a folder");
  options.silenceLimit = std::chrono::seconds(silenceSeconds);

  ServeUntilSignalled(options, speed);
  // The server's destructor has run by now, so the line is true when it is written.
  options.log("stopped");
} catch (const std::exception& error) {
  fmt::print(stderr, "varnholm-server: {}\n", error.what());
  return 1;
}
