#include "window/message_box_text.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ardvane {

namespace {

constexpr QChar kZeroWidthSpace{0x200B};

QString LineBreaksFromCarriageReturns(const QString& text) {
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\n"_s);
    shown.replace(u'\r', u'\n');
    return shown;
}

// A zero-width space after every character lets the layout break the piece anywhere.
void AppendBreakableAnywhere(QString& result, QStringView piece) {
    for (QChar c : piece) {
        result += c;
        if (!c.isHighSurrogate()) {
            result += kZeroWidthSpace;
        }
    }
}

// Every piece between two line break chances that is wider than `room` becomes breakable
// anywhere; other pieces keep their natural breaks.
QString BreakableWords(const QString& text, const QFontMetricsF& metrics, qreal room) {
    QString result;
    QTextBoundaryFinder chances(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = chances.toNextBoundary();
        if (end < 0) {
            end = text.size();
        }
        const QStringView piece = QStringView(text).sliced(start, end - start);
        if (metrics.horizontalAdvance(piece.toString()) <= room) {
            result += piece;
        } else {
            AppendBreakableAnywhere(result, piece);
        }
        start = end;
    }
    return result;
}

qreal WidestLine(const QString& text, const QFontMetricsF& metrics) {
    qreal widest = 0;
    for (const QString& line : text.split(u'\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

}  // namespace

// Qt wraps a box's text at its own width (at most 500 pixels), so the text label gets the
// width of the widest line, or half the screen when that is less.
void SetMessageText(QMessageBox& box, const QString& text) {
    const QString shown = LineBreaksFromCarriageReturns(text);
    auto* label = box.findChild<QLabel*>(u"qt_msgbox_label"_s);
    if (!label) {
        box.setText(shown);
        return;
    }
    const QFontMetricsF metrics(label->font());
    const QMargins margins = label->contentsMargins();
    const int halfScreen = box.screen()->geometry().width() / 2;
    const int wanted =
        int(std::ceil(WidestLine(shown, metrics))) + margins.left() + margins.right() + 1;
    box.setText(BreakableWords(shown, metrics, halfScreen - margins.left() - margins.right()));
    label->setWordWrap(wanted > halfScreen);
    label->setFixedWidth(std::min(wanted, halfScreen));
}

}  // namespace ardvane
