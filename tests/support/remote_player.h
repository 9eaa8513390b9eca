// For tests with several players, since one process holds one game: a stand-alone server, and players on it who are
// `varnholm-drive` processes. All follow real time, sped up alike, and are killed when their objects go.
//   TestServer server;
//   RemotePlayer ada(server);
//   ada.SignUp("Ada");
#pragma once

#include <sys/socket.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "server_process.h"
#include "support/kept_port.h"
#include "support/temporary_folder.h"

namespace support {

class TestServer {
 public:
  explicit TestServer(int speed = 2) : _speed(std::to_string(speed)) {
    Listen();
    _url = _process->Url();
  }

  const std::string& Url() const { return _url; }
  const std::string& Speed() const { return _speed; }

  void Kill() { _process.reset(); }
  /// On the same port, which nobody else took meanwhile, with the same data.
  void Restart() { Listen(); }

 private:
  void Listen() {
    // On a busy machine a player may miss many frames, and a room may wait long for its players to gather.
    _process.emplace(std::vector<std::string>{"--listen", _port.Address(), "--data", _data.Path(), "--speed", _speed,
                                              "--silence-limit", "1200", "--room-offered-seconds", "3600"});
  }

  KeptPort _port;
  TemporaryFolder _data;
  std::string _speed;
  std::string _url;
  std::optional<tools::ServerProcess> _process;
};

/// A command that answers with an error throws std::runtime_error. docs/driver.md has the commands.
class RemotePlayer {
 public:
  /// Starts in the menu, in a home folder of its own.
  explicit RemotePlayer(const TestServer& server, int seed = 1)
      : _arguments{"--home",     _home.Path(), "--scene",      "MainMenu", "--server",
                   server.Url(), "--speed",    server.Speed(), "--seed",   std::to_string(seed)} {
    Launch();
  }
  RemotePlayer(const RemotePlayer&) = delete;
  ~RemotePlayer() { Kill(); }

  /// Ends the game as a crash would.
  void Kill() {
    if (_id == 0) return;
    kill(_id, SIGKILL);
    waitpid(std::exchange(_id, 0), nullptr, 0);
    close(_socket);
  }

  /// Stops its frames, while its connections stay open.
  void Freeze() const { kill(_id, SIGSTOP); }
  void Thaw() const { kill(_id, SIGCONT); }

  /// Kills it, and starts it again on the same home.
  void Restart() {
    Kill();
    Launch();
  }

  /// The answer's value, or null.
  nlohmann::json Run(const std::string& command) {
    const std::string line = command + "\n";
    std::string answer;
    if (send(_socket, line.data(), line.size(), MSG_NOSIGNAL) > 0) {
      for (char c = 0; read(_socket, &c, 1) == 1 && c != '\n';) answer += c;
    }
    if (answer == "ok") return {};
    if (answer.starts_with("ok ")) return nlohmann::json::parse(answer.substr(3));
    throw std::runtime_error(command + ": " + (answer.empty() ? "the game has ended" : answer));
  }

  void Step(float seconds) { Run("step " + std::to_string(seconds)); }
  void Until(const std::string& path, float seconds = 60) { Run("until " + path + " " + std::to_string(seconds)); }
  void Click(const std::string& path) { Run("click " + path); }
  bool Shown(const std::string& path) { return Run("shown " + path); }
  std::string Text(const std::string& path) { return Run("text " + path); }

  /// Waits for it, lets it settle, and clicks it.
  void ClickWhenShown(const std::string& path) {
    Until(path);
    Step(settleSeconds);
    Click(path);
  }

  void Fill(const std::string& field, const std::string& text) {
    ClickWhenShown(field);
    Run("type " + text);
  }

  /// Throws when it is still there after that many seconds of the game.
  void UntilGone(const std::string& path, float seconds = 60) {
    for (float waited = 0; Shown(path); waited += settleSeconds) {
      if (waited > seconds) throw std::runtime_error(path + " stays");
      Step(settleSeconds);
    }
  }

  /// Takes a name on a first run, and starts again to pass the tutorial by. Ends in the idle menu.
  void SignUp(const std::string& name) {
    const std::string form = "Canvas/ChooseNamePopup/Panel_Back/Panel_CooseName/";
    Fill(form + "Image_InputFieldNameBack/InputField_Name", name);
    Until("Canvas/ChooseNamePopup/Panel_ChooseIcon");
    UntilGone("Canvas/WaitPopUp");
    Restart();
    UntilIdle();
  }

  /// Waits for the menu's reload, and turns down the day's reminder.
  void UntilIdle() {
    Until("Canvas/MenuPage");
    UntilGone("Canvas/WaitPopUp");
    if (Shown("Canvas/SocialReminderPopup")) ClickWhenShown("Canvas/SocialReminderPopup/Panel_Back/Panel/Buttom_No");
  }

 private:
  static constexpr float settleSeconds = 0.3f;

  void Launch() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("cannot make a socket");
    _id = tools::StartProgram("varnholm-drive", _arguments, ends[1], {STDIN_FILENO, STDOUT_FILENO});
    close(ends[1]);
    _socket = ends[0];
  }

  TemporaryFolder _home;
  std::vector<std::string> _arguments;
  pid_t _id = 0;
  int _socket = -1;
};

}  // namespace support
