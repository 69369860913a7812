/*
 * Registers with the HTTP client what happens to the answer of each request tag. Three tables sort
 * the answers by what their handler needs: an event posted with the body, one reader given the
 * body, or a handler given the whole answer. A fourth table turns failures, by their status code,
 * into events or a toast. A single installer walks all four, so a new tag needs only a row in the
 * fitting table.
 */
#include "app/WebAnswerTable.h"

#include "club/ClubRecords.h"

#include "common/Routes.h"
#include "common/events/EventManager.h"
#include "platform/channel/ChannelManager.h"
#include "session/Notices.h"
#include "session/WebAnswers.h"
#include "state/DataManager.h"
#include "state/rooms/TableDataManager.h"

namespace {

using namespace handlers;
using namespace HttpTag;

/// The body is posted as it is.
constexpr std::pair<std::string_view, Event> kPosted[] = {
    {kActivity, Event::ActivityConfigDownloaded},
    {kMatchSng, Event::SngConfigDownloaded},
    {kMatchMtt, Event::MttConfigDownloaded},
    {kApp, Event::AppConfigDownloaded},
    {kAchievement, Event::AchievementConfigDownloaded},
    {kExchange, Event::ExchangeConfigDownloaded},
    {kMttRewards, Event::MatchRewardsDownloaded},
    {kPropConfig, Event::PropConfigDownloaded},
    {kNobleInfo, Event::NobleInfoDownloaded},
    {kPwdRoomConfig, Event::PasswordRoomConfigDownloaded},
    {kLuckPool, Event::JackpotConfigDownloaded},
    {kMaster, Event::MasterLevelsDownloaded},
    {kTableMaster, Event::TableMasterLevelsDownloaded},
    {kPassword, Event::PasswordChangeAnswered},
    {kTableTiger, Event::SlotMachineConfigDownloaded},
    {kWinRank, Event::WinRanking},
    {kWinRankPlayer, Event::WinRankingPlayer},
};

using Body = std::string_view;

/// The body goes to its one reader.
constexpr std::pair<std::string_view, void (*)(Body)> kHandedOver[] = {
    {kChannelInfo, [](Body body) { ChannelManager::getIntance()->handleChannelInfo(body); }},
    {kChannelConfig, [](Body body) { ChannelManager::getIntance()->parseConfig(body); }},
    {kGetOrderId, [](Body body) { ChannelManager::getIntance()->getOrderIdSuccess(body); }},
    {kTableConfig, [](Body body) { TableDataManager::getIntance()->hasRequest(body); }},
    {kVipConfig, [](Body body) { clientState().pushVipData(body); }},
    {kMaintenance, [](Body body) { routes().account.showMaintenance(body); }},
    {kClubItems, [](Body body) { routes().club.showClubs(body); }},
    {kClubName, [](Body body) { routes().club.showNameCheck(body); }},
    {kClubConfig, [](Body body) { routes().club.readLevels(body); }},
    {kRegister, [](Body) {}},
    {kChangePassword, [](Body) {}},
};

// These handlers get the whole answer because some need more than the body. The member list and
// the join requests, for example, take the club's id from the address that was asked. The voice
// download posts a pointer to the answer, which is only borrowed from the HTTP client, not a copy.
constexpr std::pair<std::string_view, void (*)(const HttpAnswer&)> kRead[] = {
    {kLogin, HandleLoginCommand},
    {kGetConfirm, HandleRequestGetConfirm},
    {kCheckSession, HandleRequestGetCheckSessionData},
    {kKzoId, HandleRequestKzoId},
    {kBindPhone, HandleRequestBinding},
    {kBindPhoneGetConfirm, HandleRequestBindingGetconform},
    {kGetDeskHead, HandleRequestGetHeadIcon},
    {kChangeInfo, HandleRequestChangedHeadIcon},
    {kGetRankInfo, HandleRequestGetRankInfo},
    {kMail, HandleMailBody},
    {kVoiceUpload, HandleSoundMeterCommand},
    {kClubMembers,
     [](const HttpAnswer& answer) { routes().club.showMembers(clubs::clubOfAddress(answer.url), answer.body()); }},
    {kClubCare,
     [](const HttpAnswer& answer) { routes().club.showJoinRequests(clubs::clubOfAddress(answer.url), answer.body()); }},
    {kVoiceDownload, [](const HttpAnswer& answer) { postEvent(Event::VoiceMessageDownloaded, &answer); }},
};

/// The failures that the player hears of; any other is only logged.
constexpr std::pair<std::string_view, void (*)(long)> kFailures[] = {
    {kLogin, [](long status) { postEvent(Event::HttpLoginFailed, status); }},
    // The code goes by the login script, and the screen that waits for it waits for a login's failure.
    {kGetConfirm, [](long status) { postEvent(Event::HttpLoginFailed, status); }},
    {kVoiceDownload, [](long status) { showToast(fmt::format("语音获取失败，错误码{}", status)); }},
    {kMail, [](long) { postEvent(Event::MailBodyFailed); }},
};

}  // namespace

// Each tag stands in just one of the three answer tables, so the order of the loops does not
// matter. A tag may also stand in the failure table, as kLogin, kGetConfirm, kMail and
// kVoiceDownload do. The club and account rows look up their route when an answer comes, not here.
void installWebAnswerHandlers() {
    auto* http = CHttpHandle::shareHttpHandle();
    for (const auto& [tag, event] : kPosted) {
        // The event is copied into the closure, so the stored handler depends on nothing from this
        // loop.
        http->onAnswer(tag, [id = event](const HttpAnswer& answer) { postEvent(id, answer.body()); });
    }
    // Wraps each body reader in a handler that takes a whole answer. The readers of kRegister and
    // kChangePassword are empty on purpose of the table's form: the tag has a handler, which
    // ignores the body.
    for (const auto& [tag, reader] : kHandedOver) {
        http->onAnswer(tag, [read = reader](const HttpAnswer& answer) { read(answer.body()); });
    }
    for (const auto& [tag, handler] : kRead) http->onAnswer(tag, handler);
    for (const auto& [tag, handler] : kFailures) http->onError(tag, handler);
}
