#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"

/// Its screens fill their routes here as they are built; until then each route logs its name.
void fillTournamentRoutes() {}
