#include "store/steam_library_folders.h"

#include <algorithm>
#include <optional>

#include "store/ascii_case.h"
#include "store/launcher_config_text.h"

namespace ardvane {
namespace {

// A quoted text, or a brace (kept as it is, unquoted).
struct Token {
    std::string Text;
    bool Quoted = false;
};

// The quoted text that starts at vdf[at] (its quote); at moves past its closing quote. A
// backslash keeps the character after it.
std::optional<Token> QuotedAt(std::string_view vdf, std::size_t& at) {
    Token token{{}, true};
    for (++at; at < vdf.size(); ++at) {
        if (vdf[at] == '"') {
            ++at;
            return token;
        }
        if (vdf[at] == '\\' && at + 1 < vdf.size()) {
            ++at;
        }
        token.Text += vdf[at];
    }
    return std::nullopt;
}

// Texts, braces and "//" comments; any other character ends nothing and is skipped.
std::vector<Token> Tokens(std::string_view vdf) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while ((at = vdf.find_first_not_of(kWhiteSpace, at)) != std::string_view::npos) {
        if (vdf.substr(at, 2) == "//") {
            at = vdf.find('\n', at);
        } else if (vdf[at] == '"') {
            const auto token = QuotedAt(vdf, at);
            if (!token) {
                break;
            }
            tokens.push_back(*token);
        } else {
            tokens.push_back({std::string(1, vdf[at]), false});
            ++at;
        }
    }
    return tokens;
}

bool IsNumber(const std::string& key) {
    return !key.empty() && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsLibraryFolder(const Token& key, const Token& value) {
    if (!key.Quoted || !value.Quoted || value.Text.empty()) {
        return false;
    }
    return EqualIgnoringAsciiCase(key.Text, "path") ||
           (IsNumber(key.Text) && value.Text.front() == '/');
}

}  // namespace

std::vector<std::string> SteamLibraryFolders(std::string_view vdf) {
    const std::vector<Token> tokens = Tokens(vdf);
    std::vector<std::string> folders;
    for (std::size_t index = 0; index + 1 < tokens.size(); ++index) {
        if (IsLibraryFolder(tokens[index], tokens[index + 1])) {
            folders.push_back(tokens[index + 1].Text);
            ++index;
        }
    }
    return folders;
}

}  // namespace ardvane
