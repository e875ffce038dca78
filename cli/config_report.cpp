/*
 * Turns a configuration explanation into a report for a person and into JSON with the same
 * content: the file in use, each searched place with its state, every setting with its source, the
 * backup keeping, and the warnings. ConfigText and ConfigJson use the same helpers, StateOf and
 * PathOf for places and ConfigWarnings for warnings, so both forms list the same places, settings
 * and warnings. The text form pads its columns to the widest entry so that the states and sources
 * line up.
 */
#include "cli/config_report.h"

#include <QJsonArray>
#include <algorithm>

#include "cli/backup_messages.h"
#include "cli/byte_escaping.h"
#include "cli/field_fault_text.h"
#include "cli/json_output.h"

namespace ardvane::cli {

using namespace Qt::StringLiterals;

namespace {

// Used for a place where no file was found, so that the report still shows the full path that was
// searched there.
constexpr const char* kFileName = "Quenmark.cfg";

enum class PlaceState { InUse, PassedOver, NotThere };

// A place without a file is NotThere, and one whose file equals the chosen file is InUse. Any
// other file that was found is PassedOver, because the file of an earlier place was chosen.
PlaceState StateOf(const ConfigPlace& place, const ConfigExplanation& explanation) {
    if (!place.File) {
        return PlaceState::NotThere;
    }
    return place.File == explanation.File ? PlaceState::InUse : PlaceState::PassedOver;
}

std::string StateText(PlaceState state) {
    switch (state) {
        case PlaceState::InUse:
            return "in use";
        case PlaceState::PassedOver:
            return "passed over: an earlier file is in use";
        case PlaceState::NotThere:
            break;
    }
    // Reached for NotThere through the break, and for any value outside the enum, so the function
    // always returns some text.
    return "not there";
}

// A found file is shown by its own path; otherwise the folder and kFileName are joined as they
// stand, so the folder "cfg/" gives "cfg/Quenmark.cfg".
std::string PathOf(const ConfigPlace& place) {
    return place.File.value_or(place.Folder + kFileName);
}

// The setting as a line of the file would hold it, with its value escaped. ConfigText also
// measures this same string to set the column width, so the two must stay identical.
std::string SettingLine(const ConfigSetting& setting) {
    return "[" + std::string(setting.Section) + "] " + std::string(setting.Key) + "=" +
           PrintableBytes(setting.Text);
}

std::string SourceText(const ConfigSetting& setting) {
    return setting.FromFile ? "from the file" : "default";
}

// Listed in an unknown-section warning only when no close section name was suggested.
std::string SectionList() {
    return "[SzenarioName], [Gold], [Lumber], [Oil] and [Backups]";
}

// An empty suggestion means no near match was found, and in that case the text leaves out the "did
// you mean" part.
std::string NameWarningText(const ConfigNameWarning& warning) {
    const std::string line = "line " + std::to_string(warning.Name.Line) + ": ";
    const std::string name = PrintableBytes(warning.Name.Name);
    const std::string suggestion = std::string(warning.Suggestion);
    switch (warning.Problem) {
        case ConfigNameProblem::UnknownSection:
            return line + "section [" + name + "] is never read; " +
                   (suggestion.empty() ? "the sections read are " + SectionList()
                                       : "did you mean [" + suggestion + "]?");
        case ConfigNameProblem::UnknownKey:
            return line + "key '" + name + "' is never read in its section" +
                   (suggestion.empty() ? "" : "; did you mean '" + suggestion + "'?");
        case ConfigNameProblem::KeyOutsideSection:
            return line + "key '" + name + "' stands before any section, so it is never read";
        case ConfigNameProblem::RepeatedSection:
            return line + "section [" + name + "] was already begun on line " +
                   std::to_string(warning.FirstLine) + "; only the first is read";
        case ConfigNameProblem::RepeatedKey:
            return line + "key '" + name + "' was already given on line " +
                   std::to_string(warning.FirstLine) + "; only the first counts";
    }
    // Reached only for a value outside the enum; it still names the line and the name.
    return line + name;
}

// A Keep of 0 turns backups off. Otherwise the text gives the count through NewestCopiesText, and
// an empty backupsFolder means no folder could be worked out.
std::string KeepText(const ConfigExplanation& explanation, const std::string& backupsFolder) {
    const int keep = explanation.Effective.BackupsKept;
    if (keep == 0) {
        return "off (Keep=0): set and Save write without copying the savegames first";
    }
    return "keeping " + NewestCopiesText(keep) + " of each savegame in " +
           (backupsFolder.empty() ? std::string("(no folder known: set HOME or XDG_STATE_HOME)")
                                  : PrintableBytes(backupsFolder));
}

// Text shorter than width is padded out to it, and longer text gets one space, so two columns
// never touch. For example, "ab" at width 5 gives "ab   ", and "abcdef" gives "abcdef ".
std::string Padded(const std::string& text, std::size_t width) {
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text + " ";
}

}  // namespace

// The order is: name warnings first, then the Keep warning, then one line per field fault, each
// prefixed with the field's label.
std::vector<std::string> ConfigWarnings(const ConfigExplanation& explanation) {
    std::vector<std::string> warnings;
    for (const ConfigNameWarning& warning : explanation.NameWarnings) {
        warnings.push_back(NameWarningText(warning));
    }
    if (explanation.KeepIsNoNumber) {
        warnings.push_back("[Backups] Keep is no whole number (0 or more), so the default " +
                           std::to_string(kDefaultBackupsKept) + " holds");
    }
    for (const FieldFault& fault : explanation.FieldFaults) {
        warnings.push_back(FieldLabel(fault.Field) + ": " +
                           FieldFaultText(fault, explanation.Effective.Offsets));
    }
    return warnings;
}

std::string ConfigText(const ConfigExplanation& explanation, const std::string& backupsFolder) {
    std::string text = "Configuration file: " +
                       (explanation.File ? PrintableBytes(*explanation.File) : "none: defaults") +
                       "\n\nSearched in this order:\n";
    // Width is the widest escaped path plus two, so Padded leaves at least two spaces before each
    // state. A longest path of 20 characters gives a width of 22.
    std::size_t pathWidth = 0;
    for (const ConfigPlace& place : explanation.Places) {
        pathWidth = std::max(pathWidth, PrintableBytes(PathOf(place)).size() + 2);
    }
    for (const ConfigPlace& place : explanation.Places) {
        text += "  " + Padded(PrintableBytes(PathOf(place)), pathWidth) +
                StateText(StateOf(place, explanation)) + "\n";
    }
    text += "\nSettings in effect:\n";
    // Same rule as for the paths: the widest setting line plus two.
    std::size_t lineWidth = 0;
    for (const ConfigSetting& setting : explanation.Settings) {
        lineWidth = std::max(lineWidth, SettingLine(setting).size() + 2);
    }
    for (const ConfigSetting& setting : explanation.Settings) {
        text += "  " + Padded(SettingLine(setting), lineWidth) + SourceText(setting) + "\n";
    }
    text += "\nBackups: " + KeepText(explanation, backupsFolder) + "\n";
    const std::vector<std::string> warnings = ConfigWarnings(explanation);
    if (!warnings.empty()) {
        text += "\nWarnings:\n";
        for (const std::string& warning : warnings) {
            text += "  " + warning + "\n";
        }
    }
    return text;
}

QJsonObject ConfigJson(const ConfigExplanation& explanation, const std::string& backupsFolder) {
    QJsonObject document;
    // A null "file" tells a JSON reader that only defaults are in use, matching "none: defaults"
    // in the text form.
    if (explanation.File) {
        PutBytes(document, u"file"_s, *explanation.File);
    } else {
        document[u"file"_s] = QJsonValue();
    }
    QJsonArray searched;
    for (const ConfigPlace& place : explanation.Places) {
        QJsonObject entry;
        PutBytes(entry, u"path"_s, PathOf(place));
        const PlaceState state = StateOf(place, explanation);
        // The short state names carry no reason, unlike the StateText wording in the text form.
        entry[u"state"_s] = state == PlaceState::InUse        ? u"in use"_s
                            : state == PlaceState::PassedOver ? u"passed over"_s
                                                              : u"not there"_s;
        searched.append(entry);
    }
    document[u"searched"_s] = searched;
    QJsonArray settings;
    for (const ConfigSetting& setting : explanation.Settings) {
        QJsonObject entry;
        entry[u"section"_s] = QString::fromStdString(std::string(setting.Section));
        entry[u"key"_s] = QString::fromStdString(std::string(setting.Key));
        PutBytes(entry, u"value"_s, setting.Text);
        entry[u"source"_s] = setting.FromFile ? u"file"_s : u"default"_s;
        settings.append(entry);
    }
    document[u"settings"_s] = settings;
    QJsonObject backups;
    PutBytes(backups, u"folder"_s, backupsFolder);
    // Keep goes out as a raw number; its meaning, where 0 means off, is spelled out only in the
    // text form.
    backups[u"keep"_s] = explanation.Effective.BackupsKept;
    document[u"backups"_s] = backups;
    QJsonArray warnings;
    for (const std::string& warning : ConfigWarnings(explanation)) {
        warnings.append(QString::fromStdString(warning));
    }
    document[u"warnings"_s] = warnings;
    return document;
}

}  // namespace ardvane::cli
