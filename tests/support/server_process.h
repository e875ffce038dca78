#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace ardvane::testing {

// A server in a process of its own that writes one line to a pipe once it serves, such as Xvfb's
// display number or dbus-daemon's address. Asked to end with SIGTERM when the object goes.
class ServerProcess {
  public:
    // argvFor gets the number of the pipe's writing end, to pass to the server.
    explicit ServerProcess(const std::function<std::vector<std::string>(int readyFd)>& argvFor);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // The line without its break; empty when the server ended before it wrote one.
    const std::string& ReadyLine() const { return readyLine_; }

  private:
    std::unique_ptr<ChildProcess> process_;
    std::string readyLine_;
};

}  // namespace ardvane::testing
