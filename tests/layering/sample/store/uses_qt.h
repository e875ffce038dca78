#include <QString>

#include "cli/arguments.h"
#include "window/form1.h"
