#pragma once

#include <string>

namespace ardvane {

// The few calls the hand-over makes on local (AF_UNIX) stream sockets, straight to the system:
// the program then needs no network library at start.

// Listens at path, readable and writable by the user alone from the first moment: the socket
// is bound in a private folder beside path, closed to others, and renamed into place, which
// replaces whatever socket lay there. Gives the listening descriptor (non-blocking), or -1.
int ListenPrivately(const std::string& path);

// Connects to path and writes all of bytes, waiting at most timeoutMilliseconds for each
// step; the connection ends when this returns. False when any step failed or took too long.
bool SendAndClose(const std::string& path, const std::string& bytes, int timeoutMilliseconds);

}  // namespace ardvane
