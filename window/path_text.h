#pragma once

#include <QString>
#include <string>

namespace ardvane {

// File names and paths are bytes; the window shows and takes them in the locale's file-name
// encoding, which gives every byte back unchanged.
QString PathText(const std::string& bytes);
std::string PathBytes(const QString& text);

}  // namespace ardvane
