/*
 * Builds the report of how the configuration was found and read: each searched folder with the
 * file it holds, the file in use, the effective configuration, each setting with whether the file
 * supplied it, names in the file that are never read, and the field faults. ExplainConfiguration
 * runs the steps in order: Places, then the first file found, then LoadConfiguration on that file,
 * then ReadSettings, which needs Effective already loaded, then NameCheck over the file's names,
 * then FieldFaults. NameCheck carries the current section from one name to the next as it walks
 * them in file order.
 */
#include "store/config_explanation.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "store/ascii_case.h"
#include "store/ini_lookup.h"

namespace ardvane {
namespace {

// The sections the program reads and their keys.
struct KnownSection {
    std::string_view name;
    std::vector<std::string_view> keys;
};

// Groups kFieldOffsetKeys by section, with sections in the order they first appear and keys in
// table order, matching section names exactly; the Backups section with its Keep key is appended
// last.
std::vector<KnownSection> KnownSections() {
    std::vector<KnownSection> sections;
    for (const FieldOffsetKey& key : kFieldOffsetKeys) {
        auto known = std::ranges::find(sections, key.Section, &KnownSection::name);
        if (known == sections.end()) {
            known = sections.insert(sections.end(), {key.Section, {}});
        }
        known->keys.push_back(key.Key);
    }
    sections.push_back({kBackupsSection, {kKeepKey}});
    return sections;
}

std::string LowerText(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

// How many single letters must be inserted, removed or replaced to make one name the other,
// letter case ignored.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    const std::string x = LowerText(a);
    const std::string y = LowerText(b);
    // One row of the distance table is kept: row[j] is the distance from the first i letters of x
    // to the first j of y, so it starts at j insertions from the empty prefix.
    std::vector<std::size_t> row(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= x.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t above = row[j];
            // diagonal is the previous row's value at j-1, saved before it is overwritten; the
            // three terms are deletion, insertion and replacement, which is free on equal letters,
            // so "Kep" to "keep" gives 1.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] != y[j - 1])});
            diagonal = above;
        }
    }
    return row[y.size()];
}

// The known name closest to name, when it lies within a third of its length.
std::string_view Closest(std::string_view name, const std::vector<std::string_view>& known) {
    std::string_view best;
    // The limit is exclusive: a 6-letter name allows distances 0 to 2, and a 2-letter name allows
    // only 0. Ties keep the earlier candidate, and an empty view comes back when nothing
    // qualifies.
    std::size_t bestDistance = name.size() / 3 + 1;
    for (const std::string_view candidate : known) {
        const std::size_t distance = EditDistance(name, candidate);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

// Walks the names of the file as the lookup reads them.
class NameCheck {
  public:
    // Meant for one pass: the warnings are moved out at the end and no other state is reset.
    std::vector<ConfigNameWarning> Check(const std::vector<IniName>& names) {
        for (const IniName& name : names) {
            if (name.Kind == IniNameKind::Section) {
                EnterSection(name);
            } else {
                CheckKey(name);
            }
        }
        return std::move(warnings_);
    }

  private:
    void EnterSection(const IniName& name) {
        // Names compare lowercased, so "[backups]" after "[Backups]" is a repeat; the map keeps
        // the line of the first.
        const auto [seen, first] = firstSectionLines_.emplace(LowerText(name.Name), name.Line);
        // Keys are tracked per section, so the same key in two sections is no repeat.
        keyLines_.clear();
        // A repeated or unknown section leaves section_ null, which makes CheckKey skip its keys.
        section_ = first ? Known(name.Name) : nullptr;
        inSection_ = true;
        if (!first) {
            warnings_.push_back({ConfigNameProblem::RepeatedSection, name, {}, seen->second});
        } else if (section_ == nullptr) {
            warnings_.push_back(
                {ConfigNameProblem::UnknownSection, name, Closest(name.Name, SectionNames())});
        }
    }

    void CheckKey(const IniName& name) {
        if (!inSection_) {
            warnings_.push_back({ConfigNameProblem::KeyOutsideSection, name, {}});
            return;
        }
        if (section_ == nullptr) {
            return;  // the section's own warning covers its keys
        }
        // The line is recorded even for an unknown key, but only a known key is reported as
        // repeated; every line of an unknown key gets its own UnknownKey warning.
        const auto [seen, first] = keyLines_.emplace(LowerText(name.Name), name.Line);
        const bool known = std::ranges::any_of(section_->keys, [&](std::string_view key) {
            return EqualIgnoringAsciiCase(key, name.Name);
        });
        if (!known) {
            warnings_.push_back(
                {ConfigNameProblem::UnknownKey, name, Closest(name.Name, section_->keys)});
        } else if (!first) {
            warnings_.push_back({ConfigNameProblem::RepeatedKey, name, {}, seen->second});
        }
    }

    const KnownSection* Known(std::string_view name) const {
        const auto found = std::ranges::find_if(known_, [&](const KnownSection& section) {
            return EqualIgnoringAsciiCase(section.name, name);
        });
        return found == known_.end() ? nullptr : &*found;
    }

    std::vector<std::string_view> SectionNames() const {
        std::vector<std::string_view> names;
        for (const KnownSection& section : known_) {
            names.push_back(section.name);
        }
        return names;
    }

    const std::vector<KnownSection> known_ = KnownSections();
    std::map<std::string, std::size_t> firstSectionLines_;
    std::map<std::string, std::size_t> keyLines_;
    const KnownSection* section_ = nullptr;
    bool inSection_ = false;
    std::vector<ConfigNameWarning> warnings_;
};

std::vector<ConfigPlace> Places(const ConfigSearch& search) {
    std::vector<ConfigPlace> places;
    for (std::string& folder : ConfigSearchFolders(search)) {
        std::optional<std::string> file = ConfigFileInFolder(folder);
        places.push_back({std::move(folder), std::move(file)});
    }
    return places;
}

// The value of the key in the file in use; nothing without a file.
std::optional<std::string> ValueInFile(const std::optional<std::string>& file,
                                       std::string_view section, std::string_view key) {
    return file ? FindIniValue(*file, section, key) : std::nullopt;
}

// The texts come from Effective, so they show what LoadConfiguration made of the file. A field key
// counts as from the file whenever the file has it, while Keep counts only when its text parses,
// since a rejected Keep leaves the default in effect.
void ReadSettings(ConfigExplanation& explanation) {
    for (const FieldOffsetKey& key : kFieldOffsetKeys) {
        explanation.Settings.push_back(
            {key.Section, key.Key, explanation.Effective.Offsets.*key.Member,
             ValueInFile(explanation.File, key.Section, key.Key).has_value()});
    }
    const auto keep = ValueInFile(explanation.File, kBackupsSection, kKeepKey);
    const bool keepIsNumber = keep && ParseBackupsKept(*keep);
    explanation.Settings.push_back({kBackupsSection, kKeepKey,
                                    std::to_string(explanation.Effective.BackupsKept),
                                    keepIsNumber});
    // True only when Keep is present and rejected, such as "ten"; an absent Keep leaves it false.
    explanation.KeepIsNoNumber = keep && !keepIsNumber;
}

}  // namespace

ConfigExplanation ExplainConfiguration(const ConfigSearch& search) {
    ConfigExplanation explanation;
    explanation.Places = Places(search);
    // The first place with a file is the one FindConfigFile picks, because both walk
    // ConfigSearchFolders in the same order.
    const auto inUse = std::ranges::find_if(
        explanation.Places, [](const ConfigPlace& place) { return place.File.has_value(); });
    if (inUse != explanation.Places.end()) {
        explanation.File = inUse->File;
    }
    explanation.Effective = LoadConfiguration(explanation.File);
    ReadSettings(explanation);
    if (explanation.File) {
        explanation.NameWarnings = NameCheck().Check(IniNames(*explanation.File));
    }
    // Runs even without a file, on the default offsets.
    explanation.FieldFaults = FieldFaults(explanation.Effective.Offsets);
    return explanation;
}

}  // namespace ardvane
