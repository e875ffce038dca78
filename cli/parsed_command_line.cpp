/*
 * Maps command-line bytes to a QString and back as one Latin-1 character per byte, so no byte is
 * lost.
 */
#include "cli/parsed_command_line.h"

namespace ardvane {

QString ArgumentText(const std::string& bytes) {
    return QString::fromLatin1(bytes);
}

std::string ArgumentBytes(const QString& text) {
    return text.toLatin1().toStdString();
}

}  // namespace ardvane
