#include "window/cp437.h"
