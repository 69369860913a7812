/*
 * Hands club answers and changes to the club windows through the static INSTANCE of each. An
 * answer may come when its window is not there, so the routes test INSTANCE at each call and drop
 * what has no window to go to.
 */
#include "app/ScreenTable.h"
#include "app/routes/FolderRoutes.h"
#include "club/hall/ClubCreate.h"
#include "club/hall/ClubMain.h"
#include "club/page/ClubAllocation.h"
#include "club/page/ClubInfo.h"
#include "common/Routes.h"

void fillClubRoutes() {
    auto& club = routes().club;
    club.showClubs = [](std::string_view body) {
        if (ClubMain::INSTANCE) ClubMain::INSTANCE->handleClubItems(body);
    };
    club.readLevels = [](std::string_view body) {
        // The parser is static and needs no window itself; the test means that levels arriving
        // without the hall are not read.
        if (ClubMain::INSTANCE) ClubMain::parseClubConfig(body);
    };
    club.showOwnMembership = [] {
        if (ClubMain::INSTANCE) ClubMain::INSTANCE->ChangeMyClubInfo();
    };
    // The club's id travels with the body, which tells the page which club the list belongs to.
    club.showMembers = [](std::uint32_t clubId, std::string_view body) {
        if (ClubInfo::INSTANCE) ClubInfo::INSTANCE->handleClubMembers(clubId, body);
    };
    club.showJoinRequests = [](std::uint32_t clubId, std::string_view body) {
        if (ClubInfo::INSTANCE) ClubInfo::INSTANCE->handleClubCare(clubId, body);
    };
    club.closePage = [] {
        if (ClubInfo::INSTANCE) ClubInfo::INSTANCE->closeClub();
    };
    club.showNameCheck = [](std::string_view body) {
        if (ClubCreate::INSTANCE) ClubCreate::INSTANCE->handleCheckClubName(body);
    };
    ScreenTable::shared().add("ClubAllocation", [] { engine::make<ClubAllocation>()->open(); });
}
