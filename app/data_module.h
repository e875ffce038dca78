#pragma once

#include <QObject>
#include <QString>

namespace ardvane {

// One of the program's two modules, DataModule1 and DataModule2, made after the main window.
// They hold nothing and do nothing.
class DataModule : public QObject {
  public:
    explicit DataModule(const QString& name) { setObjectName(name); }
};

}  // namespace ardvane
