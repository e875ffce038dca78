#include <QGuiApplication>
#include <cstdio>

#include "app/display_platform.h"

// Makes the program's platform choice, starts Qt's GUI as the program does, and prints the name of
// the platform Qt picked: the platform tests run it in processes of their own.
int main(int argc, char* argv[]) {
    ardvane::ChooseDisplayPlatform();
    const QGuiApplication application(argc, argv);
    std::printf("%s\n", qPrintable(QGuiApplication::platformName()));
    return 0;
}
