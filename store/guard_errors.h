#pragma once

#include <stdexcept>

namespace ardvane {

// The two guard errors of guarded index and arithmetic checks. They stop the running
// command; only the window's error report catches them. what() is the report text.
class GuardError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class RangeError : public GuardError {
  public:
    RangeError() : GuardError("Bereichsüberschreitung") {}
};

class IntegerOverflowError : public GuardError {
  public:
    IntegerOverflowError() : GuardError("Integer-Überlauf") {}
};

}  // namespace ardvane
