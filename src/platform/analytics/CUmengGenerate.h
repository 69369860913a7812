// The analytics events of the game, one operation each. Nothing comes back.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/analytics/CUmengMiddleward.h"

// Gives each analytics event of the game a method, so that callers need not know event names or
// parameter keys. Events without parameters are sent inline; the others build their key and value
// pairs in the source file, and both kinds end in the inherited onEvent(). Private inheritance
// hides that general call from users of this class, while the using declaration lets
// onGameLoginLoaded() through. The shared object holds no state of its own, so the methods depend
// on no order of calls.
class CUmengGenerate : private CUmengMiddleward {
public:
    static CUmengGenerate* sharedUmengGenerate();

    using CUmengMiddleward::onGameLoginLoaded;

    void onEventRequestLogin() { onEvent("RequestLogin"); }
    void onEventRequestGuestLogin() { onEvent("RequestGuestLogin"); }
    void onEventLoginSuccess() { onEvent("LoginSuccess"); }
    // The string, not the method name, identifies the event in the statistics: this one is counted
    // as LogoutGame. Renaming a method changes nothing there, while editing its string starts a
    // separate count.
    void onEventLogoutSuccess() { onEvent("LogoutGame"); }
    void onEventRequestQuickStart() { onEvent("RequestQuickStart"); }
    void onEventQuickChangeRoom() { onEvent("QuickChangeRoom"); }
    void onEventInviteForGame() { onEvent("InviteUserForGame"); }
    void onEventClickLuckyPool() { onEvent("ClickLuckyPool"); }
    void onEventBuyLuckyPool() { onEvent("BuyLuckyPool"); }
    void onEventOpenTimerBoxDlg() { onEvent("OpenTimerBox"); }
    void onEventOpenAddFriendDlg() { onEvent("OpenAddFriendDlg"); }
    void onEventOpenExchange() { onEvent("OpenExchange"); }
    void onEventOpenMainUserInfo() { onEvent("OpenMainUserInfo"); }
    void onEventNewbieGuideDone() { onEvent("NewbieGuideDone"); }
    void onEventNewbieGuideSkip() { onEvent("NewbieGuideSkip"); }
    void onEventCheckMasterScore() { onEvent("CheckMasterScore"); }
    void onEventReviewStage() { onEvent("ReviewStage"); }
    void onEventCheckChatMsg() { onEvent("CheckChatMsg"); }
    void onEventCheckMail() { onEvent("CheckMail"); }
    void onEventOpenRank() { onEvent("OpenRank"); }
    void onEventOpenBag() { onEvent("OpenBag"); }
    void onEventOpenService() { onEvent("OpenService"); }
    void onEventOpenMainMenu() { onEvent("OpenMainMenu"); }
    void onEvenStartGameFull() { onEvent("StartGameFull"); }
    void onEventActivityMatch() { onEvent("ActivityMatch"); }
    void onEventHuntDragon() { onEvent("HuntDragon"); }
    // The three levels are events of their own, whereas onEventRequestJoinGame() puts the room
    // type into a parameter.
    void onEventStartGameJunior() { onEvent("StartGameJunior"); }
    void onEventStartGameMiddle() { onEvent("StartGameMiddle"); }
    void onEventStartGameMaster() { onEvent("StartGameMaster"); }
    void onEventRequestAddVornFriend() { onEvent("RequestAddVornFriend"); }
    void onEventRequestInvateVornFriend() { onEvent("RequestInvateVornFriend"); }
    void onEventSavePhoto() { onEvent("SavePhoto"); }
    void onEventOpenTieBa() { onEvent("OpenTieBa"); }
    void onEventOpenFeedBackDlg() { onEvent("OpenFeedBackDlg"); }
    // Neither payment result carries a product; onEventClickPay() is the event that names it.
    void onEventPayFail() { onEvent("PayFail"); }
    void onEventPaySuccess() { onEvent("PaySuccess"); }

    void onEventClickPay(std::string_view product);
    /// `parent` names the screen that opens it; without a name nothing is sent.
    void onEventOpenPay(std::string_view parent);
    // Follows the same rule as onEventOpenPay(): an empty parent sends nothing.
    void onEventOpenActivityDlg(std::string_view parent);
    void onEventShareToUser(std::string_view message);
    void onEventShareToSheet(std::string_view message);
    void onEventRequestRankData(std::string_view rankType, std::string_view listType);
    void onEventRequestJoinGame(int roomType);
    void onEventJoinGameSuccess(int roomType, int playerMax, std::int64_t bigBlind);
    void onEventLoginServerError(int code);
    void onEventLoginHttpServerError(int code);
    void onEventLoginVornError(std::string_view message);
};
