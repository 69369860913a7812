#include "session/handlers/SocialHandlers.h"

#include "common/config/AppConfig.h"
#include "common/config/SaveDataManger.h"
#include "common/events/EventManager.h"
#include "common/text/Encoding.h"
#include "platform/vorn/CVornGenerate.h"
#include "session/Notices.h"
#include "state/DataManager.h"
#include "state/features/BBSDataManager.h"

namespace handlers {

void OnNoticHandle(const Proto::ListView<Proto::stSystemBBSListS>& notices) {
    if (!AppConfig::getInstance()->isOn(AppSwitch::Notify)) return;
    BBSDataManager::shareBBSDataManager()->GetData(notices);
    clientState().setnoticeShow(false);
    postEvent(Event::NoticeArrived);
}

void onSysChat(const Proto::ListView<Proto::stSysChat>& line) {
    showToast(line.text());
}

void onSysChatSave(const Proto::ListView<Proto::stSysChatSave>& line) {
    const auto text = Utilities::eitherToUTF8(line.text());
    showToast(text);
    SaveDataManger::sharedSaveDataManger()->saveSystemMsg(text);
}

void onMainMenuChat(const Proto::ListView<Proto::stMainMenuChat>& line) {
    postEvent(Event::BroadcastLine, Utilities::eitherToUTF8(line.text()));
}

void onAnnounceChat(const Proto::ListView<Proto::stAnnounceChat>& line) {
    postEvent(Event::AnnouncementLine, Utilities::eitherToUTF8(line.text()));
}

void onGetGivenListData(const Proto::ListView<Proto::stGivenList>& gifts) {
    clientState().receivedGifts.assign(gifts.begin(), gifts.end());
    clientState().newGiftCount = gifts->newCount;
    postEvent(Event::ReceivedGifts, &gifts);
}

void onRespAddFriendS(const Proto::ListView<Proto::stAddFriendResult>& answer) {
    if (!answer->isCross) CVornGenerate::sharedVornGenerate()->onRequestAddFriend(answer->account.view());
    showToast(answer.text());
}

}  // namespace handlers
