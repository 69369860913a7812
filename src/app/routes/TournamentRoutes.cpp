#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"
#include "tournament/sidebet/GameSystemCaiShouPai.h"

/// Its screens fill their routes here as they are built; until then each route logs its name.
void fillTournamentRoutes() {
    routes().tournament.showSideBet = GameSystemCaiShouPai::show;
}
