#include <QString>

#include "window/form1.h"
