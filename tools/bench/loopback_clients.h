// Blocking clients of a server on 127.0.0.1 that speak from a loopback address of their choice: 127.0.0.2 and up
// stand for other hosts. They serve the attacks of the `server` benchmark and the honest players beside them.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bench {

using Json = nlohmann::json;

/// The source address of the `index`th host, from 0 for 127.0.0.1.
std::string HostAddress(int index);

/// Ends every connection dialed so far and each one dialed later, so that blocked threads return.
void HangUpAll();
/// Lets connections live again, for the next server.
void ResumeDialing();

/// A connected TCP socket that blocks, or -1. It is closed with `CloseSocket`.
int Dial(const std::string& source, int port, std::chrono::milliseconds patience = std::chrono::seconds(3));
/// Resets the connection rather than closing it politely, so that no port waits in TIME_WAIT.
void CloseSocket(int socket);

struct Answer {
  int status = 0;  ///< 0 when the server could not be reached.
  Json body;

  bool Ok() const { return status == 200; }
  const Json& Result() const { return body.at("result"); }
};

/// Requests over one connection, made again when it breaks.
class HttpClient {
 public:
  HttpClient(std::string source, int port);
  ~HttpClient();

  Answer Call(const std::string& operation, const Json& arguments, const std::string& ticket = "");
  /// A new account's ticket, or empty.
  std::string Register();

 private:
  struct Connection;
  const std::string source;
  const int port;
  std::unique_ptr<Connection> connection;
};

/// The accounts of one client: a new one as long as the server registers them, then the old ones in turn.
class Accounts {
 public:
  explicit Accounts(HttpClient& http) : http(http) {}

  /// A ticket, or empty when the server has registered none.
  std::string Next();

 private:
  HttpClient& http;
  std::vector<std::string> tickets;
  std::size_t next = 0;
};

/// A channel of the rooms or chat service. Every call throws `std::runtime_error` once it is closed.
class Channel {
 public:
  /// Connects and greets; throws if it cannot.
  Channel(const std::string& source, int port, const std::string& ticket, const std::string& service = "rooms");
  ~Channel();

  void Send(const Json& message);
  /// What is written already, as an attacker replays it without writing it again.
  void SendText(std::string_view text);
  Json Receive();
  /// Skips messages until one of `op` or of `orElse`.
  Json Await(std::string_view op, std::string_view orElse = "");
  /// Skips what has come, unread, up to the first message of `op`: for an attacker, whom reading would cost more than
  /// the server.
  void SkipTo(std::string_view op);

 private:
  struct Socket;
  std::unique_ptr<Socket> socket;
  std::deque<Json> received;
};

}  // namespace bench
