// `varnholm-server` or the game as a child process, for tests and benchmarks. It is killed when its object goes.
#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tools {

/// A new folder that is removed with all it holds.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "varnholm-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = name;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

/// Starts one of this build's programs, with `descriptor` in the place of each of `streams`. It ends with its caller.
inline pid_t StartProgram(const std::string& name, std::vector<std::string> arguments, int descriptor,
                          std::initializer_list<int> streams) {
  const auto buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  arguments.insert(arguments.begin(), buildFolder / "bin" / name);
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const pid_t id = fork();
  if (id < 0) throw std::runtime_error("cannot start a process");
  if (id > 0) return id;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  for (const int stream : streams) dup2(descriptor, stream);
  execv(argv[0], argv.data());
  _exit(EXIT_FAILURE);
}

class ChildProcess {
 public:
  /// Returns once the program has printed its first line, or has ended.
  ChildProcess(const std::string& program, std::vector<std::string> arguments) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    _id = StartProgram(program, std::move(arguments), ends[1], {STDOUT_FILENO, STDERR_FILENO});
    close(ends[1]);
    for (char c = 0; read(ends[0], &c, 1) == 1 && c != '\n';) _firstLine += c;
    // Nobody reads the log, and a full pipe would hold the program up.
    close(ends[0]);
  }
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess() {
    if (_id > 0) Stop(SIGKILL);
  }

  pid_t Id() const { return _id; }
  const std::string& FirstLine() const { return _firstLine; }

  /// The exit code, or -1 if a signal ended it.
  int Wait() {
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  int Stop(int signal) {
    kill(_id, signal);
    return Wait();
  }

 private:
  pid_t _id = 0;
  std::string _firstLine;
};

class ServerProcess : public ChildProcess {
 public:
  /// Returns once the server listens or has given up.
  explicit ServerProcess(std::vector<std::string> arguments) : ChildProcess("varnholm-server", std::move(arguments)) {}

  std::string Url() const {
    const std::string prefix = "listening on ";
    if (!FirstLine().starts_with(prefix)) throw std::runtime_error("the server did not start: " + FirstLine());
    return FirstLine().substr(prefix.size());
  }
};

}  // namespace tools
