#include "app/RouteTable.h"

#include "common/Routes.h"

void fillRoutes() {}
