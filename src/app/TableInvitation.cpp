/*
 * Turns a table invitation into a two-button dialog that closes by itself, and an acceptance into
 * a request to enter the room. The text is put together from localized pieces, the inviter's
 * nickname, the room type and the blinds.
 */
#include "app/TableInvitation.h"

#include "common/Routes.h"
#include "common/SceneManager.h"
#include "common/text/Localization.h"
#include "common/text/Money.h"
#include "platform/vorn/CVornGenerate.h"
#include "session/OnlineEventManager.h"
#include "state/DataManager.h"
#include "ui/dialogs/TwoBtnDialog.h"

namespace {

constexpr float kSecondsToAnswer = 30;
constexpr int kBlindDigits = 4;

std::string describe(const Proto::stInvitation& invitation) {
    const auto text = Localization::localizationString;
    // An inviter whose data is not at hand yields null; the nickname is then left blank and the
    // invitation still shows.
    const auto* inviter = CVornGenerate::sharedVornGenerate()->GetVornUserData(invitation.inviter.view());
    // Only the big blind comes with the message, and the small one is taken as half of it: 200 is
    // shown as 100/200.
    return fmt::format("{}{}{}{}{} 盲注： {}/{}{}", text("inviteBegin"), inviter ? inviter->nickname : "",
                       text("inviteEnd"), text("inviteText"),
                       Utilities::getRoomTypeText(static_cast<int>(invitation.roomType)),
                       Utilities::GetMoneyString(invitation.bigBlind / 2, kBlindDigits),
                       Utilities::GetMoneyString(invitation.bigBlind, kBlindDigits), text("inviteText2"));
}

void OnInviteAgreeJoinGame(const Proto::stInvitation& invitation) {
    OnlineEventManager::onRequestEnterRoom(invitation.address.str(), invitation.port, invitation.roomID,
                                           CRoomListData::GetClientRoomType(invitation.roomType));
    // The request above carries no seat, so the offered one is kept in the shared game data.
    clientState().getGameData()->pendingSeatID = invitation.seatID;
    routes().table.leaveToMainMenu();
}

}  // namespace

void showTableInvitation(const Proto::stInvitation& invitation) {
    if (currentScene() == SceneType::Table) return;
    // The invitation is captured by value, because the answer comes after this function has
    // returned and the caller's object may be gone by then.
    const auto dialog = TwoBtnDialog::create(nullptr, [invitation](auto) { OnInviteAgreeJoinGame(invitation); }, {});
    dialog->setDesc(describe(invitation));
    dialog->setLeftBtnTitle(Localization::localizationString("inviteAgree"));
    dialog->setRightBtnTitle(Localization::localizationString("inviteRefuse"));
    dialog->setMainButton(TwoBtnDialog::Side::Left);
    dialog->setDelayAutoClose(kSecondsToAnswer);
}
