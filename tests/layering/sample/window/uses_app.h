#include "app/instance_marker.h"
