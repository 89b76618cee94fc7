#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace host {

// Silences standard error for its lifetime. The drivers that SDL tries one after another complain
// there at length, and we have one line of our own to say if none of them works.
class MutedErrors {
 public:
  MutedErrors() {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(null, STDERR_FILENO);
    ::close(null);
  }
  MutedErrors(const MutedErrors&) = delete;

  ~MutedErrors() {
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }

 private:
  int saved_ = ::dup(STDERR_FILENO);
};

}  // namespace host
