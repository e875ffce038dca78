#pragma once

#include <QString>
#include <optional>
#include <string>

namespace ardvane {

// What a command line asks of its program: a request to go on with, or the texts to print and
// the exit code to end with (help, version, a mistake). The window's program and ardvane-cli
// read theirs into one of these, each with its own request.
template <typename Request>
struct ParsedCommandLine {
    std::optional<Request> request;
    int exitCode = 0;
    std::string out;
    std::string err;

    static ParsedCommandLine Ending(int code, std::string outText, std::string errText) {
        return {std::nullopt, code, std::move(outText), std::move(errText)};
    }
};

// Each byte becomes one character and comes back unchanged: options are plain ASCII, and a path
// or a name is bytes that need not be valid text.
QString ArgumentText(const std::string& bytes);
std::string ArgumentBytes(const QString& text);

}  // namespace ardvane
