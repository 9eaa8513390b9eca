// An open file of the operating system, closed with this object.
#pragma once

#include <unistd.h>

namespace engine {

class FileDescriptor {
 public:
  /// Takes what open() answered, a failure included.
  explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
  FileDescriptor(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (IsOpen()) close(_descriptor);
  }

  bool IsOpen() const { return _descriptor >= 0; }
  int Get() const { return _descriptor; }

 private:
  int _descriptor;
};

}  // namespace engine
