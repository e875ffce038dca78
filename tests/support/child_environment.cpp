/*
 * Builds a child's environment by copying the parent's entries except those whose name a change
 * replaces, then appending each change, so every changed variable appears once.
 */
#include "tests/support/child_environment.h"

extern char** environ;

namespace ardvane::testing {

std::vector<std::string> ChangedEnvironment(const EnvironmentChanges& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // The name is the text before the first '='; an entry without '=' is compared whole.
        if (!changes.contains(text.substr(0, text.find('=')))) {
            result.push_back(text);
        }
    }
    for (const auto& [name, value] : changes) {
        result.push_back(name + "=" + value);
    }
    return result;
}

std::vector<char*> PointersOf(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        // The pointers lead into each string's own buffer, so they stay valid only while texts is
        // neither resized nor destroyed; the trailing nullptr ends the list.
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace ardvane::testing
