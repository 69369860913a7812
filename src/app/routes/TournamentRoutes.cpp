#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"
#include "tournament/notices/GameSystemMttSoon.h"
#include "tournament/notices/GameSystemMttStartNotice.h"
#include "tournament/results/GameSystemMttReslut.h"
#include "tournament/sidebet/GameSystemCaiShouPai.h"

/// Its screens fill their routes here as they are built; until then each route logs its name.
void fillTournamentRoutes() {
    auto& tournament = routes().tournament;
    tournament.warnOfStart = [](const Proto::stNotiMTTSoonS& warning) {
        GameSystemMttSoon::getInstance()->startTip(warning);
    };
    tournament.showStartNotice = [](const Proto::stNotiEnterMTTRoomS& notice) {
        GameSystemMttStartNotice::show(notice);
    };
    tournament.removeStartReminder = [](std::uint32_t matchId) {
        GameSystemMttSoon::getInstance()->removeStart(matchId);
    };
    tournament.showSideBet = GameSystemCaiShouPai::show;
    tournament.openResults = GameSystemMttReslut::show;
}
