// Every call that goes up the order of folders, grouped by the folder that serves it. app/RouteTable.cpp fills them.
// Records of higher folders appear here as declarations only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/Route.h"
#include "common/SceneType.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace Proto {
struct stDesktopEffect;
struct stDiamondAwardS;
struct stLoginReward;
struct stNotiEnterMTTRoomS;
struct stNotiMTTSoonS;
}  // namespace Proto

struct ExChangeItemInfo;
enum class enumGameRoomType : std::uint8_t;

struct Routes {
    struct App {
        /// Null for a type that has no scene.
        Route<engine::Ref<engine::Scene>(SceneType)> createScene{"app.createScene"};
    } app;

    struct Account {
        Route<void(std::string_view body)> showMaintenance{"account.showMaintenance"};
        /// Null unless the main menu exists.
        Route<engine::Node*()> mainMenu{"account.mainMenu"};
        /// On the running scene. The index is one less than the level.
        Route<void(std::uint32_t exp, int levelIndex, std::int32_t rewardChips)> showLevelUp{"account.showLevelUp"};
        // Panels that open on the running scene.
        Route<void()> openOwnProfile{"account.openOwnProfile"};
        Route<void(std::string_view platformId)> openProfile{"account.openProfile"};
        /// Of a player at the table, who may have no platform id.
        Route<void(std::string_view platformId, std::uint32_t charId, std::string_view name)> openSeatProfile{
            "account.openSeatProfile"};
        Route<void(int charId)> openWinnerProfile{"account.openWinnerProfile"};
        Route<void()> openHelp{"account.openHelp"};
        Route<void()> openAbout{"account.openAbout"};
        Route<void()> openCustomerService{"account.openCustomerService"};
        Route<void()> openNameChange{"account.openNameChange"};
        Route<void()> openPasswordChange{"account.openPasswordChange"};
        Route<void()> openRedeemCode{"account.openRedeemCode"};
        /// Gives the panel, a Popup.
        Route<engine::Node*(engine::Node* parent)> openPhoneBinding{"account.openPhoneBinding"};
        /// The platform photos of a user full screen, from the one of that index.
        Route<void(engine::Node* parent, std::string_view platformId, int index)> openPhotoViewer{
            "account.openPhotoViewer"};
    } account;

    struct Lobby {
        Route<void()> clearGameHallPlayData{"lobby.clearGameHallPlayData"};
        /// The room type that the main hall opens with.
        Route<void(enumGameRoomType type)> selectHallRoomType{"lobby.selectHallRoomType"};
        /// For the request of the dialog that creates a room.
        Route<void(std::uint32_t roomId)> setCreatedRoomId{"lobby.setCreatedRoomId"};
        /// The dialog that sets up the room of the room card in use, or a toast that there is none.
        Route<void(engine::Node* parent)> showCreatePasswordRoom{"lobby.showCreatePasswordRoom"};
    } lobby;

    struct Table {
        /// Puts the loading scene that has just been created into join mode.
        Route<void(float barSeconds)> join{"table.join"};
        /// Puts it into leave mode instead.
        Route<void(float barSeconds)> leave{"table.leave"};
        /// Whether the loading scene exists.
        Route<bool()> isLoading{"table.isLoading"};
        /// Whether it exists and is in join mode while the table is not on stage. Asked for every table message.
        Route<bool()> isJoining{"table.isJoining"};
        /// The server has answered. Does nothing without a loading scene.
        Route<void()> markLoadingReady{"table.markLoadingReady"};
        /// The loading scene waits this long after its bar is full.
        Route<void(float seconds)> prolongLoading{"table.prolongLoading"};
        /// The next leave of a table ends at the main menu.
        Route<void()> leaveToMainMenu{"table.leaveToMainMenu"};
        /// Null unless the table layer exists.
        Route<engine::Node*()> layer{"table.layer"};
        /// Writes the desk's picture to `path` over the next frames; `written` hears whether the file holds it.
        Route<void(const std::string& path, std::function<void(bool)> written)> saveDeskScreenshot{
            "table.saveDeskScreenshot"};
        /// Adds a line to the table's chat.
        Route<void(std::string_view platformId, std::string_view text)> addChatRecord{"table.addChatRecord"};
        Route<void(std::uint32_t seconds)> startBlindCountdown{"table.startBlindCountdown"};

        /// What the desk and its seats ask of the scene around them.
        Route<bool()> isNoticeListOpen{"table.isNoticeListOpen"};
        Route<bool()> isRaisePanelOpen{"table.isRaisePanelOpen"};
        Route<bool()> isMenuOpen{"table.isMenuOpen"};
        /// For a position of the desk.
        Route<void(int position)> showBuyIn{"table.showBuyIn"};
        Route<void(std::uint32_t dealerCharId)> showDealerCard{"table.showDealerCard"};
        Route<void(std::uint32_t charId, std::int64_t award)> showLuckEffect{"table.showLuckEffect"};
        Route<void(const Proto::stDesktopEffect& prop)> throwProp{"table.throwProp"};
        /// A node that plays once and removes itself; null for an unknown id.
        Route<engine::Ref<engine::Node>(int id)> createEmoticon{"table.createEmoticon"};

        /// The corner buttons.
        Route<void()> showChat{"table.showChat"};
        Route<void()> showEmoticons{"table.showEmoticons"};
        Route<void(bool held)> holdVoiceButton{"table.holdVoiceButton"};
        Route<void()> requestAddOn{"table.requestAddOn"};

        /// Nothing unless the recorder holds a finished recording.
        Route<std::optional<float>()> finishedRecordingSeconds{"table.finishedRecordingSeconds"};
        Route<bool()> isTutorialRunning{"table.isTutorialRunning"};
        Route<bool()> wasTutorialLeft{"table.wasTutorialLeft"};
        Route<bool()> wasTutorialCompleted{"table.wasTutorialCompleted"};
        Route<void()> setUpTutorialTable{"table.setUpTutorialTable"};
        Route<void()> stopTutorial{"table.stopTutorial"};
        Route<void()> showTutorialOffer{"table.showTutorialOffer"};
        /// Also clears the mark that the tutorial has just been completed.
        Route<void()> showTutorialEnd{"table.showTutorialEnd"};
        Route<void()> showTutorialHint{"table.showTutorialHint"};
        /// Clears the mark that the tutorial has just been left.
        Route<void()> forgetTutorialLeft{"table.forgetTutorialLeft"};
        /// Starts the tutorial, when the channel has one.
        Route<void()> startTutorial{"table.startTutorial"};
        /// The strip of interactive props on a profile, for the player of that id. Null while there is none.
        Route<engine::Ref<engine::Node>(std::uint32_t charId)> createPropStrip{"table.createPropStrip"};
        Route<void(engine::Node* strip, bool gray)> grayPropStrip{"table.grayPropStrip"};
        /// Throws of the strip close this profile. The profile goes by its node, and names the platform user whom it
        /// shows, if any, so that a player without a cached role can still be found at the table.
        Route<void(engine::Node* strip, engine::Node* profile, std::string_view platformId)> linkPropStrip{
            "table.linkPropStrip"};
    } table;

    struct Club {
        /// Each does nothing while its screen is closed. The first three are for the club hall.
        Route<void(std::string_view body)> showClubs{"club.showClubs"};
        Route<void(std::string_view body)> readLevels{"club.readLevels"};
        Route<void()> showOwnMembership{"club.showOwnMembership"};
        /// For the club page, with the club that the request named.
        Route<void(std::uint32_t clubId, std::string_view body)> showMembers{"club.showMembers"};
        Route<void(std::uint32_t clubId, std::string_view body)> showJoinRequests{"club.showJoinRequests"};
        Route<void()> closePage{"club.closePage"};
        /// For the dialog that creates a club.
        Route<void(std::string_view body)> showNameCheck{"club.showNameCheck"};
    } club;

    struct Tournament {
        Route<void(std::uint32_t matchId)> removeStartReminder{"tournament.removeStartReminder"};
        Route<void(const Proto::stNotiMTTSoonS& warning)> warnOfStart{"tournament.warnOfStart"};
        Route<void(const Proto::stNotiEnterMTTRoomS& notice)> showStartNotice{"tournament.showStartNotice"};
        Route<void(engine::Node* parent)> showSideBet{"tournament.showSideBet"};
        /// The past runs of a multi-table tournament and their prizes.
        Route<void(engine::Node* parent, int matchId)> openResults{"tournament.openResults"};
    } tournament;

    struct Activity {
        /// On the running scene.
        Route<void()> showBrokePanel{"activity.showBrokePanel"};
        /// Closes again when the text does not parse.
        Route<void(engine::Node* parent, std::string_view json)> showSignIn{"activity.showSignIn"};
        Route<void(engine::Node* parent, const Proto::stLoginReward& reward)> showLoginReward{
            "activity.showLoginReward"};
        Route<void(engine::Node* parent)> showJackpot{"activity.showJackpot"};
        Route<void()> openTasks{"activity.openTasks"};
        /// The window behind the main menu's relief icon.
        Route<void()> openBrokeRelief{"activity.openBrokeRelief"};
        /// The contact form of that kind, whose confirmation exchanges the item that is selected in the open shop.
        Route<void(engine::Node* parent, int formKind)> showExchangeContactForm{"activity.showExchangeContactForm"};
        /// The contact form of a prop, whose answer is posted as ContactEntered or ContactCancelled.
        Route<void(engine::Node* parent, int formKind, bool wish)> showPropContactForm{"activity.showPropContactForm"};
        /// The table's reward box, over the table layer.
        Route<void(engine::Node* parent)> openRewardBox{"activity.openRewardBox"};
        /// Starts the countdown of the reward box that is open over `parent` from that many seconds, its first step
        /// at once; false when none is open there.
        Route<bool(engine::Node* parent, int seconds, int index)> runRewardBoxTime{"activity.runRewardBoxTime"};
        /// Closes the reward box if it is open, and says whether it was.
        Route<bool()> closeRewardBox{"activity.closeRewardBox"};
    } activity;

    struct Social {
        /// Null unless it is open.
        Route<engine::Node*()> mailWindow{"social.mailWindow"};
        Route<void()> openMail{"social.openMail"};
        Route<engine::Ref<engine::Node>()> createReceivedGifts{"social.createReceivedGifts"};
        Route<void()> openRanking{"social.openRanking"};
        Route<void()> openAddFriends{"social.openAddFriends"};
        /// The notice tab of the message centre.
        Route<void()> openActivityNotices{"social.openActivityNotices"};
        /// Gives chips to a friend, when gifts are left today.
        Route<void(std::string_view platformId)> giveChips{"social.giveChips"};
    } social;

    struct Shop {
        Route<void(engine::Node* parent, bool flag, std::string_view source, int tab, bool exchangeGuide)> open{
            "shop.open"};
        Route<void(engine::Node* parent, const Proto::stDiamondAwardS& awards)> showDiamondAwards{
            "shop.showDiamondAwards"};
        Route<void()> openDragonBalls{"shop.openDragonBalls"};
        /// The horn: a line that every player of the game sees. Over `parent`.
        Route<void(engine::Node* parent)> openHorn{"shop.openHorn"};
        Route<void()> openInstructions{"shop.openInstructions"};
        Route<void(engine::Node* parent)> showPlatformVip{"shop.showPlatformVip"};
        Route<void(engine::Node* parent, const ExChangeItemInfo& item)> showPhoneCredit{"shop.showPhoneCredit"};
        /// The prop bag.
        Route<void(engine::Node* parent)> openBag{"shop.openBag"};
        /// The privileges of the noble ranks.
        Route<void(engine::Node* parent)> openNoblePanel{"shop.openNoblePanel"};
        /// The safe box.
        Route<void(engine::Node* parent)> openSafeBox{"shop.openSafeBox"};
        Route<void(engine::Node* parent, std::uint16_t propId)> showRichManCard{"shop.showRichManCard"};
        Route<void(engine::Node* parent, std::uint16_t propId)> showGiveBall{"shop.showGiveBall"};
        /// The question whether seven balls become one wish.
        Route<void(engine::Node* parent)> confirmCombineBalls{"shop.confirmCombineBalls"};
        /// What the seven balls are, for a player who holds fewer.
        Route<void(engine::Node* parent)> showDragonBallNotice{"shop.showDragonBallNotice"};
    } shop;

    struct Session {
        Route<void(bool withPlatform)> logOut{"session.logOut"};
        /// Reconnects or logs out. The reason is a SocketError.
        Route<void(int reason)> onSocketError{"session.onSocketError"};
    } session;

    struct Platform {
        Route<void()> moveTaskToBack{"platform.moveTaskToBack"};
        Route<void()> shake{"platform.shake"};
        /// Only the platform's own login knows who is online; a distribution channel does not.
        Route<bool()> reportsPresence{"platform.reportsPresence"};
        /// The city of the user who is logged in to the platform.
        Route<std::string()> ownCity{"platform.ownCity"};
    } platform;

    struct Ui {
        /// False when the sprite is not on stage or the file is no picture.
        Route<bool(engine::Node* sprite, const std::string& path, const std::string& mask)> showDownloadedPicture{
            "ui.showDownloadedPicture"};
        Route<void(std::string_view text)> toast{"ui.toast"};
        Route<void()> hideWaitIndicator{"ui.hideWaitIndicator"};
    } ui;

    struct State {
        Route<std::int32_t()> ownCharId{"state.ownCharId"};
    } state;

    struct Net {
        Route<void(const std::string& url)> requestAppConfig{"net.requestAppConfig"};
    } net;
};

Routes& routes();
