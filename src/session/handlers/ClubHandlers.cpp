/*
 * Answers club messages from the server by fetching fresh lists over HTTP, updating the stored
 * membership or closing the club page. Each handler checks the club switch before it touches
 * anything.
 */
#include "session/handlers/ClubHandlers.h"

#include "common/Routes.h"
#include "common/config/AppConfig.h"
#include "common/config/ServerUrls.h"
#include "net/CHttpHandle.h"
#include "state/DataManager.h"

namespace handlers {
namespace {

void fetch(std::string_view script, std::string_view tag) {
    CHttpHandle::shareHttpHandle()->sendPostData(getConfigUrl().append(script), tag, "123");
}

}  // namespace

void onClubFresh(const Proto::stClubRefresh& refresh) {
    using enum Proto::stClubRefresh::Flag;
    if (!AppConfig::getInstance()->isOn(AppSwitch::Club)) return;
    // The unary plus hands fmt a plain value instead of a reference to the message's field; club
    // 42 gives "?clubid=42".
    const auto query = fmt::format("?clubid={}", +refresh.clubID);
    // The flags are independent bits: a message with Clubs and Members set starts two fetches.
    if (refresh.flags & Clubs) fetch("clubinfo.php", HttpTag::kClubItems);
    if (refresh.flags & Members) fetch("clubmembinfo.php" + query, HttpTag::kClubMembers);
    if (refresh.flags & JoinRequests) fetch("clubreqinfo.php" + query, HttpTag::kClubCare);
    if (refresh.flags & ClosePage) routes().club.closePage();
}

void onClubMembers(const Proto::stMyClubMemeberS& membership) {
    if (!AppConfig::getInstance()->isOn(AppSwitch::Club)) return;
    clientState().setMyClubInfo(membership);
    routes().club.showOwnMembership();
}

}  // namespace handlers
