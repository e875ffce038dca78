#include "store/ini_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/ini_lookup.h"
#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::TempFolder;

IniName Section(std::size_t line, const char* name) {
    return {IniNameKind::Section, line, name};
}
IniName Key(std::size_t line, const char* name) {
    return {IniNameKind::Key, line, name};
}

std::vector<IniName> NamesOf(const std::string& text) {
    TempFolder folder;
    folder.Write("Quenmark.cfg", text);
    return IniNames(folder.PathOf("Quenmark.cfg"));
}

// The names come by the lookup's own line rules: a header needs its ']', a key line its '=',
// blanks around names go, comments are neither.
TEST(IniNamesTest, ListsHeadersAndKeyLinesAsTheLookupReadsThem) {
    const std::string text =
        "\xEF\xBB\xBF; Quenmark.cfg\n"
        "stray=1\n"
        "  [ Szenario Name ]  trailing\n"
        "\tOffset = 0-31\r\n"
        "# LineEndChar=26\n"
        "no equals sign\n"
        "[Gold\n"
        "[gold]\n"
        "Offset==504-505\n"
        "=x=1\n";
    EXPECT_THAT(NamesOf(text),
                ElementsAre(Key(2, "stray"), Section(3, "Szenario Name"), Key(4, "Offset"),
                            Section(8, "gold"), Key(9, "Offset"), Key(10, "=x")));
}

TEST(IniNamesTest, CutsLongNamesAndStopsAtTheLimit) {
    const std::vector<IniName> names = NamesOf("[" + std::string(100'000, 'x') + "]\n");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].Name, std::string(kMaxIniNameLength, 'x'));

    std::string many;
    for (std::size_t line = 0; line < kMaxIniNames + 5; ++line) {
        many += "k=1\n";
    }
    EXPECT_EQ(NamesOf(many).size(), kMaxIniNames);
}

TEST(IniNamesTest, AMissingFileHasNone) {
    EXPECT_THAT(IniNames("/nonexistent-ardvane-folder/Quenmark.cfg"), IsEmpty());
}

// A key given empty is there; one that is not given is not, which a fallback cannot tell.
TEST(FindIniValueTest, TellsAnEmptyValueFromAMissingKey) {
    TempFolder folder;
    folder.Write("Quenmark.cfg", "[Gold]\nOffset=\n[Oil]\nOffset=1-2");
    const std::string path = folder.PathOf("Quenmark.cfg");
    EXPECT_EQ(FindIniValue(path, "Gold", "Offset"), "");
    EXPECT_EQ(FindIniValue(path, "Oil", "Offset"), "1-2");
    EXPECT_EQ(FindIniValue(path, "Lumber", "Offset"), std::nullopt);
    EXPECT_EQ(FindIniValue(folder.PathOf("none.cfg"), "Gold", "Offset"), std::nullopt);
}

}  // namespace
}  // namespace ardvane
