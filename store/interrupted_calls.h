#pragma once

#include <cerrno>

namespace ardvane {

// Repeats a system call that a signal interrupted before it did anything; any other result,
// a failure included, is the caller's.
template <typename Call>
auto RetryIfInterrupted(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

}  // namespace ardvane
