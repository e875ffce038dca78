#pragma once

namespace ardvane {

// While it lives, Qt failing to reach any display ends the program with one line that says so
// and exit code 1, instead of Qt's advice to reinstall the application and an abort. Qt's
// messages from that time are held back, and passed on when it does reach one.
class NoDisplayExit {
  public:
    NoDisplayExit();
    ~NoDisplayExit();
    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;
};

}  // namespace ardvane
