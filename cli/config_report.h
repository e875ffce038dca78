#pragma once

#include <QJsonObject>
#include <string>
#include <vector>

#include "store/config_explanation.h"

namespace ardvane::cli {

// The warnings of the explanation, one line each: names in the file that are never read, a Keep
// that is no number, and the field faults.
std::vector<std::string> ConfigWarnings(const ConfigExplanation& explanation);

// The explanation for a person: the file in use, the places searched, the settings in effect
// and where each came from, the backups, the warnings.
std::string ConfigText(const ConfigExplanation& explanation, const std::string& backupsFolder);

// The same as JSON.
QJsonObject ConfigJson(const ConfigExplanation& explanation, const std::string& backupsFolder);

}  // namespace ardvane::cli
