#include "app/RouteTable.h"

#include "common/Routes.h"
#include "state/DataManager.h"

void fillRoutes() {
    routes().state.ownCharId = [] { return static_cast<std::int32_t>(clientState().role().charID); };
}
