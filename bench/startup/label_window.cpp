// The plain window the program's start-up is measured against: the same size and font, one
// label, shown and activated the way the program shows its window.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(403, 439);
    QFont font(u"DejaVu Sans"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    window.setFont(font);
    QLabel label(u"Ardvane - a savegame editor"_s, &window);
    label.setGeometry(70, 6, 265, 19);
    label.setAlignment(Qt::AlignCenter);
    window.show();
    window.activateWindow();
    return application.exec();
}
