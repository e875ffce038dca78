/*
 * Converts paths between raw bytes and window text through QFile's locale file-name encoding.
 */
#include "window/path_text.h"

#include <QByteArray>
#include <QFile>

namespace ardvane {

QString PathText(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

std::string PathBytes(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

}  // namespace ardvane
