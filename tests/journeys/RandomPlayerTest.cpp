// A player who knows no screen taps, drags, types and presses the back key while the network misbehaves, once in a
// build of each channel that alone leads to some screen. VEZIV_RANDOM_MINUTES sets how much game time he plays, and
// VEZIV_RANDOM_SEED what he does. At the end he lists the screens that he never opened; in two hours or more he must
// have opened all but those that only `open` shows and those that no build of his channel leads to, in his play or in
// a spell of it in one of those.

#include <limits>
#include <random>
#include <ranges>

#include "app/ScreenTable.h"
#include "club/hall/ClubItem.h"
#include "club/hall/ClubMain.h"
#include "club/page/ClubInfo.h"
#include "club/tabs/ClubCareCell.h"
#include "common/SceneManager.h"
#include "common/config/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/host/Keyboard.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/TextField.h"
#include "net/ServerLinks.h"
#include "platform/channel/ChannelManager.h"
#include "platform/channel/ChannelScreens.h"
#include "platform/channel/PayInfo.h"
#include "proto/Role.h"
#include "proto/RoomEntry.h"
#include "proto/RoomType.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "support/ScreensOpened.h"
#include "table/dealer/CMainChargeInfoLayer.h"
#include "table/desk/DesktopLayer.h"
#include "table/menu/CGameMenuLayer.h"
#include "table/tutorial/GuideLayer.h"
#include "ui/base/Popup.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/dialogs/QxDialog.h"
#include "ui/dialogs/TwoBtnDialog.h"

using namespace engine;
using standin::DealerRooms;

namespace {

constexpr double kRoundSeconds = 90;
/// Longer than a spell of trouble and the time-outs that it sets off.
constexpr double kLongestWaitSeconds = 90;
/// Of a spell of the wait indicator, after which a run says where it began and ended.
constexpr double kLongWaitSeconds = 30;
constexpr double kLongestWayHomeSeconds = 900;
/// Longer than a match of the stand-ins takes, with a bust every 25 seconds.
constexpr double kLongestMatchSeconds = 1200;
constexpr std::string_view kNoWayHome = "there is no way to the main menu";
/// Of game time, in which he must open every screen that something other than `open NAME` opens.
constexpr int kMinutesToFindEveryScreen = 120;
/// Of play in each screen that only `open` shows, for each minute of the run: a minute in a run of two hours.
constexpr double kSpellInOpenedPerMinute = 0.5;
/// Of the control that the tutorial points out, against at most 1 for each of the others.
constexpr double kWeightOfPointedOut = 20;
/// Of a text that a form takes, a phone number or an address, against at most 1 for each of the others.
constexpr double kWeightOfValidText = 10;
/// Of a control that opens a field that he has not typed into on the screen on show, against 1.
constexpr double kWeightOfEmptyField = 5;
/// The buttons that act on the row selected in a list beside them: a club's gifts, its assets and its members.
constexpr std::string_view kActOnSelectedRow[]{"onCLinkRankBtn1", "onELinkBtn1", "onDLinkBtn1", "onDLinkBtn2",
                                               "onDLinkBtn3"};
/// Of a row of a list beside such buttons while he has selected none in it, against at most 1 for each other
/// control; the buttons weigh as little until he has selected one.
constexpr double kWeightOfRowToSelect = 5;
constexpr double kWeightOfActingOnNoRow = 0.2;
/// Acts in which, when a list on show has a row that he has never had in view, he rather drags it toward that row.
constexpr int kActsToScrollToUnseen = 6;
/// Of those, the acts in which he drags a list toward a row out of view that holds a button that he has never pressed.
constexpr int kActsToScrollToButton = 3;
/// Of a button out of view in a list's row that draws him so, against 1, for him to drag the list toward it.
constexpr double kCuriosityToScrollTo = 2;
/// After he is found at a cash table, when a match that he has signed up for starts.
constexpr std::int64_t kMatchStartsAtTableSeconds = 5;
/// Of the cash tables that he sits at signed up for no match, those at which a sign-up that he made elsewhere comes.
constexpr int kCashTablesForASignUp = 5;
/// Of the blood room at each blind: with all but one taken, more are seated there than in any other room of its blind
/// that he may join.
constexpr int kBloodRoomSeats = 9;
/// What giving a dragon ball away asks of his chips, and the weight of its give while he has fewer, against 1.
constexpr std::int64_t kChipsToGiveABall = 100'000;
constexpr double kWeightOfGiveShort = 0.1;
/// Of a dragon ball's give that he has never pressed, with chips enough to give it, against its weight else.
constexpr double kWeightOfUntriedGive = 3;
/// The tag of a blood room in a hall and the lock of a room with a password, and the weight of a room that shows one
/// against at most 1 for each other control: among the many rooms of a hall, he sat at no blood room in one run of
/// eight, so that its rules never opened, and asked for a password once a run or not at all.
constexpr std::string_view kRareRoomTags[]{"geneal4_bloodIcon.png", "lock_icon1.png"};
constexpr double kWeightOfRareRoom = 5;
/// The lock alone, which asks for a room's password.
constexpr std::string_view kLockTag[]{"lock_icon1.png"};
/// The blood room's tag alone, and the weight of such a room and of its rules' button while the rules have never
/// opened, against their weight else.
constexpr std::string_view kBloodTag[]{"geneal4_bloodIcon.png"};
constexpr double kWeightOfUnseenBloodRules = 3;
/// Of the locked room that a regular keeps: no text that he types, and none that the log would show of its own. The
/// server tells it to the client, which compares it with what the player types, in a field of three bytes, and the
/// forms take three digits: a longer one would reach the client cut short, where the log check could not find it.
constexpr std::string_view kLockedRoomPassword = "047";
static_assert(kLockedRoomPassword.size() == sizeof(Proto::RoomPassword) &&
              kLockedRoomPassword.find_first_not_of("0123456789") == std::string_view::npos);
/// Of another club's card in the club hall while he is in a club, against 1 for each other control.
constexpr double kWeightOfAnotherClub = 0.2;
/// Of the live dealer's figure until he has touched it once, against its weight after.
constexpr double kWeightOfUntouchedDealer = 5;
/// Of a gift to the live dealer once he has sent it, against her other controls: the least costs him 990,000 chips.
constexpr double kWeightOfGiftSent = 0.1;
/// After a press, in which a screen that comes into view is taken for what the press brought.
constexpr double kSecondsToLeadOn = 1.5;
/// Of a control that brought a screen that he has never opened again, against 1 for one that brought none; the
/// more often he has opened it, the nearer to 1.
constexpr double kWeightOfRareScreen = 5;
/// A button that he has never pressed, against 1/2 for one pressed once.
constexpr double kWeightOfNewButton = 3;
/// How much less he types a text into a field each time that it did not show after he typed it there.
constexpr double kLessForRefused = 4;
/// Rounds in which, besides the world's other changes, his next login brings what only a login brings.
constexpr int kRoundsForALoginChange = 8;
/// Rounds in which, besides the world's other changes, the platform offers a new version; and as many in which he
/// comes back with his last relief of the day.
constexpr int kRoundsForAnotherOffer = 16;
/// Of the text that a field's caption asks for, against at most 1 for each of the others.
constexpr double kWeightOfSuitedText = 40;
/// After the round's changes, when the platform may offer a new version.
constexpr double kSecondsToOfferAVersion = 10;
/// Rounds in which, besides the world's other changes, he gains a level at the tables.
constexpr int kRoundsForALevel = 4;
/// Rounds in which, besides the world's other changes, his clubs change.
constexpr int kRoundsForAClubChange = 4;
/// Rounds on end in a club after which his club may part with him, and rounds in which it then does.
constexpr int kRoundsInAClubBeforeParting = 8;
constexpr int kRoundsForAParting = 4;
/// Rounds that he spends in no club, once his club has parted with him, before another takes him.
constexpr int kRoundsOutOfClubs = 3;
/// Time for the join requests' list to come after its tab is pressed: the web stand-in answers within a frame or two.
constexpr double kSecondsForTheRequestsList = 1;
/// Times that he is to meet each of the confirmations of a head's work on his club's page, its assets' allotment and
/// a join request's acceptance, in a run.
constexpr int kClubTipsWanted = 3;
/// The controls of the page of the club that he heads that lead to its confirmations: the tabs of its join requests,
/// its assets and its contributions, the allotment, a request's acceptance and the contribution.
constexpr std::string_view kWorkOfAHead[]{"/onShengheBtn", "/onZicanManageBtn", "/onGongxianBtn",
                                          "/onELinkBtn1",  "/onAgree",          "/onCLinkRankBtn1"};
/// After a touch of the live dealer's figure, in which her card comes: the game asks for what it shows at once.
constexpr double kSecondsForTheDealersCard = 1;
/// Join requests waiting at once at a busy club.
constexpr std::size_t kRequestsAtABusyClub = 3;
/// Of master score, in a round in four: enough for the exchange's phone credit and trophy.
constexpr std::uint32_t kMasterScoreWon = 25'000;
/// Of master score, as the exchange lists the phone credit.
constexpr std::uint32_t kPhoneCreditPrice = 5'000;
/// Times that he is to meet the rebuy offer of a multi-table match in a run.
constexpr int kRebuysWanted = 2;
/// Times that he is to meet the hall's tip in a run, and rounds in which he comes back new while he has met it fewer.
constexpr int kHallTipsWanted = 2;
constexpr int kRoundsForANewReturn = 8;

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return parseNumber<int>(value ? value : "").value_or(fallback);
}

/// The desktop's channel, and each other that alone leads to some screen, of those that a build may have: the
/// settings take no build of no channel, and none could log in.
std::vector<ChannelType> channelsToPlay() {
    std::vector<ChannelType> channels{ChannelType_Partner};
    for (const ChannelType channel : ChannelScreens::channelsNamed()) {
        if (std::ranges::find(channels, channel) == channels.end()) channels.push_back(channel);
    }
    return channels;
}

class RandomPlayer : public Journey, public testing::WithParamInterface<ChannelType> {
protected:
    RandomPlayer() : Journey(1136, seed()) {
        // As a phone's build fixes it. The game reads it at its launch, and keeps it for the life of the process.
        Settings::shared()->channelType = GetParam();
        // The board and the sign-in calendar that a login brings are screens too.
        servers.login().pushesNoticesAtLogin = true;
        servers.login().pushesSignInAtLogin = true;
        startWithMasterScore();
        driver.beforeEachFrame([this] {
            if (!ProgressHUD::isShown()) {
                noteWait(Clock::steadySeconds() - m_lastFreeAt);
                m_lastFreeAt = Clock::steadySeconds();
            } else if (m_waitFrom.first != m_lastFreeAt) {
                noteWaitBegins();
            }
            if (Clock::steadySeconds() - m_lastFreeAt > kLongestWaitSeconds) giveUp("the wait indicator stays");
            lookAtWhatShows();
            noteClubPage();
            noteRequestsListed();
            noteDealersCard();
        });
    }

    static std::uint32_t seed() { return fromEnvironment("VEZIV_RANDOM_SEED", 1); }

    void playRound() {
        changeWorld();
        changeAtLogin();
        changeBesidesTheRound();
        changeStanding();
        partWithHisClub();
        comeBackNewUntilTipMet();
        const double start = Clock::steadySeconds();
        const double troubleAt = start + below(60);
        actUntil(troubleAt);
        makeTrouble();
        actUntil(troubleAt + 5 + below(35));
        endTrouble();
        actUntil(start + kRoundSeconds);
        driver.picture();
    }

    /// By nothing but the back key and more random input. Some panels take no back key and close on a touch beside
    /// their box, where no control may be.
    void findWayHome() {
        const double deadline = Clock::steadySeconds() + kLongestWayHomeSeconds;
        while (!isHome()) {
            if (Clock::steadySeconds() > deadline) giveUp(kNoWayHome);
            lookAtWhatShows();
            switch (below(4)) {
                case 0: driver.touch(anywhere()); break;
                case 1: tapSomething(); break;
                default: driver.back();
            }
            driver.step(0.6);
        }
    }

    /// After the play, the screens that the driver's `open` shows: those that no button reaches. He plays a while in
    /// each, as a tester with the driver would, opening it again whenever he has left it, and so finds what lies behind
    /// them: those go into `behind`.
    ScreensOpened openEachByName(double spellSeconds, ScreensOpened& behind) {
        ScreensOpened opened;
        for (const std::string& name : ScreenTable::shared().names()) {
            const std::vector<std::string> before = ScreensOpened::onShow(driver);
            ScreenTable::shared().open(name);
            driver.step(1);
            opened.look(driver);
            // The screens that the name brought, and none that were there before it.
            std::set<std::string> shown;
            for (std::string& screen : ScreensOpened::onShow(driver)) shown.insert(std::move(screen));
            for (const std::string& screen : before) shown.erase(screen);
            const auto isShown = [&] { return isStillOpen(name, shown); };
            const SceneType place = currentScene();
            for (const double end = Clock::steadySeconds() + spellSeconds;
                 !shown.empty() && Clock::steadySeconds() < end;) {
                if (!isShown()) {
                    // Again only where it was opened first: what `open` shows over one scene may belong nowhere in
                    // another, as the login over a table does, whose login enters a room from no hall and leaves
                    // the wait indicator up.
                    if (currentScene() != place) break;
                    ScreenTable::shared().open(name);
                    driver.step(1);
                }
                act();
                driver.step(below(4) == 0 ? 0 : below(15) / 10.);
                if (isBehindOnlyByName(name)) behind.look(driver);
            }
            leaveOpened(name);
        }
        return opened;
    }

    /// What he finds in the spell of a name counts as found behind a screen that only `open` shows only when no button
    /// leads to that screen: behind one that a button reaches too, as the bag, it is his to find in play (before, the
    /// dragon ball's notice was so counted as found in runs that had pressed no give in play, since in the bag that
    /// the spell opens he presses its give as he would in play).
    static bool isBehindOnlyByName(const std::string& name) { return !ScreenTable::shared().isReachedByButton(name); }

    /// Whether he is still in what `open NAME` brought: while the screen of that name is one of them, as long as it
    /// is on stage, shown or under what he opened from it; else while any of them is on show. A share card comes over
    /// the panel that it shares from, and its share to the feed closes it while the panel stays: in one run of twenty
    /// he then spent the rest of the card's spell in the shop that the panel leads to, never pressed the card's
    /// friends button, and so never met the friend list that only it opens.
    bool isStillOpen(const std::string& name, const std::set<std::string>& brought) const {
        if (brought.contains(name)) return isOnStage(engine::runningScene(), name);
        return std::ranges::any_of(ScreensOpened::onShow(driver),
                                   [&](const std::string& screen) { return brought.contains(screen); });
    }

    static bool isOnStage(const Node* node, const std::string& screen) {
        if (!node) return false;
        if (dynamic_cast<const Screen*>(node) && ScreensOpened::nameOf(*node) == screen) return true;
        return std::ranges::any_of(node->children(),
                                   [&](const Ref<Node>& child) { return isOnStage(child.get(), screen); });
    }

    /// As findWayHome(), but a screen that only `open` shows may leave no way back, since nothing of the game put it
    /// there: a row that takes the back key and every touch and has no close. The tester then starts the main menu
    /// afresh, and says so. A wait indicator that stays fails the run all the same.
    void leaveOpened(std::string_view name) {
        try {
            findWayHome();
        } catch (const Driver::Error& error) {
            if (!std::string_view(error.what()).starts_with(kNoWayHome)) throw;
            fmt::print("no way back after `open {}`: {}\n", name, error.what());
            // Over the main menu, what `open` put there stays unless the scene is built anew.
            SceneManager& scenes = *SceneManager::sharedSceneManager();
            currentScene() == SceneType::MainMenu ? scenes.reloadScene()
                                                  : void(scenes.changeScene(SceneType::MainMenu));
            driver.step(1);
            findWayHome();
        }
    }

    ScreensOpened screens;

    /// Notes the screens on show, before each frame and again before he acts: what the last frame of a step opened
    /// is on show to him, and his next act may close it before another frame begins (before, the hall's tip closed so
    /// by his back key or its close went unseen, once or twice a run, while the login server was told that he had
    /// seen it).
    void lookAtWhatShows() {
        forgetScreensGone();
        for (std::string& screen : screens.look(driver)) noteWhatPressBrought(std::move(screen));
    }

    /// What he noted of a screen by its node he forgets once it has left the stage: the next screen may be built where
    /// it lay, and would else be one that he has filled in. The phone credit, opened again, came so at the place of an
    /// earlier one, its number counted as typed while its box was empty, and he pressed its exchange with no number:
    /// in a run of 31 visits, 14 of them at a place noted before, its confirmation never opened; with the same seed
    /// after, 8 times in 28 visits.
    void forgetScreensGone() {
        const std::set<const Node*> onStage = screensOnStage();
        const auto isGone = [&](const Node* screen) { return !onStage.contains(screen); };
        std::erase_if(m_typedVia, [&](const auto& typed) { return isGone(typed.first); });
        std::erase_if(m_textsTypedIn, [&](const auto& typed) { return isGone(typed.first); });
        std::erase_if(m_lastTypedIn, [&](const auto& typed) { return isGone(typed.first); });
        std::erase_if(m_filledIn, isGone);
    }

    /// How much of the run he spent in no club, where alone the club-creation form shows.
    void tellClubRounds() const {
        fmt::print(
            "in no club, as a round's play began, in {} of {} rounds; {} partings; the club-creation form {} times, "
            "the hall's tip {} times\n",
            m_roundsInNoClub, m_rounds, m_partings, screens.timesOpened("ClubCreate"),
            screens.timesOpened("CHallTipLayer"));
        fmt::print(
            "head of a club in {} rounds, {} of them with join requests waiting; {} club pages, {} of them his own as "
            "its head; the assets' confirmation {} times, the join request's {}, the contribution's {}\n",
            m_roundsAsHead + m_roundsAsHeadAsked, m_roundsAsHeadAsked, screens.timesOpened("ClubInfo"),
            m_ownPagesAsHead, screens.timesOpened("ClubAssetTip"), screens.timesOpened("ClubCareTip"),
            screens.timesOpened("ClubContriTip"));
        fmt::print(
            "the join requests' tab of his own club as its head {} times, {} with a request waiting, {} listing one\n",
            m_requestTabsAsHead, m_requestTabsWaiting, m_requestTabsListed);
        // His presses in the assets' tab, by control: the amount's field and the allotment.
        for (const auto& [control, times] : m_presses)
            if (control.find("ClubInfo") != std::string::npos &&
                (control.find("ELink") != std::string::npos || control.find("Asset") != std::string::npos))
                fmt::print("  {} pressed {} times\n", control, times);
    }

    /// How often he met the screens that came least in runs of two hours, and what leads to them: the phone credit
    /// and its confirmation, the settings and the panels behind them, and the buy-in of an empty seat, which only a
    /// player who watches a table sees.
    void tellRareScreens() const {
        fmt::print(
            "the phone credit {} times, the confirmation {}; the settings {} times, about {}, the redeem code {}, the "
            "password change {}; {} stand-ups, {} presses of an empty seat, the buy-in {} times; the report's button "
            "pressed {} times, the report of players who play together {}\n",
            screens.timesOpened("CShopTelCardLayer"), screens.timesOpened("CommandConfirm"),
            screens.timesOpened("SettingLayer"), screens.timesOpened("AboutLayer"), screens.timesOpened("SetLayer2"),
            screens.timesOpened("WinModifyPwd"), pressesEndingIn("/onStandUp"), pressesEndingIn("/onSit"),
            screens.timesOpened("CCarryChipDialog"), pressesEndingIn("OthersInfoLayer", "/onJuBao"),
            screens.timesOpened("ShuanghuangLayer"));
        // Where he stood up, how long he then watched, and the locked rooms that ask for the password.
        fmt::print(
            "stand-ups {} at cash tables, {} at matches; the question of a stand-up in mid-hand confirmed {} times, "
            "cancelled {}, closed {}; watching a cash table {} spells, {:.0f} s; {} choices with an empty seat on "
            "show\n",
            m_standUpsAtCash, m_standUpsAtMatch, pressesEndingIn("@standUp", "/onRightBtnClicked"),
            pressesEndingIn("@standUp", "/onLeftBtnClicked"), pressesEndingIn("@standUp", "/onClose"), m_watchSpells,
            m_secondsWatching, m_choicesWithEmptySeat);
        fmt::print(
            "locked rooms on show at {} choices, pressed {}; the password form {} times, its room's creation {}\n",
            m_choicesWithLockedRoom, m_lockedRoomPresses, screens.timesOpened("InputPwdLayer"),
            screens.timesOpened("CreatePwdRoomLayer"));
    }

    /// How often the live dealer's figure was among his controls, how often he touched it, and her card; and the
    /// longest spell of the wait indicator, which fails the run only once it outlasts every time-out.
    void tellDealerAndWaits() const {
        fmt::print(
            "the live dealer on show at {} tables, {} choices, touched {} times to bring her card; her card {} times\n",
            m_tablesWithDealer, m_choicesWithDealer, pressesEndingIn("DesktopLayer", "/m_dealer"),
            screens.timesOpened("CMainChargeInfoLayer"));
        fmt::print("the wait indicator's longest spell {:.1f} s, ending at {:.0f} s\n", m_longestWait.first,
                   m_longestWait.second);
    }

    void noteWait(double seconds) {
        if (seconds > m_longestWait.first) m_longestWait = {seconds, Clock::steadySeconds()};
        if (seconds > kLongWaitSeconds)
            fmt::print(
                "the wait indicator stayed {:.1f} s from {:.0f} s; it came after {}, and went in scene {} over {}\n",
                seconds, m_lastFreeAt, m_waitFrom.second, static_cast<int>(currentScene()),
                fmt::join(ScreensOpened::onShow(driver), ", "));
    }

    /// What he last pressed as a spell of the wait indicator began, and the screens on show then, for a spell that
    /// lasts long.
    void noteWaitBegins() {
        m_waitFrom = {m_lastFreeAt, fmt::format("{} at {:.0f} s, in scene {} over {} (trouble: {})", m_lastPressed,
                                                m_lastPressedAt, static_cast<int>(currentScene()),
                                                fmt::join(ScreensOpened::onShow(driver), ", "), m_trouble)};
    }

    /// How often his world brought what alone leads to its rarest screens, and how often they came: the new
    /// versions offered and their dialog and download, the maintenance notice, the jewel pack's awards, a match's start
    /// at a cash table, a rebuy offer and the matches where it may come, the blood rooms and their rules, and a dragon
    /// ball given from the bag with chips enough for it, its receiver and the confirmation.
    void tellWorldsOffers() const {
        fmt::print(
            "{} versions offered, the update dialog {}, the download {}; maintenance {} times, the notice {}; {} jewel "
            "packs, their awards {}; {} match starts at a cash table "
            "({} that found him gone), the start notice {}; {} rebuy offers, {} multi-table matches ({} with one due), "
            "the rebuy {}; {} blood "
            "rooms, {} choices seated there ({} with their rules' button on show), their rules pressed {}, shown {}; "
            "the bag {} times, {} choices there ({} with a give in view), {} gives, {} with chips enough, the give "
            "notice {}, the receiver {}; the phone credit's exchange pressed empty {} times, with a right number {} "
            "({} of them short of master score), with another text {}; his last relief {} times, the offer that "
            "ends it {}, the purchase by text message {}\n",
            m_versionOffers, screens.timesOpened("GameUpdateDialog"), screens.timesOpened("CDownloadLayer"),
            m_maintenances, screens.timesOpened("GameMaintenance"), m_jewelPacks,
            screens.timesOpened("CJueriNoticLayer"), m_matchStartsAtTable, m_missedStarts,
            screens.timesOpened("GameSystemMttStartNotice"), m_rebuyOffers, m_multiTableMatches, m_matchesWithRebuyDue,
            screens.timesOpened("GameSystemNeedBuy"), m_bloodRooms, m_choicesAtBloodRoom, m_choicesWithBloodRules,
            pressesEndingIn("/onBlood"), screens.timesOpened("bloodNotice"), screens.timesOpened("PropMain"),
            m_choicesInBag, m_choicesWithGive, m_gives, m_givesWithChips, screens.timesOpened("giveDragonNotice"),
            screens.timesOpened("Prop_TuHaoKa"), m_exchanges[0], m_exchanges[1], m_exchanges[3], m_exchanges[2],
            m_lastReliefs, screens.timesOpened("MsgComDialog"), screens.timesOpened("MsgPay"));
    }

    /// How often something above the button that he pressed took the touch.
    void tellPressesNotReached() const {
        fmt::print("{} presses of buttons that something above them took\n", m_pressesNotReached);
    }

private:
    int below(std::size_t limit) { return static_cast<int>(m_dice() % limit); }
    Point anywhere() { return {static_cast<float>(below(1136)), static_cast<float>(below(640))}; }

    bool isHome() const {
        return currentScene() == SceneType::MainMenu && isLoginServerConnected() && !ProgressHUD::isShown() &&
               !QxDialog::isShown() && !driver.findKind<Popup>();
    }

    [[noreturn]] void giveUp(std::string_view why) const {
        throw Driver::Error(fmt::format("{}; scene {} shows {}: {}", why, static_cast<int>(currentScene()),
                                        fmt::join(ScreensOpened::onShow(driver), ", "),
                                        fmt::join(driver.texts(), " | ")));
    }

    void actUntil(double time) {
        while (Clock::steadySeconds() < time) {
            noteRooms();
            signUpFromAfar();
            startMatchAtCashTable();
            tellStartNotice();
            offerVersionWhenSettled();
            sitOutMatch();
            act();
            const double before = Clock::steadySeconds();
            driver.step(below(4) == 0 ? 0 : below(15) / 10.);
            noteWatching(Clock::steadySeconds() - before);
        }
    }

    void act() {
        lookAtWhatShows();
        // A room's password may be any of these, and no log may show one, so none is a number as common in the log
        // as a player's id or a prop's kind. A contact form takes a name and an address only in characters beyond
        // ASCII, as a player of this country types them.
        static const std::array<std::string, 8> kTexts{
            "", "4417", "44172093", "13800138000", "-4417", "a&b=%s%n", std::string(300, '9'), "北京市海淀区"};
        // Nor may a log show what goes into a password field, so it gets words that nothing else is given: a chip
        // amount that the game may well log is never mistaken for a password typed elsewhere.
        static const std::array<std::string, 4> kSecrets{"pw123456", "-1pw", "a&b=%s%npw", std::string(300, '7')};
        noteRefusedText();
        noteFieldsOnShow();
        if (Keyboard::Client* field = Keyboard::shared().client(); field && below(4) != 0) {
            const std::string& text = field->isSecret() ? leastTyped(*field, kSecrets) : leastTyped(*field, kTexts);
            m_opensField.insert(m_lastPressed);
            if (!text.empty()) {
                m_typedVia.emplace(m_lastPressedIn, m_lastPressed);
                m_textsTypedIn[m_lastPressedIn].insert(text);
                m_lastTypedIn[m_lastPressedIn][m_justTyped.first.substr(0, m_justTyped.first.rfind('/'))] =
                    m_justTyped.first;
                for (const Ref<Node>& node : driver.tree()) {
                    if (dynamic_cast<const Screen*>(node.get())) m_filledIn.insert(node.get());
                }
            }
            return driver.type(text);
        }
        // The tutorial asks him for one press after another, and he mostly gives them. While it plays a step of its
        // own it asks for none, and he watches.
        if (const GuideLayer* tutorial = GuideLayer::current()) {
            if (!tutorial->pointedOut() || !tutorial->pointedOut()->isEnabled()) return;
            if (below(10) != 0) return tapSomething();
        }
        const int roll = below(kActsToScrollToUnseen);
        if (roll == 0 && scrollToUnseenRow()) return;
        if (roll < kActsToScrollToButton && scrollToButtonOutOfView()) return;
        const int choice = below(20);
        // A screen with a button that he has never pressed holds him: he mostly presses one rather than leave by the
        // back key or a touch beside its box, which close many a panel after a press or two.
        const bool leaves = choice == 0 || (choice >= 3 && choice <= 5);
        if (leaves && below(4) != 0 && hasUnpressedButton()) return tapSomething();
        switch (choice) {
            case 0: return driver.back();
            case 1: return driver.drag(anywhere(), anywhere());
            case 2: return scrollAList();
            case 3:
            case 4:
            case 5: return driver.touch(anywhere());
            default: return tapSomething();
        }
    }

    /// Of those texts, one that he has typed least into such a field on the screen on top, so that in time each field
    /// gets each of them, as each control gets pressed. A form whose fields share one input tells them by the button
    /// that he pressed to type. A phone number or an address he types as readily however often he has, since a form
    /// takes nothing else and asks them in each of its fields at once.
    template <std::size_t N>
    const std::string& leastTyped(const Keyboard::Client& field, const std::array<std::string, N>& texts) {
        const std::vector<std::string> shown = ScreensOpened::onShow(driver);
        const std::string place =
            fmt::format("{}/{}/{}", shown.empty() ? "" : shown.back(), typeid(field).name(), m_lastPressed);
        const std::string_view suited = textThatSuits(captionOf(m_lastPressed));
        std::vector<double> weights;
        for (const std::string& text : texts) {
            const bool isValid = suited.empty() ? text == "13800138000" || text == "北京市海淀区" : text == suited;
            const double validWeight = suited.empty() ? kWeightOfValidText : kWeightOfSuitedText;
            weights.push_back((isValid ? validWeight : 1. / (1 + m_typed[place + '/' + text])) /
                              (1 + kLessForRefused * m_refused[place + '/' + text]));
        }
        const std::size_t chosen = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(m_dice);
        ++m_typed[place + '/' + texts[chosen]];
        m_justTyped = {place + '/' + texts[chosen], texts[chosen]};
        return texts[chosen];
    }

    /// What the caption of a form's field asks for, of the texts that he types: a phone number, a name or an address
    /// (which the same characters fill), or a player's id; empty when it names none of them. Before, he typed the phone
    /// number and the address as readily into each field, and a contact form of three fields came out right in one
    /// try of eight at best.
    static std::string_view textThatSuits(std::string_view caption) {
        static constexpr std::pair<std::string_view, std::string_view> kAsks[]{
            {"手机", "13800138000"},  {"电话", "13800138000"},  {"姓名", "北京市海淀区"},
            {"名字", "北京市海淀区"}, {"地址", "北京市海淀区"}, {"ID", "44172093"}};
        for (const auto& [word, text] : kAsks) {
            if (caption.find(word) != std::string_view::npos) return text;
        }
        return {};
    }

    /// The text beside a control on its row, to its left, as a form labels its fields; empty when it has none.
    std::string captionOf(std::string_view control) const {
        const std::vector<Ref<Node>> nodes = driver.tree();
        const auto field = std::ranges::find_if(
            nodes, [&](const Ref<Node>& node) { return takesTouches(*node) && controlOf(*node) == control; });
        if (field == nodes.end()) return "";
        const Rect box = (*field)->worldBox();
        const Node* caption = nullptr;
        for (const Ref<Node>& node : nodes) {
            const Rect at = node->worldBox();
            if (node->shownText().empty() || at.center().x >= box.x || at.center().y < box.y ||
                at.center().y > box.top())
                continue;
            if (!caption || at.center().x > caption->worldBox().center().x) caption = node.get();
        }
        return caption ? std::string(caption->shownText()) : "";
    }

    /// Prefers the controls that he has pressed least, so that in time he finds what lies behind each of them. In the
    /// tutorial he rather presses the one that it points out, however often he has pressed it before.
    void tapSomething() {
        std::vector<Point> targets;
        std::vector<std::string> controls;
        std::vector<bool> pointedOut;
        std::vector<bool> filledIn;
        std::vector<const Node*> screenOfControl;
        std::vector<const Node*> listOfRow;
        std::vector<Ref<Node>> rowOfControl;
        std::vector<bool> actsOnRow;
        std::vector<bool> rareRoom;
        std::vector<double> clubCard;
        std::vector<Ref<Node>> nodeOfControl;
        std::set<std::string> lockedControls;
        const GuideLayer* tutorial = GuideLayer::current();
        for (const Ref<Node>& node : driver.tree()) {
            if (node->isModal()) {
                targets.clear();
                controls.clear();
                pointedOut.clear();
                filledIn.clear();
                screenOfControl.clear();
                listOfRow.clear();
                rowOfControl.clear();
                actsOnRow.clear();
                rareRoom.clear();
                clubCard.clear();
                nodeOfControl.clear();
            }
            if ((takesTouches(*node) || isRowOfList(*node)) && isReachable(*node)) {
                const Point center = node->worldBox().center();
                targets.push_back(center);
                controls.push_back(controlOf(*node));
                pointedOut.push_back(tutorial && node.get() == tutorial->pointedOut());
                filledIn.push_back(m_filledIn.contains(screenOf(*node)));
                screenOfControl.push_back(screenOf(*node));
                listOfRow.push_back(isRowOfList(*node) ? node->parent()->parent() : nullptr);
                rowOfControl.push_back(isRowOfList(*node) ? node : Ref<Node>());
                actsOnRow.push_back(std::ranges::find(kActOnSelectedRow, node->handlerName()) !=
                                    std::end(kActOnSelectedRow));
                rareRoom.push_back(showsRareRoom(*node));
                if (showsRareRoom(*node, kLockTag)) lockedControls.insert(controlOf(*node));
                clubCard.push_back(weightOfClubCard(*node));
                nodeOfControl.push_back(node);
            }
            // The live dealer's figure, which opens her card, is a control although the desk takes its touches.
            if (isLiveDealer(*node) && isReachable(*node)) {
                targets.push_back(node->worldBox().center());
                controls.push_back(controlOf(*node));
                pointedOut.push_back(false);
                filledIn.push_back(false);
                screenOfControl.push_back(screenOf(*node));
                listOfRow.push_back(nullptr);
                rowOfControl.push_back(nullptr);
                actsOnRow.push_back(false);
                rareRoom.push_back(false);
                clubCard.push_back(1);
                nodeOfControl.push_back(node);
            }
        }
        if (targets.empty()) return driver.touch(anywhere());
        noteButtons(controls, screenOfControl);
        noteDealerOnShow(controls);
        // Buttons that act on a selected row do nothing but say so until he has selected one in a list on show.
        const bool asksForRow = std::ranges::find(actsOnRow, true) != actsOnRow.end();
        const Node* selectedIn = listOfSelectedRow();
        const bool hasSelected = selectedIn && std::ranges::find(listOfRow, selectedIn) != listOfRow.end();
        std::vector<double> weights;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            double weight = pointedOut[i] ? kWeightOfPointedOut
                                          : leaning(controls[i], filledIn[i]) * curiosity(controls[i]) /
                                                (1 + timesToCount(controls[i], screenOfControl[i]));
            if (asksForRow && !hasSelected && listOfRow[i]) weight *= kWeightOfRowToSelect;
            if (actsOnRow[i] && !hasSelected) weight *= kWeightOfActingOnNoRow;
            if (rareRoom[i]) weight *= kWeightOfRareRoom;
            weight *= clubCard[i];
            weight *= weightOfGive(controls[i]);
            weight *= weightOfUntriedGive(controls[i]);
            weight *= weightOfUnseenBloodRules(controls[i], *nodeOfControl[i]);
            if (isGiftToDealer(controls[i]) && pressesOf(controls[i]) > 0) weight *= kWeightOfGiftSent;
            weight *= weightOfUntouchedDealer(controls[i]);
            weight *= novelty(controls[i]);
            // A form's fields before its send: a control that opened a field weighs more until he has typed into
            // that field on the screen on show.
            if (m_opensField.contains(controls[i]) && !m_typedVia.contains({screenOfControl[i], controls[i]}))
                weight *= kWeightOfEmptyField;
            weights.push_back(weight);
        }
        const std::size_t chosen = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(m_dice);
        const bool counts = !isRefusedGive(controls[chosen]) &&
                            !isRefusedForWantOfRow(actsOnRow[chosen], hasSelected) &&
                            !isWayToClubsOwed(controls[chosen]);
        if (counts) ++m_presses[controls[chosen]];
        noteStandUp(controls[chosen]);
        noteRequestsTab(controls[chosen]);
        if (controls[chosen].ends_with("/m_dealer"))
            m_dealerTouched = {controls[chosen], Clock::steadySeconds() + kSecondsForTheDealersCard};
        m_choicesWithLockedRoom += !lockedControls.empty();
        if (m_lastBloodRoom != 0) {
            ++m_choicesAtBloodRoom;
            m_choicesWithBloodRules +=
                std::ranges::any_of(controls, [](const std::string& c) { return c.ends_with("/onBlood"); });
        }
        m_lockedRoomPresses += lockedControls.contains(controls[chosen]);
        if (std::ranges::any_of(controls, [](const std::string& c) { return c.ends_with("/onSit"); }))
            ++m_choicesWithEmptySeat;
        if (std::ranges::any_of(controls,
                                [](const std::string& c) { return c.find("PropMain/") != std::string::npos; })) {
            ++m_choicesInBag;
            m_choicesWithGive += std::ranges::any_of(controls, [](const std::string& c) { return isGiveOfBall(c); });
        }
        if (isWayToOwnClub(controls[chosen])) ++m_waysToOwnClubThisVisit;
        if (isWorkOnOwnPage(controls[chosen]) && !isRefusedForWantOfRow(actsOnRow[chosen], hasSelected))
            m_workThisVisit.insert(controls[chosen]);
        m_lastPressed = controls[chosen];
        m_lastPressedAt = Clock::steadySeconds();
        m_lastPressedIn = screenOfControl[chosen];
        if (filledIn[chosen] && leaning(m_lastPressed, true) > leaning(m_lastPressed, false))
            m_sentFrom = m_lastPressedIn, m_screensAtSend = screensOnStage();
        m_brought.erase(m_lastPressed);
        if (m_lastPressed.find("CShopTelCardLayer/") != std::string::npos && m_lastPressed.ends_with("/clickExchange"))
            noteExchange(*m_lastPressedIn);
        if (isGiveOfBall(m_lastPressed)) {
            ++m_gives;
            if (clientState().role().chips >= kChipsToGiveABall) ++m_givesWithChips;
        }
        if (rowOfControl[chosen]) m_selectedRow = rowOfControl[chosen];
        if (!touchReaches(*nodeOfControl[chosen], targets[chosen]) && counts) takeBackPressNotReached(controls[chosen]);
    }

    /// Touches the control as the driver does, and tells whether the touch reached it: a button is held pressed from
    /// the touch's beginning to its end only when it took the touch. Of any other control he cannot tell, and takes it
    /// as reached.
    bool touchReaches(const Node& node, Point at) {
        InputDispatcher& input = Director::shared().input();
        const auto* button = dynamic_cast<const Control*>(&node);
        const bool wasPressed = button && button->isPressed();
        input.touch(TouchPhase::Began, at);
        const bool reached = !button || wasPressed || button->isPressed();
        input.touch(TouchPhase::Ended, at);
        return reached;
    }

    /// A press that something above the control took is no press of it to him, as a refused give is none: it stays a
    /// button never pressed. Panels that take every touch beside them and are not modal leave the controls beneath
    /// among his: the table's notice list, its menu and the emoticon picker, the raise panel and a blood room's rules.
    /// Counted as presses, the rules pressed while the emoticon picker or the notice list was up weighed as a button
    /// tried though they had not opened: a run under the sanitizers sat at one blood room, pressed its rules once and
    /// never saw them, and in traced runs of that seed 1 of 19 presses of the rules and 2 of 18 were taken so.
    void takeBackPressNotReached(const std::string& control) {
        if (const auto pressed = m_presses.find(control); pressed != m_presses.end() && --pressed->second <= 0)
            m_presses.erase(pressed);
        ++m_pressesNotReached;
    }

    /// How often he has pressed a control, as his choice counts it: the send of a form whose every field he has
    /// typed into, and which shows what he typed, counts none, since each send carries what he typed last (before,
    /// the phone credit's exchange, pressed with an empty number a few times, weighed less than a close or a link
    /// once he had typed a right number, and in a run of seventeen visits he sent it with one never).
    int timesToCount(const std::string& control, const Node* form) {
        const bool isSend = leaning(control, true) > leaning(control, false);
        if (isWayToOwnClub(control)) return m_waysToOwnClubThisVisit;
        if (isFreshThisVisit(control)) return 0;
        if (isWayToClubsOwed(control)) return 0;
        return isSend && form && hasFilledEveryField(*form) && showsWhatHeTyped(form) ? 0 : pressesOf(control);
    }

    /// The hall's button to his own club, while he is in one, wears only for his presses since he came to the hall:
    /// as a club's member or head he goes to it at each visit to the hall, however often he went before. Worn as
    /// any other button by its 20 to 40 presses a run, in two runs of some thirty rounds as a club's head he opened
    /// its page 8 times each, missing its join requests' confirmation in one and its assets' in the other.
    static bool isWayToOwnClub(std::string_view control) {
        return control.find("ClubMain@member/") != std::string_view::npos && control.ends_with("/onCreate");
    }

    /// On the page of the club that he heads, the controls that lead to its confirmations draw him at their full
    /// weight until he has pressed each once in this visit to the page, and as worn after: a head goes over his club's
    /// requests and assets at each visit, and once; its contributions lean so too, or they would weigh less beside
    /// the others than before (in 32 runs with them left out, the contribution's confirmation came 1 to 13 times). Worn
    /// as any other button over 27 visits in a run, the tabs weighed a sixth to a tenth of what they weighed at first,
    /// the allotment a ninth; he opened the assets' tab in 11 visits, selected a member in 8 of them and pressed the
    /// allotment in 1, leaving by a tab, the page's close or a touch beside it, and met the assets' confirmation 3
    /// times and the join request's 5. Wearing only for the presses of the visit, they drew him back and forth between
    /// the two tabs, and he made four times as many choices on the page.
    bool isFreshThisVisit(const std::string& control) const {
        return isWorkOnOwnPage(control) && !m_workThisVisit.contains(control);
    }

    bool isWorkOnOwnPage(std::string_view control) const {
        return control.find("ClubInfo@manager/") != std::string_view::npos && isOwnPageAsHead() &&
               std::ranges::any_of(kWorkOfAHead, [&](std::string_view work) {
                   return control.substr(0, control.rfind('#')).ends_with(work);
               });
    }

    bool isOwnPageAsHead() const {
        const standin::Club* own = servers.clubs().of(servers.player().charID);
        const ClubInfo* page = ClubInfo::INSTANCE;
        return own && page && own->id == page->clubId() && own->head == servers.player().charID;
    }

    /// While he heads a club and has met its assets' confirmation or the join request's fewer times than a run
    /// wants, the main menu's button to the clubs weighs as one never pressed. Worn as any other, it led him to the
    /// club hall in 31 of his 465 choices at the main menu in a run, at the end weighing 0.25 of 3; in a run of 35
    /// rounds as a club's head he came to its page 10 times, and met neither confirmation. His presses of it then
    /// count as none, so that they wear it no more for the rounds in no club, where alone the club-creation form
    /// shows (counted, they did; a run of 14 such rounds then left the form unopened, for a cause not traced).
    bool isWayToClubsOwed(std::string_view control) const {
        if (control.find("MainMenuLayer/") == std::string_view::npos || !control.ends_with("/onClub")) return false;
        const standin::Club* own = servers.clubs().of(servers.player().charID);
        return own && own->head == servers.player().charID &&
               std::min(screens.timesOpened("ClubAssetTip"), screens.timesOpened("ClubCareTip")) < kClubTipsWanted;
    }

    bool hasFilledEveryField(const Node& form) const {
        return std::ranges::all_of(driver.tree(), [&](const Ref<Node>& node) {
            return !takesTouches(*node) || screenOf(*node) != &form || !m_opensField.contains(controlOf(*node)) ||
                   m_typedVia.contains({&form, controlOf(*node)});
        });
    }

    bool showsWhatHeTyped(const Node* form) const {
        const auto typed = m_textsTypedIn.find(form);
        if (!form || typed == m_textsTypedIn.end()) return false;
        return std::ranges::any_of(driver.tree(), [&](const Ref<Node>& node) {
            return screenOf(*node) == form && std::ranges::any_of(typed->second, [&](const std::string& text) {
                       return node->shownText().find(std::string_view(text).substr(0, 11)) != std::string::npos;
                   });
        });
    }

    /// A button that he has never pressed, outside the rows of lists, draws him more than one that he has pressed
    /// once: on a screen that comes seldom, he would else leave by a button that he knows as readily as he tries the
    /// one that he does not.
    double novelty(const std::string& control) const {
        return control.find('#') == std::string::npos && pressesOf(control) == 0 ? kWeightOfNewButton : 1;
    }

    /// For the end of the run: his choices with the live dealer's figure among his controls, and the tables at which
    /// she first showed so.
    void noteDealerOnShow(const std::vector<std::string>& controls) {
        if (!std::ranges::any_of(controls, [](const std::string& c) { return c.ends_with("/m_dealer"); })) return;
        ++m_choicesWithDealer;
        if (const standin::Table* table = servers.room().table();
            table && std::exchange(m_lastDealerRoom, table->room().id) != table->room().id)
            ++m_tablesWithDealer;
    }

    /// For the end of the run: his stand-ups, as the room server saw where he was, at cash tables and at matches.
    void noteStandUp(const std::string& control) {
        if (!control.ends_with("/onStandUp")) return;
        const standin::Table* table = servers.room().table();
        ++(table && table->isMatch() ? m_standUpsAtMatch : m_standUpsAtCash);
    }

    /// For the end of the run: his spells without a seat at a cash table, where alone an empty seat offers its buy-in.
    void noteWatching(double seconds) {
        const standin::Table* table = servers.room().table();
        if (currentScene() == SceneType::Table && table && !table->isMatch() &&
            table->playerSeat() == standin::kNoSeat) {
            m_secondsWatching += seconds;
            if (!m_wasWatching) ++m_watchSpells;
            m_wasWatching = true;
        } else {
            m_wasWatching = false;
        }
    }

    /// His presses of the controls whose name ends so, in every screen and row; with a standing, only on screens that
    /// he stands on so.
    int pressesEndingIn(std::string_view name) const { return pressesEndingIn({}, name); }
    int pressesEndingIn(std::string_view standing, std::string_view name) const {
        int presses = 0;
        for (const auto& [control, times] : m_presses) {
            const std::string_view screen = std::string_view(control).substr(0, control.find('/'));
            presses += control.ends_with(name) && screen.ends_with(standing) ? times : 0;
        }
        return presses;
    }

    /// Looking a control up notes no press of it: a button that he has only weighed stays one never pressed.
    int pressesOf(const std::string& control) const {
        const auto presses = m_presses.find(control);
        return presses == m_presses.end() ? 0 : presses->second;
    }

    /// A control that brought a screen that he has seldom opened, or one with a button that he has seldom pressed,
    /// draws him back, more the more seldom: so he goes on from it to what lies behind that screen, as he does from a
    /// screen new to him. What a control brings is what came into view soon after he last pressed it.
    double curiosity(const std::string& control) const {
        const auto brought = m_brought.find(control);
        if (brought == m_brought.end()) return 1;
        int fewest = std::numeric_limits<int>::max();
        for (const std::string& screen : brought->second)
            fewest = std::min({fewest, screens.timesOpened(screen), 1 + fewestPresses(screen)});
        return 1 + (kWeightOfRareScreen - 1) / fewest;
    }

    /// Of the buttons of a screen outside the rows of its lists that he has been offered, how often he has pressed
    /// the one that he has pressed least: a screen that he has opened often may still hold one that he has seldom
    /// tried, as the settings' sixteen do, and that draws him back to it as a screen seldom opened does.
    int fewestPresses(const std::string& screen) const {
        const auto buttons = m_buttonsOf.find(screen);
        if (buttons == m_buttonsOf.end()) return std::numeric_limits<int>::max() - 1;
        int fewest = std::numeric_limits<int>::max() - 1;
        for (const std::string& button : buttons->second) {
            const auto presses = m_presses.find(button);
            fewest = std::min(fewest, presses == m_presses.end() ? 0 : presses->second);
        }
        return fewest;
    }

    void noteButtons(const std::vector<std::string>& controls, const std::vector<const Node*>& screensOfControls) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (screensOfControls[i] && controls[i].find('#') == std::string::npos)
                m_buttonsOf[ScreensOpened::nameOf(*screensOfControls[i])].insert(controls[i]);
        }
    }

    void noteWhatPressBrought(std::string screen) {
        if (!m_lastPressed.empty() && Clock::steadySeconds() - m_lastPressedAt < kSecondsToLeadOn)
            m_brought[m_lastPressed].insert(std::move(screen));
    }

    /// A text that shows nowhere once he has typed it, such as an id that a field refuses, he types there less; and
    /// so is the text of a form's only field when the form stays on show as he sends it. Of a form of more fields, he
    /// cannot tell which refused its text.
    void noteRefusedText() {
        if (const Node* form = std::exchange(m_sentFrom, nullptr);
            form && std::ranges::any_of(driver.tree(), [&](const Ref<Node>& node) { return node.get() == form; }) &&
            !hasAnswered()) {
            if (m_lastTypedIn[form].size() == 1 && fieldsOf(*form) <= 1)
                ++m_refused[m_lastTypedIn[form].begin()->second];
            fillInAfresh(*form);
        }
        const auto [place, text] = std::exchange(m_justTyped, {});
        if (text.empty()) return;
        // A long text shows cut, and a field may show it in a frame of its own.
        const std::string_view shown = std::string_view(text).substr(0, 11);
        const bool shows = std::ranges::any_of(driver.tree(), [&](const Ref<Node>& node) {
            return !dynamic_cast<const TextField*>(node.get()) && node->shownText().find(shown) != std::string::npos;
        });
        if (!shows) ++m_refused[place];
    }

    /// Whether a screen has come since he sent a form, as the confirmation that the game takes what he typed comes
    /// over it: the form stays on show beneath, and its text was not refused (before, each confirmation of the phone
    /// credit counted its number as refused, and he typed it there a fifth as readily, then a ninth).
    bool hasAnswered() const {
        return std::ranges::any_of(screensOnStage(),
                                   [&](const Node* screen) { return !m_screensAtSend.contains(screen); });
    }

    std::set<const Node*> screensOnStage() const {
        std::set<const Node*> onStage;
        for (const Ref<Node>& node : driver.tree()) {
            if (dynamic_cast<const Screen*>(node.get())) onStage.insert(node.get());
        }
        return onStage;
    }

    /// An input box on show is a field to him before he has typed into it, as a button after whose press a field
    /// took his typing is (before, the phone credit's number, whose box is a plain control until he first types into
    /// it, was pressed once in twenty visits of a run, and its exchange never sent a number).
    void noteFieldsOnShow() {
        for (const Ref<Node>& node : driver.tree()) {
            if (dynamic_cast<const EditBox*>(node.get()) && takesTouches(*node)) m_opensField.insert(controlOf(*node));
        }
    }

    /// The controls on show in a form after whose press a field took his typing: a form of more fields than he has
    /// typed into may refuse his send for one that he left empty (before, a contact form sent with its name alone
    /// made him type the name there a fifth as readily, however right it was).
    std::size_t fieldsOf(const Node& form) const {
        std::set<std::string> fields;
        for (const Ref<Node>& node : driver.tree()) {
            if (takesTouches(*node) && screenOf(*node) == &form && m_opensField.contains(controlOf(*node)))
                fields.insert(controlOf(*node));
        }
        return fields.size();
    }

    /// A form that stays on show as he sends it has refused one of its fields, and he cannot tell which: he fills
    /// each in again before he sends it anew, as he does a form new to him (before, he sent a contact form with a
    /// wrong name in it again and again, and its confirmation came once or twice a run).
    void fillInAfresh(const Node& form) {
        std::erase_if(m_typedVia, [&](const auto& typed) { return typed.first == &form; });
    }

    /// Drags a list on show toward a row of it that he has never had in view, or out of view with a button that he has
    /// never pressed, when one has such a row: so he comes to the foot of his bag or of a long list as readily as to
    /// its head, and back to it (before, a dragon ball's give button at the foot of the bag was in view in two frames
    /// of a run, and never pressed). False when none has.
    bool scrollToUnseenRow() { return scrollToRow(false); }

    /// A row out of view that holds a button that he has never pressed draws his drags more, in one act in two rather
    /// than one in six: a panel that he opens often for its other buttons may keep it below its view, and the acts of
    /// a short visit go mostly to the buttons in view or to a panel opened over it. Before, in a run of nine visits to
    /// the bag, whose dragon ball's row lay below its view, the drags toward it fell while a panel opened from the bag
    /// lay over it, or in no act of the visit: the ball's give came into view in one visit, and its notice never
    /// opened.
    bool scrollToButtonOutOfView() { return scrollToRow(true); }

    /// Toward a row never in view, or one out of view with a button to press; only toward the latter when asked.
    bool scrollToRow(bool toButtonOnly) {
        std::vector<const ScrollView*> lists;
        for (const Ref<Node>& node : driver.tree()) {
            if (node->isModal()) lists.clear();
            if (const auto* list = dynamic_cast<const ScrollView*>(node.get())) lists.push_back(list);
        }
        // The lists of the screen on top first: before, the lists of the screens beneath came first and took the
        // drags meant for the foot of the bag, whose give buttons were in view at 1 of 45 of his presses there in a
        // run, and at 37 of 58 after.
        for (const ScrollView* list : lists | std::views::reverse) {
            const Rect box = list->worldBox();
            const std::string name = controlOf(*list);
            // A table keeps only the rows in view, and the others lie beyond its last or before its first.
            std::vector<std::pair<int, Point>> inView;
            int count = 0;
            std::vector<bool> holdsUnpressed;
            if (const auto* table = dynamic_cast<const TableView*>(list)) {
                count = table->cellCount();
                for (const auto& [index, cell] : table->cellsInView())
                    inView.emplace_back(index, cell->worldBox().center());
            } else {
                const auto& rows = list->container()->children();
                count = static_cast<int>(rows.size());
                for (int index = 0; index < count; ++index) {
                    inView.emplace_back(index, rows[static_cast<std::size_t>(index)]->worldBox().center());
                    holdsUnpressed.push_back(holdsUnpressedButton(*rows[static_cast<std::size_t>(index)]));
                }
            }
            std::erase_if(inView, [&](const auto& row) { return !box.contains(row.second); });
            for (const auto& [index, center] : inView) m_rowsInView.insert(fmt::format("{}#{}", name, index));
            if (inView.empty()) continue;
            const auto [first, last] = std::ranges::minmax(inView, {}, &std::pair<int, Point>::first);
            for (int index = 0; index < count; ++index) {
                const bool isInView = index >= first.first && index <= last.first;
                const bool isToPress = !holdsUnpressed.empty() && holdsUnpressed[static_cast<std::size_t>(index)];
                const bool isSeen = toButtonOnly || m_rowsInView.contains(fmt::format("{}#{}", name, index));
                if (isInView || (isSeen && !isToPress)) continue;
                // Pulls the rows beyond toward the first in view, or those before it toward the last.
                const Point from = box.center();
                const bool beyond = index > last.first;
                Point along = beyond ? Point{first.second.x - last.second.x, first.second.y - last.second.y}
                                     : Point{last.second.x - first.second.x, last.second.y - first.second.y};
                // With one row in view, which way is which is not to be seen.
                if (along.x == 0 && along.y == 0) {
                    scrollAList();
                    return true;
                }
                driver.drag(from, {from.x + along.x, from.y + along.y});
                return true;
            }
        }
        return false;
    }

    /// A room of a hall, or its button, beside the tag of a blood room or a lock.
    static bool showsRareRoom(const Node& node, std::span<const std::string_view> tags = kRareRoomTags) {
        const Node* item = nullptr;
        for (const Node* row = &node; row->parent() && row->parent()->parent(); row = row->parent()) {
            const auto* list = dynamic_cast<const ScrollView*>(row->parent()->parent());
            if (list && list->container() == row->parent()) item = row;
        }
        return item && showsRareTag(*item, tags);
    }

    static bool showsRareTag(const Node& node, std::span<const std::string_view> tags) {
        return node.isVisible() && (std::ranges::find(tags, node.pictureName()) != tags.end() ||
                                    std::ranges::any_of(node.children(), [&](const Ref<Node>& child) {
                                        return showsRareTag(*child, tags);
                                    }));
    }

    /// In the club hall, while the game knows him in a club, another club's card weighs a fifth: he goes to his own
    /// club, by the hall's button to it, rather than to clubs that he can neither join nor run. Before, three pages
    /// in four that he opened there were other clubs', and as the head of a club he opened its own page 10 to 32
    /// times a run, while its join requests, its assets and its contributions each want a visit of their own.
    static double weightOfClubCard(const Node& node) {
        const Node* card = &node;
        while (card && !dynamic_cast<const ClubItem*>(card)) card = card->parent();
        if (!card || !ClubInfo::isInAClub()) return 1;
        const bool isOwn = static_cast<const ClubItem*>(card)->record().clubID == clientState().getMyClubInfo().clubID;
        return isOwn ? 1 : kWeightOfAnotherClub;
    }

    /// What the phone credit's number held when he pressed its exchange: nothing, a right number, or another text;
    /// and a right number while the game knew him with less master score than the credit asks.
    void noteExchange(const Node& form) {
        for (const Ref<Node>& node : driver.tree()) {
            const auto* box = dynamic_cast<const EditBox*>(node.get());
            if (!box || screenOf(*node) != &form) continue;
            const bool isRight = box->value() == "13800138000";
            ++m_exchanges[box->value().empty() ? 0 : isRight ? 1 : 2];
            if (isRight && clientState().role().masterScore < kPhoneCreditPrice) ++m_exchanges[3];
            return;
        }
    }

    /// The give button of a prop's row in the bag, which only a dragon ball's row shows.
    static bool isGiveOfBall(std::string_view control) {
        return control.find("PropMain/") != std::string_view::npos &&
               control.substr(0, control.rfind('#')).ends_with("/onGive");
    }

    /// A dragon ball's give he seldom presses while the game shows him with fewer chips than giving asks, which it
    /// refuses with a toast: in two runs that missed its notice he pressed it four times each, every time with fewer,
    /// and the traced presses of that kind came with the few hundred chips that a relief leaves. Since such a press
    /// counts as none, it would else draw him at its full weight at every visit while he is short.
    static double weightOfGive(std::string_view control) { return isRefusedGive(control) ? kWeightOfGiveShort : 1; }

    /// A dragon ball's give that he has never pressed draws him more while it is in view and he holds the chips that
    /// it asks: the ball's row lies at the foot of the bag, out of its view at most of his choices there, and a visit
    /// may hold only a choice or two. Before, in a run that opened the bag ten times, with 14 choices there, the give
    /// was in view at 6, weighing 5 of 10 to 16 each time with chips enough, and he pressed it at none, so that
    /// neither the receiver nor the ball's notice opened in play.
    double weightOfUntriedGive(const std::string& control) const {
        return isGiveOfBall(control) && !isRefusedGive(control) && pressesOf(control) == 0 ? kWeightOfUntriedGive : 1;
    }

    /// A blood room in a hall, and its rules' button at its table, draw him more while the rules have never opened:
    /// in one run he sat at one blood room, made eight choices there, two of them with the rules' button among his
    /// controls, and pressed it at neither, so that the rules never opened in play.
    double weightOfUnseenBloodRules(const std::string& control, const Node& node) const {
        if (screens.timesOpened("bloodNotice") > 0) return 1;
        return control.ends_with("/onBlood") || showsRareRoom(node, kBloodTag) ? kWeightOfUnseenBloodRules : 1;
    }

    /// A give of a dragon ball that the game refuses for want of chips shows him nothing behind it, so it is no press
    /// of that button to him: it stays one never pressed, which draws him and the drags of the bag toward it. Before,
    /// one such press in a run left the only give in view worn, and in four later visits to the bag with millions of
    /// chips he pressed no give.
    static bool isRefusedGive(std::string_view control) {
        return isGiveOfBall(control) && clientState().role().chips < kChipsToGiveABall;
    }

    /// A button that acts on the selected row of a list, pressed while he has selected none there, only toasts that he
    /// should, so it is no press of that button to him, as a refused give is none: it stays a button never pressed,
    /// and draws him at its full weight once he has selected a row. Before, the assets' allotment so pressed with no
    /// member selected was worn by it, and in a run of six short visits to the assets' tab as a club's head he
    /// selected a member twice and both times left by another tab: the assets' confirmation never opened.
    static bool isRefusedForWantOfRow(bool actsOnRow, bool hasSelected) { return actsOnRow && !hasSelected; }

    /// A touch of the live dealer's figure that brings no card counts as no touch of it, as a refused give does: the
    /// game shows her card only once it knows her, and else says so and asks for her, and he would else take her for
    /// known. In a run he touched her three times and met her card once, the two touches that brought none at a
    /// table whose answer for her had not come.
    void noteDealersCard() {
        if (!m_dealerTouched) return;
        const bool isShown = driver.findKind<CMainChargeInfoLayer>() != nullptr;
        if (!isShown && Clock::steadySeconds() < m_dealerTouched->second) return;
        const std::string control = std::exchange(m_dealerTouched, std::nullopt)->first;
        if (!isShown) takeBackPress(control);
    }

    /// The live dealer's figure draws him more until he has touched it once: it leans low, since her card holds him
    /// long, and at 0.6 against 1.9 to 60 for all his controls it drew his first touch at about one choice in 16 with
    /// her on show (in seven runs, after 2 to 53 such choices). A run in which she was among his controls at 100
    /// choices would miss her card about once in 500, one with 50 once in 20: her card had missed twice in a seed.
    double weightOfUntouchedDealer(const std::string& control) const {
        return control.ends_with("/m_dealer") && pressesOf(control) == 0 ? kWeightOfUntouchedDealer : 1;
    }

    /// A row of the gift list on the live dealer's card: a touch sends her that gift.
    static bool isGiftToDealer(std::string_view control) {
        return control.find("CMainChargeInfoLayer/") != std::string_view::npos &&
               control.find('#') != std::string_view::npos;
    }

    /// A button on show in that row that he has never pressed, or one that brought a screen that he has seldom opened
    /// or with a button that he has seldom pressed: once he had pressed a dragon ball's give, at the foot of the bag,
    /// its row drew no drag, and a press with too few chips left him no give to go back to.
    bool holdsUnpressedButton(const Node& node) const {
        if (!node.isVisible()) return false;
        if (takesTouches(node) && node.isEnabled() &&
            (!m_presses.contains(controlOf(node)) || curiosity(controlOf(node)) >= kCuriosityToScrollTo))
            return true;
        return std::ranges::any_of(node.children(),
                                   [&](const Ref<Node>& child) { return holdsUnpressedButton(*child); });
    }

    /// The figure at the head of a table whose room has a live dealer.
    static bool isLiveDealer(const Node& node) {
        return node.name() == "m_dealer" && dynamic_cast<const DesktopLayer*>(screenOf(node)) &&
               clientState().getHgByRoomID(clientState().roomInfo().roomID).charID != 0;
    }

    /// A control of its own; a row of a list is none by itself.
    static bool takesTouches(const Node& node) { return node.touchOptions() || !node.handlerName().empty(); }

    /// Within the window, and within the box of each list that holds it, which hides what it has scrolled away: a
    /// dragon ball's give button at the edge of the bag's list took his press, and it went to nothing.
    static bool isReachable(const Node& node) {
        const Point center = node.worldBox().center();
        if (!node.isEnabled() || !Rect::of({}, windowSize()).contains(center)) return false;
        for (const Node* inner = &node; inner->parent() && inner->parent()->parent(); inner = inner->parent()) {
            const auto* list = dynamic_cast<const ScrollView*>(inner->parent()->parent());
            if (list && list->container() == inner->parent() && !list->worldBox().contains(center)) return false;
        }
        return true;
    }

    /// Among the controls on show, above the last modal screen, one outside the rows of lists that he has never
    /// pressed.
    bool hasUnpressedButton() const {
        bool unpressed = false;
        for (const Ref<Node>& node : driver.tree()) {
            if (node->isModal()) unpressed = false;
            if (!unpressed && takesTouches(*node) && isReachable(*node) && rowOf(*node).empty() &&
                !m_presses.contains(controlOf(*node)))
                unpressed = true;
        }
        return unpressed;
    }

    static const Node* screenOf(const Node& node) {
        const Node* screen = &node;
        while (screen && !dynamic_cast<const Screen*>(screen)) screen = screen->parent();
        return screen;
    }

    /// The same control in every frame and every visit: the class of the screen that holds it, its own and its name.
    static std::string controlOf(const Node& node) {
        const Node* screen = screenOf(node);
        const std::string_view name = node.handlerName().empty() ? node.name() : node.handlerName();
        return fmt::format("{}{}/{}/{}{}", screen ? typeid(*screen).name() : "", standingOn(screen),
                           typeid(node).name(), name, rowOf(node));
    }

    /// His standing in the clubs, as the screen on show tells it, which makes its controls other controls to him:
    /// the tabs of a club's page for its join requests and its assets open their lists only for its head or
    /// vice-head, and the contributions only for a member, while on any other club's page they toast; the hall's
    /// button leads to his own club while he is in one, and to the creation form while he is in none. Three pages in
    /// four that he opened were other clubs', where he wore those tabs out (22 to 51 presses a run each), so that on
    /// his own page as its head they weighed as buttons long tried, and he opened its assets in 2 of 16 visits and
    /// its join requests with a request waiting in 1 of 10: `ClubAssetTip`, `ClubCareTip` and `ClubContriTip`
    /// missed in some runs. So would the creation form, behind a button worn out as the way to his own club.
    static std::string_view standingOn(const Node* screen) {
        if (dynamic_cast<const ClubMain*>(screen)) return ClubInfo::isInAClub() ? "@member" : "";
        if (dynamic_cast<const CGameMenuLayer*>(screen)) return standingAtTable();
        if (dynamic_cast<const TwoBtnDialog*>(screen)) return asksToStandUp(*screen) ? "@standUp" : "";
        const auto* page = dynamic_cast<const ClubInfo*>(screen);
        if (!page || !page->isMember()) return "";
        return page->ownRecord().isHead || page->ownRecord().isViceHead ? "@manager" : "@member";
    }

    /// The table menu at a match is another menu to him than at a cash table: a match refuses a stand-up and a change
    /// of table with a toast, while at a cash table a stand-up alone leaves him watching, where an empty seat offers
    /// its buy-in. Worn as one, his stand-ups at matches counted against those at cash tables: in two runs that never
    /// met the buy-in he stood up 2 and 3 times at a match's table and 0 and 1 times at a cash table.
    static std::string_view standingAtTable() {
        return Proto::isTournament(clientState().roomInfo().roomType) ? "@match" : "";
    }

    /// The question that a stand-up in mid-hand asks before it gives up what he has bet is another dialog to him
    /// than the many others of its kind (the shop's offer when his chips are short, a leave in mid-hand): worn as
    /// one, its confirm weighed as a button long tried. In three runs that traced it he cancelled three of the four
    /// questions that his stand-ups asked, and in a rerun of a seed that had never met the buy-in, his only stand-up
    /// at a cash table was so cancelled.
    static bool asksToStandUp(const Node& node) {
        return node.shownText().find("现在站起") != std::string::npos ||
               std::ranges::any_of(node.children(), [](const Ref<Node>& child) { return asksToStandUp(*child); });
    }

    /// The place in its list of the row that holds a node, so that the same button in each row of a list is a
    /// control of its own; empty outside a list.
    static std::string rowOf(const Node& node) {
        for (const Node* row = &node; row->parent() && row->parent()->parent(); row = row->parent()) {
            const Node* container = row->parent();
            const auto* list = dynamic_cast<const ScrollView*>(container->parent());
            if (!list || list->container() != container) continue;
            const auto& rows = container->children();
            return fmt::format("#{}", std::ranges::find(rows, row, &Ref<Node>::get) - rows.begin());
        }
        return "";
    }

    /// The list in which he last touched a row, which selects it, while that row is still one of its rows. A list that
    /// is built again, as a club's tab is each time that it opens, selects none: before, he took a row touched on an
    /// earlier opening of the assets' tab for selected, and pressed its allotment three times in a visit to have it
    /// refused for want of a member, in a run whose three visits to the tab never opened the confirmation.
    const Node* listOfSelectedRow() const {
        const Node* container = m_selectedRow ? m_selectedRow->parent() : nullptr;
        const auto* list = container ? dynamic_cast<const TableView*>(container->parent()) : nullptr;
        return list && list->container() == container ? list : nullptr;
    }

    /// A row of a list invites a touch as a button does, where the list shows it: the tabs of a club select a row
    /// before their button acts on it.
    static bool isRowOfList(const Node& node) {
        const Node* container = node.parent();
        const auto* list = container ? dynamic_cast<const TableView*>(container->parent()) : nullptr;
        return list && list->container() == container && list->worldBox().contains(node.worldBox().center());
    }

    /// Drags one of the lists on show along its length, so that he comes to the rows that it hides.
    void scrollAList() {
        std::vector<const ScrollView*> lists;
        for (const Ref<Node>& node : driver.tree()) {
            if (node->isModal()) lists.clear();
            if (const auto* list = dynamic_cast<const ScrollView*>(node.get())) lists.push_back(list);
        }
        if (lists.empty()) return driver.drag(anywhere(), anywhere());
        const ScrollView* list = lists[below(lists.size())];
        const Rect box = list->worldBox();
        const bool across = list->direction() == ScrollView::Direction::Horizontal;
        const float along = static_cast<float>(below(2) == 0 ? 1 : -1) *
                            ((across ? box.width : box.height) / 4 + static_cast<float>(below(200)));
        const Point from = box.center();
        driver.drag(from, across ? Point{from.x + along, from.y} : Point{from.x, from.y + along});
    }

    /// A match holds him more than his presses say: he seldom withdraws from one that he has signed up for, and
    /// mostly goes in when it starts, from its notice or its sign-up. A form that he has filled in he mostly sends
    /// rather than cancels, and he goes to his own club more often than to the others.
    static double leaning(std::string_view control, bool isFilledIn) {
        struct Leaning {
            std::string_view screen;  ///< Any when empty.
            std::string_view handler;
            double weight;
            bool whenFilledIn = false;  ///< Only on a screen into whose fields he has typed.
        };
        static constexpr Leaning kLeanings[]{
            {"", "onExitMatch", 0.1},
            // Nor does he often give up the club that he is in or heads, nor hand it over.
            {"", "onJiesanClub", 0.2},
            {"", "onOutClub", 0.2},
            {"", "onDLinkBtn3", 0.2},
            {"", "onEnter", 5},
            {"", "onEnterMath", 5},
            // An empty seat, when he watches a table, which first asks how much he takes to it.
            {"", "onSit", 5},
            {"GameSystemSignUpDialog", "onSignUp", 3},
            // The buttons of a club's tabs that act on the row selected in them, and on a request to join it.
            {"", "onCLinkRankBtn1", 5},
            {"", "onELinkBtn1", 5},
            {"", "onAgree", 5},
            // The club hall, and in it his own club, which the hall's button opens once he is in one.
            {"MainMenuLayer", "onClub", 3},
            {"ClubMain", "onCreate", 5},
            // On the page of a club that he runs, its join requests, which a head looks at first: in runs of two
            // hours he opened that tab in 3 to 7 of 15 to 41 visits with a request waiting, and in three of 24 runs
            // answered none.
            {"ClubInfo@manager", "onShengheBtn", 5},
            // Once he has typed into it: a contact form, the phone credit's number and the receiver of a dragon
            // ball; then the confirmations that follow them.
            {"", "onSumbit", 5, true},
            {"", "clickExchange", 5, true},
            {"Prop_TuHaoKa", "onOK", 5, true},
            {"", "onSure", 5},
            // A room of his own with a password, whose form comes seldom: its confirmation asks for the password.
            {"CreatePwdRoomLayer", "onOK", 5},
            {"", "onCancel", 0.2},
            {"", "onReInput", 0.2},
            // The live dealer's figure holds him in her card as long as any screen with buttons that he has not
            // pressed, and her room comes every few rounds.
            {"DesktopLayer", "m_dealer", 0.2},
            // The settings' entries that open a panel of their own, among sixteen controls: a visit gave him one or
            // two presses, each control one to four in a run, and the about and redeem-code panels opened 1 to 7
            // times a run.
            {"SettingLayer", "onAbout", 3},
            {"SettingLayer", "onSetLayer2", 3},
            {"SettingLayer", "onModifyPwd", 3},
            // A match refuses a stand-up, and he seldom asks for one there (the first leaning that fits is his).
            {"CGameMenuLayer@match", "onStandUp", 0.2},
            // Standing up at a cash table, after which alone an empty seat there offers its buy-in: he stood up one to
            // three times a run, and in a run that stood him up twice he pressed no empty seat and never met it.
            {"CGameMenuLayer", "onStandUp", 3},
            // The report of a player on his profile at a table, which opens four reasons, each of which but the
            // last closes the profile: in a run that never met the last one's screen (a report of players who play
            // together), he opened the reasons three times, pressed another each time, and never again.
            {"OthersInfoLayer", "onJuBao", 3},
            // A stand-up that he asked for in mid-hand he mostly confirms when the table asks.
            {"TwoBtnDialog@standUp", "onRightBtnClicked", 5},
            {"TwoBtnDialog@standUp", "onLeftBtnClicked", 0.2},
            // Its close cancels too: never pressed, it outweighed the cancel, and in a run whose one stand-up at a
            // cash table asked the question, it took that stand-up back.
            {"TwoBtnDialog@standUp", "onClose", 0.2},
            // The rules of a blood room, and a dragon ball given away from the bag.
            {"", "onBlood", 5},
            {"MainMenuLayer", "onProp", 3},
            {"", "onGive", 5}};
        // The same button in each row of a list leans alike.
        const std::string_view name = control.substr(0, control.rfind('#'));
        const std::string_view screen = control.substr(0, control.find('/'));
        // His standing on a screen, where it has one, leans on its own or not at all.
        const std::string_view screenClass = screen.substr(0, screen.find('@'));
        for (const auto& [inScreen, handler, weight, whenFilledIn] : kLeanings) {
            if (name.ends_with(fmt::format("/{}", handler)) &&
                (screen.ends_with(inScreen) || screenClass.ends_with(inScreen)) && isFilledIn >= whenFilledIn)
                return weight;
        }
        return 1;
    }

    /// The first time that he finds himself at a match, he may stay in his seat until it is over for him (always at
    /// a multi-table match, at one sit-and-go in three) while the table plays his hands: so a rebuy offer and the
    /// place that he ends in reach him.
    void sitOutMatch() {
        if (!isAtMatch() || servers.room().table()->room().id == m_lastMatchRoom) return;
        m_lastMatchRoom = servers.room().table()->room().id;
        if (isAtMultiTableMatch()) {
            ++m_multiTableMatches;
            offerRebuyUntilMet();
            if (std::exchange(m_isRebuyDue, false)) ++m_matchesWithRebuyDue;
        }
        if (!isAtMultiTableMatch() && below(3) != 0) return;
        const double deadline = Clock::steadySeconds() + kLongestMatchSeconds;
        while (isAtMatch() && Clock::steadySeconds() < deadline) driver.step(1);
    }

    /// While he has met the rebuy offer fewer than twice, each multi-table match that he comes to offers it once he
    /// loses his chips there. A round's trouble makes it due at his next such match in one round in six, but he came
    /// to 1 to 7 such matches a run, and in a run of 11 offers and 2 matches the offer never came.
    void offerRebuyUntilMet() {
        if (screens.timesOpened("GameSystemNeedBuy") >= kRebuysWanted) return;
        m_isRebuyDue = true;
        servers.room().matches().offerRebuyAtMatch(1 + below(3));
    }

    /// A match that he has signed up for starts while he sits at a cash table, as it may at any moment: its notice
    /// comes to him there, and mostly takes him to the match.
    void startMatchAtCashTable() {
        const standin::Table* table = servers.room().table();
        if (currentScene() != SceneType::Table || !table || table->playerSeat() == standin::kNoSeat ||
            Proto::isTournament(table->room().type))
            return;
        standin::TournamentDesk& matches = servers.login().tournaments();
        for (standin::MttPlan& match : matches.mtts()) {
            if (matches.isSignedUp(match.id) && !matches.hasStarted(match.id) &&
                matches.beginTime(match) > Clock::unixSeconds() + kMatchStartsAtTableSeconds) {
                ++m_matchStartsAtTable;
                m_startNoticeDue = {Clock::steadySeconds(), screens.timesOpened("GameSystemMttStartNotice")};
                return matches.reschedule(match, kMatchStartsAtTableSeconds);
            }
        }
    }

    /// Whether a match's start at his cash table brought its notice, a while after it began, and where he was then;
    /// one that did not owes him a sign-up.
    void tellStartNotice() {
        if (!m_startNoticeDue || Clock::steadySeconds() < m_startNoticeDue->first + 3 * kMatchStartsAtTableSeconds)
            return;
        const bool came = screens.timesOpened("GameSystemMttStartNotice") > m_startNoticeDue->second;
        fmt::print("a match started at his cash table at {:.0f} s: its notice {}; {} s later in scene {}\n",
                   m_startNoticeDue->first, came ? "came" : "did not come", 3 * kMatchStartsAtTableSeconds,
                   static_cast<int>(currentScene()));
        if (!came) oweSignUpAfterMissedStart();
        m_startNoticeDue.reset();
    }

    /// A match's start that finds him gone from the cash table brings no notice, since he may leave it in the seconds
    /// before the start, and it spends his sign-up: the next cash table that he sits at then brings a sign-up from afar
    /// for certain, rather than at one table in five (before, a start at 1,935 s of a run found him back in the hall
    /// and brought no notice, and one run that met a single start at a cash table never met the notice).
    void oweSignUpAfterMissedStart() {
        ++m_missedStarts;
        m_isSignUpOwed = true;
    }

    /// At one cash table in five that he sits at signed up for no match that is yet to start, a sign-up that he made
    /// elsewhere, as on the web, comes through for the next, so that its start finds him there (before, he sat at a
    /// cash table signed up for a match in 1 to 4 of some 35 visits a run, and its start notice came 1 to 6 times a
    /// run, in one run of eight never).
    void signUpFromAfar() {
        const standin::Table* table = servers.room().table();
        if (currentScene() != SceneType::Table || !table || table->playerSeat() == standin::kNoSeat ||
            Proto::isTournament(table->room().type) || table->room().id == m_lastCashTable)
            return;
        m_lastCashTable = table->room().id;
        standin::TournamentDesk& matches = servers.login().tournaments();
        const auto isToStart = [&](const standin::MttPlan& match) { return !matches.hasStarted(match.id); };
        const auto isWaiting = [&](const standin::MttPlan& match) {
            return isToStart(match) && matches.isSignedUp(match.id);
        };
        if ((!m_isSignUpOwed && below(kCashTablesForASignUp) != 0) || std::ranges::any_of(matches.mtts(), isWaiting))
            return;
        if (const auto next = std::ranges::find_if(matches.mtts(), isToStart); next != matches.mtts().end()) {
            matches.signUpMtt(next->id);
            m_isSignUpOwed = false;
        }
    }

    bool isAtMultiTableMatch() {
        const standin::Table* table = servers.room().table();
        return table && table->room().type == Proto::ServerRoomType::MultiTable;
    }

    bool isAtMatch() {
        const standin::Table* table = servers.room().table();
        return currentScene() == SceneType::Table && table && table->isMatch() &&
               table->playerSeat() != standin::kNoSeat && servers.room().matches().isPlaying(table->room().id);
    }

    void makeTrouble() {
        const bool isLogin = below(2) == 0;
        standin::TcpServer& server = isLogin ? static_cast<standin::TcpServer&>(servers.login()) : servers.room();
        const int kind = below(6);
        noteTrouble(isLogin, kind);
        switch (kind) {
            case 0: return server.cut();
            case 1: return server.delay(1 + below(8));
            case 2: return server.splitFrames(1 + below(40));
            case 3: return server.silence();
            case 4:
                for (const standin::WebRequest& request : servers.web().requests())
                    m_failingPaths.insert(request.path());
                for (const std::string& path : m_failingPaths) servers.web().fail(path);
                return;
            default:
                // Or he loses his chips the next time that he plays at a multi-table match, which offers him a rebuy.
                ++m_rebuyOffers;
                m_isRebuyDue = true;
                return servers.room().matches().offerRebuyAtMatch(1 + below(3));
        }
    }

    /// Between rounds his world moves on as a real server's does, through what the stand-ins say and hold: his chips
    /// run out or come back, he gains a level, a club makes him its head or a player asks to join the club that he
    /// heads, a maintenance is announced, and now and then the server sends him back to log in afresh, as a player who
    /// has never played or with one relief left. A jewel pack that he bought on the web comes. The platform offers a
    /// new version, and a parcel restocks his bag. A match that he has signed up for is brought forward to start late
    /// in the round, when he may well be at a table, or one that has been played is listed again. Every round the
    /// live dealer follows him to the type of rooms that he played last, and a blood room at each blind fills again.
    void changeWorld() {
        endABrokeSpell();
        standin::Player& player = servers.player();
        if (m_maintenance) servers.web().restore("/res/maintenance.xml");
        m_maintenance = false;
        moveDealerAndFillBloodRooms();
        keepALockedRoomOpen();
        switch (below(16)) {
            case 0: player.chips = below(standin::Player::kBrokeLine); return servers.login().tellChips();
            case 1:
                // Enough to give a dragon ball away for a while.
                player.chips = 1'234'567;
                return servers.login().tellChips();
            case 2: return gainLevel();
            case 3:
            case 15: return changeClubs();
            case 4: return announceMaintenance();
            case 5: return comeBackNew();
            case 6: return offerNewVersion();
            case 8:
            case 12: return bringMatchForward();
            case 9: {
                // A parcel that brings the props of his first bag again: the rich-man card and the dragon balls.
                const standin::Player fresh;
                player.bag = fresh.bag;
                player.richCardLeft = fresh.richCardLeft;
                return servers.login().tellBag();
            }
            case 10: return comeBackWithLastRelief();
            case 14: return deliverJewelPack();
            default: return;
        }
    }

    /// Besides the round's change, now and then the platform offers a new version, or he comes back with one relief
    /// left: each came in one round in sixteen alone, and in eight runs the update's dialog came none to seven times
    /// a run, the offer to buy by text message after the last relief none to twenty-one.
    void changeBesidesTheRound() {
        if (below(kRoundsForAnotherOffer) == 0) offerNewVersion();
        if (below(kRoundsForAnotherOffer) == 0 || owesLastRelief()) comeBackWithLastRelief();
    }

    /// He comes back with his last relief again once as many rounds as the offer's chance is have gone by since it
    /// last came, while the purchase by text message that it offers has never opened: coming in one round in sixteen
    /// alone, it came too seldom in some runs of sixty rounds for him to press the purchase at all.
    bool owesLastRelief() const {
        return screens.timesOpened("MsgPay") == 0 && m_rounds - m_lastReliefRound >= kRoundsForAnotherOffer;
    }

    /// Mostly of a new major version, which he may not decline, so that the download mostly follows. The platform
    /// offers it once a login that the round's change sets off has settled and no scene is loading: the dialog comes
    /// over whatever scene runs, and goes with it (before, offered as the round began, three offers of 23 in four
    /// runs went unseen).
    void offerNewVersion() { m_versionOfferedAt = Clock::steadySeconds() + kSecondsToOfferAVersion; }

    void offerVersionWhenSettled() {
        constexpr SceneType kPassing[]{SceneType::None, SceneType::Splash, SceneType::Login, SceneType::Loading,
                                       SceneType::Logo};
        if (!m_versionOfferedAt || Clock::steadySeconds() < *m_versionOfferedAt || !isLoginServerConnected() ||
            std::ranges::find(kPassing, currentScene()) != std::end(kPassing))
            return;
        m_versionOfferedAt.reset();
        ++m_versionOffers;
        java.offerUpdate(below(3) == 0 ? "2.1.3" : "3.0.1", "18.6 MB", "1. 牌桌动画更流畅\n2. 修复了弱网下的重连问题");
    }

    /// He comes back today broke with one relief left, whose grant says that none is left after it and offers the
    /// shop and a purchase by text message.
    void comeBackWithLastRelief() {
        ++m_lastReliefs;
        m_lastReliefRound = m_rounds;
        servers.player().chips = below(standin::Player::kBrokeLine);
        servers.player().reliefLeft = 1;
        servers.login().kick();
    }

    /// The level-up notice shows for a few seconds; it came in one round in sixteen alone, so that a run of sixty
    /// rounds missed it now and then.
    void gainLevel() {
        standin::Player& player = servers.player();
        Proto::stUpgrade upgrade;
        upgrade.levelIndex = static_cast<std::uint16_t>(player.level++);
        upgrade.exp = 100 * upgrade.levelIndex;
        upgrade.rewardChips = 500;
        servers.login().send(upgrade);
    }

    /// Now and then one of the changes that only a login or the web brings comes besides the round's other change:
    /// each came in too few rounds for him to meet its screens every time (the maintenance notice, the tutorial and
    /// the hall's tip, and in a build of phone accounts the jewel pack's awards).
    void changeAtLogin() {
        if (below(kRoundsForALoginChange) != 0) return;
        switch (below(3)) {
            case 0: return announceMaintenance();
            case 1: return comeBackNew();
            default: return deliverJewelPack();
        }
    }

    void announceMaintenance() {
        ++m_maintenances;
        m_maintenance = true;
        putUpMaintenance();
        servers.login().kick();
    }

    void putUpMaintenance() {
        servers.web().answer("/res/maintenance.xml",
                             R"(<Root><t size="30" color="242,201,107" text="停机维护"/></Root>)");
    }

    /// His account has won master score enough for the phone credit before his first login, as a tester's account
    /// has (the stand-in's player has 680, and the credit asks 5,000).
    void startWithMasterScore() { servers.player().points = kMasterScoreWon; }

    /// The server tells the game of his master score as soon as it changes, as a real server does. Before, the score
    /// that a round brought reached the game only at his next login, and a trophy bought from the exchange (20,000)
    /// left the game knowing less than the phone credit asks: the sends of a right number were refused for want of
    /// score, the form stayed on show, and he took the number for refused and typed it there a fifth as readily, then
    /// a ninth. In three runs that counted, every send of a right number (2, 2 and 5 a run, the last with the score
    /// of the start) came while the game knew him short of score, and one of them never opened the confirmation.
    void tellMasterScore() {
        Proto::stMasterExp score;
        score.tournamentsPlayed = servers.player().role().tournamentsPlayed;
        score.masterScore = servers.player().points;
        servers.login().send(score);
    }

    /// As a player who has never played: the tutorial and the hall's tip.
    void comeBackNew() {
        servers.player().makeNew();
        servers.player().hallTipSeen = false;
        servers.login().kick();
    }

    /// A jewel pack that he has paid for on the web, which a build of phone accounts cannot sell him.
    void deliverJewelPack() {
        if (servers.login().deliver(stCards[below(std::size(stCards) - 1)].productId)) ++m_jewelPacks;
    }

    /// A player asks to join the club that he heads; or else his club, or when he is in none another, makes him its
    /// head.
    void changeClubs() {
        const standin::Player& player = servers.player();
        if (m_roundsOutOfClubs > 0) return;
        if (const standin::Club* own = servers.clubs().of(player.charID); own && own->head == player.charID)
            return askToJoin(*own);
        // The head of his club hands it over to him.
        if (const standin::Club* own = servers.clubs().of(player.charID)) {
            servers.clubs().makeHead(own->id, player.charID);
            return tellClubChange(own->id);
        }
        // A club with join requests waiting for its head, while one is left, or else any club whose head
        // hands it over: he may have dissolved or left them.
        std::vector<standin::Club>& clubs = servers.clubs().all();
        if (clubs.empty()) return;
        const auto waiting = std::ranges::find_if(clubs, [](const auto& club) { return !club.applicants.empty(); });
        const standin::Club& club = waiting != clubs.end() ? *waiting : clubs[below(clubs.size())];
        servers.clubs().makeHead(club.id, player.charID);
        tellClubChange(club.id);
    }

    /// The server tells him at once when it changes his standing in a club, or when a player asks to join the club
    /// that he heads, as it does after a change that he asks for himself: before, the game heard of it only at his
    /// next login, and the hall's button to his own club led him to a club that he had left, or to the creation
    /// form, in 1 to 8 of his 19 to 26 visits to the hall a run.
    void tellClubChange(std::uint32_t clubID) { servers.login().tellClub(clubID); }

    /// After he has been in a club for some rounds on end, it may part with him, as a real server's clubs do: the
    /// head expels a member, and a club that he has headed a long while goes (its members are free again, and a
    /// regular in no club founds one in its place, so that the world keeps clubs to join and to head). For some
    /// rounds after, no club takes him. The club-creation form and its logo picker show only while he is in no club:
    /// before, the world's changes always put him into a club as its head or handed him his own, he left or dissolved
    /// one seldom, and in three runs he spent 6 to 20 of some sixty rounds in none, mostly early in the run, while in
    /// sixteen the logo picker stayed unopened in three.
    void partWithHisClub() {
        if (m_roundsOutOfClubs > 0) --m_roundsOutOfClubs;
        const Proto::CharID me = servers.player().charID;
        standin::Club* own = servers.clubs().of(me);
        ++m_rounds;
        if (own && own->head == me) ++(own->applicants.empty() ? m_roundsAsHead : m_roundsAsHeadAsked);
        if (!own) {
            ++m_roundsInNoClub;
            m_roundsInAClub = 0;
            return;
        }
        if (++m_roundsInAClub < kRoundsInAClubBeforeParting || below(kRoundsForAParting) != 0) return;
        m_roundsInAClub = 0;
        m_roundsOutOfClubs = kRoundsOutOfClubs;
        ++m_partings;
        if (own->head != me) {
            std::erase_if(own->members, [&](const standin::ClubMember& member) { return member.charID == me; });
            if (own->viceHead == me) own->viceHead = 0;
            return tellClubChange(own->id);
        }
        const std::uint32_t gone = own->id;
        std::erase_if(servers.clubs().all(), [&](const standin::Club& club) { return club.id == gone; });
        tellClubChange(gone);
        for (const standin::Person& person : standin::regulars()) {
            if (servers.clubs().of(person.charID)) continue;
            const std::string name = fmt::format("新秀牌社{}", ++m_clubsFounded);
            if (!servers.clubs().isNameTaken(name)) servers.clubs().found(name, 1, "新人互助，一起进步", person.charID);
            return;
        }
    }

    /// While he has met the hall's tip too seldom, he comes back now and then as a player who has never played, as a
    /// new account of his would. The tip shows once, at his first hall after such a login, and the rounds' other
    /// changes brought that return four to nine times a run, but he then often played a tutorial or at tables for some
    /// rounds without a hall, and in runs the tip came one to five times, and in one run never.
    void comeBackNewUntilTipMet() {
        if (screens.timesOpened("CHallTipLayer") < kHallTipsWanted && servers.player().hallTipSeen &&
            below(kRoundsForANewReturn) == 0)
            comeBackNew();
    }

    /// Counts his visits to the page of the club that he heads, for the end of the run, and notes a new visit to the
    /// hall.
    void noteClubPage() {
        if (std::exchange(m_lastHall, ClubMain::INSTANCE) != ClubMain::INSTANCE) m_waysToOwnClubThisVisit = 0;
        const ClubInfo* page = ClubInfo::INSTANCE;
        if (std::exchange(m_lastClubPage, page) == page || !page) return;
        m_workThisVisit.clear();
        const standin::Club* own = servers.clubs().of(servers.player().charID);
        if (own && own->id == page->clubId() && own->head == servers.player().charID) ++m_ownPagesAsHead;
    }

    /// His presses of the join requests' tab on the page of the club that he heads, those with a request waiting at the
    /// server, and those after which the tab listed one.
    void noteRequestsTab(const std::string& control) {
        const standin::Club* own = servers.clubs().of(servers.player().charID);
        const ClubInfo* page = ClubInfo::INSTANCE;
        if (!control.ends_with("/onShengheBtn") || !own || !page || own->id != page->clubId() ||
            own->head != servers.player().charID)
            return;
        ++m_requestTabsAsHead;
        m_requestTabsWaiting += !own->applicants.empty();
        m_requestsTabPressed = {control, Clock::steadySeconds() + kSecondsForTheRequestsList};
    }

    /// Whether the tab listed a request in the time that its list takes to come, in any frame: he may leave it sooner.
    void noteRequestsListed() {
        if (!m_requestsTabPressed) return;
        const bool isListed = driver.findKind<ClubCareCell>() != nullptr;
        if (!isListed && Clock::steadySeconds() < m_requestsTabPressed->second) return;
        const std::string control = std::exchange(m_requestsTabPressed, std::nullopt)->first;
        if (isListed) {
            ++m_requestTabsListed;
        } else {
            takeBackPressOfAnEmptyList(control);
        }
    }

    /// A press of the join requests' tab that lists none counts as no press of it, as a refused give does: he had
    /// nothing there to answer, and the tab wore out on such visits (in four runs he pressed it 11 to 61 times a run
    /// as the head, with a request waiting at 6 to 17 of them; in a run that never answered one, with a request
    /// listed at 1 of 16).
    void takeBackPressOfAnEmptyList(const std::string& control) { takeBackPress(control); }

    void takeBackPress(const std::string& control) {
        if (const auto pressed = m_presses.find(control); pressed != m_presses.end() && pressed->second > 0)
            --pressed->second;
    }

    /// Players ask to join the club that he heads until as many wait as at a busy club: one request a change left him
    /// a request waiting at 9 of 42 to 24 of 49 of his presses of its tab in three runs, since he answered each soon
    /// and the next came rounds later.
    void askToJoin(const standin::Club& club) {
        while (club.applicants.size() < kRequestsAtABusyClub && bringApplicant(club)) {
        }
        tellClubChange(club.id);
    }

    /// One of the regulars who is in no club and has not asked yet asks to join the club; when none is left, one
    /// from another club.
    bool bringApplicant(const standin::Club& club) {
        for (const standin::Person& person : standin::regulars()) {
            if (!servers.clubs().of(person.charID) &&
                std::ranges::find(club.applicants, person.charID) == club.applicants.end()) {
                servers.clubs().makeApplicant(club.id, person.charID);
                return true;
            }
        }
        return askFromAnotherClub(club);
    }

    /// A busy club has requests from players who leave another club for it, as a real server's clubs do: the world
    /// holds only one regular in no club until a club goes, and once she had joined his club no one was left to ask,
    /// 5 to 13 times in four runs of two hours. A plain member of another club leaves it and asks.
    bool askFromAnotherClub(const standin::Club& club) {
        for (standin::Club& other : servers.clubs().all()) {
            if (other.id == club.id) continue;
            for (const standin::ClubMember& member : other.members) {
                const Proto::CharID charID = member.charID;
                if (charID == other.head || charID == other.viceHead || charID == servers.player().charID ||
                    std::ranges::find(club.applicants, charID) != club.applicants.end())
                    continue;
                std::erase_if(other.members, [&](const standin::ClubMember& m) { return m.charID == charID; });
                servers.clubs().makeApplicant(club.id, charID);
                return true;
            }
        }
        return false;
    }

    /// Broke at the start of two rounds running, with no relief that lifts him over the line, his chips come back as
    /// a friend's stake or a new day's would: in runs of the phone accounts' build he made a fifth to a half of his
    /// presses with less than giving a dragon ball asks, one run five rounds on end with 11 chips.
    void endABrokeSpell() {
        standin::Player& player = servers.player();
        const bool isBroke = player.chips < standin::Player::kBrokeLine;
        if (isBroke && m_wasBroke) {
            player.chips = 1'234'567;
            servers.login().tellChips();
        }
        m_wasBroke = isBroke && !m_wasBroke;
    }

    /// A match that he has signed up for starts late in the round, or else one that has been played is listed again,
    /// for a run of its own in twenty minutes.
    void bringMatchForward() {
        standin::TournamentDesk& matches = servers.login().tournaments();
        for (standin::MttPlan& match : matches.mtts()) {
            if (matches.isSignedUp(match.id) && !matches.hasStarted(match.id))
                return matches.reschedule(match, 45 + below(40));
        }
        for (standin::MttPlan& match : matches.mtts()) {
            if (matches.hasStarted(match.id)) return matches.reschedule(match, 20 * 60);
        }
    }

    /// The live dealer moves to the plain rooms of every blind of the type of the cash table that he played last, and
    /// at every blind of the lobby a blood room has one seat left, so that the halls list one among the liveliest
    /// rooms of whichever blind they show.
    void moveDealerAndFillBloodRooms() {
        if (const DealerRooms& hosted = servers.dealerRooms();
            m_lastRooms && (hosted.type != m_lastRooms->type || hosted.smallBlind != m_lastRooms->smallBlind)) {
            servers.dealerRooms() = *m_lastRooms;
            servers.login().tellDealers();
        }
        std::map<std::pair<standin::RoomType, standin::Chips>, standin::Room*> bloodRooms;
        for (const auto& [id, room] : servers.rooms().all()) {
            if (room.kind == standin::RoomKind::Plain && hasBloodRooms(room))
                bloodRooms.try_emplace({room.type, room.stakes.smallBlind});
        }
        for (const auto& [id, room] : servers.rooms().all()) {
            if (room.kind == standin::RoomKind::Blood && room.capacity == kBloodRoomSeats)
                bloodRooms[{room.type, room.stakes.smallBlind}] = servers.rooms().find(id);
        }
        for (auto& [stakes, room] : bloodRooms) {
            if (!room)
                room = &servers.rooms().add(stakes.first, standin::RoomKind::Blood, kBloodRoomSeats, stakes.second);
            servers.rooms().seatRegulars(*room, room->capacity - 1 - room->playerCount());
        }
    }

    /// A regular keeps a room of his own locked with a password at the lowest blind of the type of the cash table that
    /// he played last, with all but two of its seats taken, so that a hall lists it among the liveliest rooms there
    /// and its lock asks for the password. Before, the world held no locked room but those that he made himself (in
    /// three runs that counted them, none was on show at any of his choices), and the password form came only after
    /// a room's creation, which asks chips enough for its blind: in a run whose four visits to the creation form in
    /// play found him three times with fewer, the form never opened.
    void keepALockedRoomOpen() {
        const standin::RoomType type = m_lastRooms ? m_lastRooms->type : standin::RoomType::Junior;
        std::optional<standin::Chips> lowest;
        standin::Room* locked = nullptr;
        for (auto& [id, room] : servers.rooms().all()) {
            if (room.type != type) continue;
            if (room.password == kLockedRoomPassword) locked = servers.rooms().find(id);
            if (room.kind == standin::RoomKind::Plain && room.password.empty())
                lowest = std::min(lowest.value_or(room.stakes.smallBlind), room.stakes.smallBlind);
        }
        if (!locked && lowest)
            locked = servers.rooms().addLocked(type, kBloodRoomSeats, *lowest, std::string(kLockedRoomPassword));
        if (locked) servers.rooms().seatRegulars(*locked, std::max(0, locked->capacity - 2 - locked->playerCount()));
    }

    /// His standing moves on too: his chips come back when he has lost them, he gains a level, his clubs change, he
    /// wins master score enough for the exchange's dearer goods, and he joins the platform's VIP membership or lets it
    /// lapse. His next login tells the game.
    void changeStanding() {
        // Chips enough to give a dragon ball away and to sit at any blind's blood room, when he has lost them at the
        // tables or sent them to the dealer but is not broke (before, in a quarter of the rounds, and in a run he had
        // 10,491 chips or less at the start of half his rounds).
        if (standin::Player& player = servers.player();
            player.chips >= standin::Player::kBrokeLine && player.chips < 2 * kChipsToGiveABall) {
            player.chips = 1'234'567;
            servers.login().tellChips();
        }
        if (below(kRoundsForALevel) == 0) gainLevel();
        // Besides the round's change, since a club's assets and its join requests are his to handle only while he
        // heads it: in runs that gave him only that, he agreed to one request or none, and allotted no asset.
        if (below(kRoundsForAClubChange) == 0) changeClubs();
        if (below(4) != 0) return;
        servers.player().points += kMasterScoreWon;
        tellMasterScore();
        // A membership mostly lasts once joined: three changes in four join it (before, one in two, and in a run of
        // channel 10 its button on his profile, which opens the membership only for a member, was pressed once in 51
        // visits).
        java.setOwnVip(below(4) != 0);
    }

    /// The type of the cash table that he is at, for the dealer to move to; and his visits to blood rooms.
    void noteRooms() {
        const standin::Table* table = servers.room().table();
        const bool isSeated = table && table->playerSeat() != standin::kNoSeat;
        const Proto::RoomID blood = isSeated && table->room().kind == standin::RoomKind::Blood ? table->room().id : 0;
        if (std::exchange(m_lastBloodRoom, blood) != blood && blood != 0) ++m_bloodRooms;
        if (isSeated && !Proto::isTournament(table->room().type)) m_lastRooms = DealerRooms{table->room().type, 0};
    }

    /// Rooms of a player's own making, and those of a match, have no blood rooms beside them.
    static bool hasBloodRooms(const standin::Room& room) {
        return !Proto::isTournament(room.type) && room.type != standin::RoomType::SelfCreated && room.password.empty();
    }

    /// For a long spell of the wait indicator: the round's trouble, as it began.
    void noteTrouble(bool isLogin, int kind) {
        static constexpr std::string_view kKinds[]{"cut", "delayed", "split", "silent", "the web failing", "none"};
        m_trouble =
            fmt::format("{} since {:.0f} s",
                        kind < 4 ? fmt::format("the {} server's link {}", isLogin ? "login" : "room", kKinds[kind])
                                 : std::string(kKinds[kind]),
                        Clock::steadySeconds());
    }

    void endTrouble() {
        m_trouble = "none";
        for (standin::TcpServer* server : std::array<standin::TcpServer*, 2>{&servers.login(), &servers.room()}) {
            server->delay(0);
            server->splitFrames(0);
            server->silence(false);
        }
        for (const std::string& path : m_failingPaths) servers.web().restore(path);
        // The maintenance notice of the round is still up once the web answers again, as a real server's is: the
        // failure had answered its path too, and its restoring took the notice down, so that a login after the
        // spell found none (the run that missed it logged the notice's request refused once, in such a spell).
        if (m_maintenance) putUpMaintenance();
    }

    std::mt19937 m_dice{seed()};
    std::set<std::string> m_failingPaths;
    std::map<std::string, int> m_presses;
    std::map<std::string, int> m_typed;
    std::string m_lastPressed;
    double m_lastPressedAt = 0;
    const Node* m_lastPressedIn = nullptr;
    /// The controls after whose press a field took his typing, and those of them, by the screen that holds them,
    /// through which he has typed a text.
    std::set<std::string> m_opensField;
    std::set<std::pair<const Node*, std::string>> m_typedVia;
    /// By control, the screens that came into view soon after he last pressed it.
    std::map<std::string, std::set<std::string>> m_brought;
    /// By screen class, the buttons outside the rows of lists that he has been offered there.
    std::map<std::string, std::set<std::string>> m_buttonsOf;
    /// By place and text, how often a text did not show after he typed it; and the place and text of the last.
    std::map<std::string, int> m_refused;
    std::pair<std::string, std::string> m_justTyped;
    /// By screen, the last text that he typed into each of its fields; and a form that he has just sent.
    std::map<const Node*, std::map<std::string, std::string>> m_lastTypedIn;
    const Node* m_sentFrom = nullptr;
    std::set<const Node*> m_screensAtSend;
    /// By screen, the texts that he has typed into its fields.
    std::map<const Node*, std::set<std::string>> m_textsTypedIn;
    /// The screens on show when he typed a text: the same address may be a later screen's, which then leans alike.
    std::set<const Node*> m_filledIn;
    /// The row that he last touched in a list, which selects it.
    Ref<Node> m_selectedRow;
    /// Each list's rows that he has had in view, by the list's control and the row's place.
    std::set<std::string> m_rowsInView;
    bool m_maintenance = false;
    /// When the platform offers a new version that it has for him.
    std::optional<double> m_versionOfferedAt;
    /// Broke at the start of the last round, and not lifted then.
    bool m_wasBroke = false;
    int m_roundsInAClub = 0;
    int m_roundsOutOfClubs = 0;
    int m_clubsFounded = 0;
    int m_rounds = 0;
    int m_roundsInNoClub = 0;
    int m_partings = 0;
    int m_roundsAsHead = 0;
    int m_roundsAsHeadAsked = 0;
    const ClubInfo* m_lastClubPage = nullptr;
    const ClubMain* m_lastHall = nullptr;
    int m_waysToOwnClubThisVisit = 0;
    std::set<std::string> m_workThisVisit;
    int m_ownPagesAsHead = 0;
    int m_requestTabsAsHead = 0;
    int m_requestTabsWaiting = 0;
    int m_requestTabsListed = 0;
    /// The last press of that tab, and when the list should show by.
    std::optional<std::pair<std::string, double>> m_requestsTabPressed;
    std::optional<DealerRooms> m_lastRooms;
    Proto::RoomID m_lastMatchRoom = 0;
    Proto::RoomID m_lastCashTable = 0;
    Proto::RoomID m_lastBloodRoom = 0;
    int m_pressesNotReached = 0;
    /// What his world brought of its rarest screens' causes, for the end of the run.
    int m_versionOffers = 0;
    int m_lastReliefs = 0;
    /// The round in which his last relief came last.
    int m_lastReliefRound = 0;
    int m_maintenances = 0;
    int m_jewelPacks = 0;
    int m_matchStartsAtTable = 0;
    /// When the last match started at his cash table, and how often its notice had come by then.
    std::optional<std::pair<double, int>> m_startNoticeDue;
    int m_missedStarts = 0;
    bool m_isSignUpOwed = false;
    int m_rebuyOffers = 0;
    int m_multiTableMatches = 0;
    int m_matchesWithRebuyDue = 0;
    bool m_isRebuyDue = false;
    int m_bloodRooms = 0;
    int m_choicesAtBloodRoom = 0;
    int m_choicesWithBloodRules = 0;
    int m_gives = 0;
    std::array<int, 4> m_exchanges{};
    int m_givesWithChips = 0;
    int m_standUpsAtMatch = 0;
    int m_standUpsAtCash = 0;
    int m_choicesWithEmptySeat = 0;
    int m_choicesInBag = 0;
    int m_choicesWithDealer = 0;
    int m_tablesWithDealer = 0;
    Proto::RoomID m_lastDealerRoom = 0;
    std::optional<std::pair<std::string, double>> m_dealerTouched;
    std::pair<double, double> m_longestWait{};
    std::pair<double, std::string> m_waitFrom;
    std::string m_trouble = "none";
    int m_choicesWithGive = 0;
    int m_choicesWithLockedRoom = 0;
    int m_lockedRoomPresses = 0;
    double m_secondsWatching = 0;
    int m_watchSpells = 0;
    bool m_wasWatching = false;
    double m_lastFreeAt = Clock::steadySeconds();
};

TEST_P(RandomPlayer, NeverCrashesAndAlwaysFindsHisWayBack) {
    ASSERT_EQ(ChannelManager::getIntance()->getType(), GetParam())
        << "the game keeps the channel of its first launch: play one channel in a process";
    const int minutes = fromEnvironment("VEZIV_RANDOM_MINUTES", 20);
    const double end = Clock::steadySeconds() + 60 * minutes;
    launch();
    while (Clock::steadySeconds() < end) {
        playRound();
        findWayHome();
    }
    tellClubRounds();
    tellRareScreens();
    tellWorldsOffers();
    tellPressesNotReached();
    tellDealerAndWaits();
    const std::vector<std::string> neverOpened = screens.neverOpened();
    ScreensOpened behindByName;
    const ScreensOpened byName = openEachByName(kSpellInOpenedPerMinute * minutes, behindByName);
    std::vector<std::string> unreached;
    std::size_t foundBehind = 0;
    std::size_t elsewhere = 0;
    for (const std::string& screen : neverOpened) {
        // A screen that a button leads to as well as `open` is his to find in play: what `open` showed of it, or
        // behind it, says nothing of that button's route.
        const bool hasButton = ScreenTable::shared().isReachedByButton(screen);
        const bool onlyByName = !hasButton && byName.hasOpened(screen);
        const bool isBehind = !hasButton && !onlyByName && behindByName.hasOpened(screen);
        const bool isOfOtherChannels = !onlyByName && !isBehind && !ChannelScreens::leadsTo(GetParam(), screen);
        fmt::print("never opened: {}{}\n", screen,
                   onlyByName          ? " (only `open` shows it)"
                   : isBehind          ? " (found behind one that only `open` shows)"
                   : isOfOtherChannels ? " (only other channels' builds lead to it)"
                   : hasButton         ? " (`open` shows it, but no button opened it)"
                                       : "");
        if (isBehind) ++foundBehind;
        if (isOfOtherChannels) ++elsewhere;
        if (!onlyByName && !isBehind && !isOfOtherChannels) unreached.push_back(screen);
    }
    fmt::print(
        "channel {}: {} of {} screens opened in play, {} more behind those that only `open` shows, {} of other "
        "channels\n",
        static_cast<int>(GetParam()), ScreensOpened::all().size() - neverOpened.size(), ScreensOpened::all().size(),
        foundBehind, elsewhere);
    // A shorter run only lists them.
    if (minutes >= kMinutesToFindEveryScreen) {
        EXPECT_THAT(unreached, testing::IsEmpty()) << "he never found his way to these";
    }
}

INSTANTIATE_TEST_SUITE_P(Channels, RandomPlayer, testing::ValuesIn(channelsToPlay()),
                         [](const testing::TestParamInfo<ChannelType>& channel) {
                             return fmt::format("Channel{}", static_cast<int>(channel.param));
                         });

}  // namespace

namespace {

// A screen renamed in the game and not in the channels' table would be expected in every channel's run, and its
// buttons would show in every build.
TEST(ChannelScreens, NameScreensOfTheGame) {
    for (const ChannelScreens::Screen& screen : ChannelScreens::kScreens)
        EXPECT_THAT(ScreensOpened::all(), testing::Contains(screen.name));
}

}  // namespace
