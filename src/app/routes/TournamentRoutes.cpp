/*
 * Fills the tournament routes, so that notices, side bets and results can be opened without
 * including their headers. Start warnings and their removal go to one shared GameSystemMttSoon,
 * while the other screens are opened through their show functions. Two standings rows are also
 * entered in ScreenTable by name, each built and added to the running scene when its entry is
 * called.
 */
#include "app/ScreenTable.h"
#include "app/routes/FolderRoutes.h"
#include "common/Routes.h"
#include "engine/scene/Director.h"
#include "tournament/notices/GameSystemMttSoon.h"
#include "tournament/notices/GameSystemMttStartNotice.h"
#include "tournament/results/GameSystemMttReslut.h"
#include "tournament/sidebet/GameSystemCaiShouPai.h"
#include "tournament/standings/GameSystemSituationRows.h"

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
        // Must reach the same instance that startTip was called on, since the reminder is found
        // there by its match id.
        GameSystemMttSoon::getInstance()->removeStart(matchId);
    };
    tournament.showSideBet = GameSystemCaiShouPai::show;
    tournament.openResults = GameSystemMttReslut::show;
    // Rows that the standings window does not list.
    ScreenTable::shared().add("GameSystemSituationItem",
                              [] { engine::runningScene()->addChild(engine::make<GameSystemSituationItem>()); });
    ScreenTable::shared().add("GameSystemSituationItemSituation", [] {
        const auto row = engine::make<GameSystemSituationItemSituation>();
        // Centres the row by its lower left corner: in a window 1000 wide, a row 400 wide starts
        // at 500 - 200 = 300.
        row->setPosition(engine::windowSize().center() - row->size().center());
        engine::runningScene()->addChild(row);
    });
}
