// The message centre from the main menu: the notice pages, the kept system messages and the mail.
#include <filesystem>

#include "common/Routes.h"
#include "common/config/SaveDataManger.h"
#include "common/device/System.h"
#include "desktop/driver/DriveProtocol.h"
#include "engine/scene/Director.h"
#include "net/CDownLoadFile.h"
#include "proto/Social.h"
#include "social/chat/CDialogPanelView.h"
#include "social/mail/MailSysLayer.h"
#include "social/messages/ActivityLayer.h"
#include "social/messages/SystemMsgLayer.h"
#include "social/notices/Announcement.h"
#include "social/notices/CNoticLayer.h"
#include "state/DataManager.h"
#include "state/features/BBSDataManager.h"
#include "state/features/UserRecord.h"
#include "support/Journey.h"

using testing::ElementsAre;

namespace {

using Proto::stMailOperateC;

class Messages : public Journey {
protected:
    explicit Messages(float width = 1136) : Journey(width) {}

    void tapAndWait(std::string_view name) {
        driver.tap(name);
        driver.step(1);
    }

    // Returns void because ASSERT_TRUE needs a function that does. A failed assertion leaves this
    // helper alone and does not end the calling test by itself.
    void openMail() {
        logIn();
        tapAndWait("onMail");
        ASSERT_TRUE(MailSysLayer::INSTANCE);
    }

    // Dereferences the instance unchecked, so call it only while the mail window is open.
    MailSysLayer& mailWindow() const { return *MailSysLayer::INSTANCE.get(); }

    // Copies the raw pointers in list order: mail rows, an unfolded detail and the page cells
    // alike. Tests rely on these positions. The pointers own nothing, so take a new list after any
    // tap that may rebuild it.
    std::vector<engine::Node*> listed() const {
        std::vector<engine::Node*> nodes;
        for (const auto& node : mailWindow().list().m_nodeVec) nodes.push_back(node.get());
        return nodes;
    }

    // The cast skips details and page cells, so the result holds the mails of the current page
    // only, from top to bottom.
    std::vector<std::int32_t> rowIds() const {
        std::vector<std::int32_t> ids;
        for (auto* node : listed()) {
            if (auto* row = dynamic_cast<MailItem*>(node)) ids.push_back(row->mailId());
        }
        return ids;
    }

    // Throws instead of returning null, so callers may use the reference at once. A mail on
    // another page counts as absent, as only the listed nodes are searched.
    MailItem& row(std::int32_t mailId) const {
        for (auto* node : listed()) {
            if (auto* found = dynamic_cast<MailItem*>(node); found && found->mailId() == mailId) return *found;
        }
        throw Driver::Error("no row for mail " + std::to_string(mailId));
    }

    // Counts rather than answers yes or no, so a test can tell one open detail from two left open
    // side by side.
    int details() const {
        return static_cast<int>(
            std::ranges::count_if(listed(), [](auto* node) { return dynamic_cast<MailSystem*>(node); }));
    }

    // Gives the first detail from the top, or null when every mail is folded.
    MailSystem* detail() const {
        for (auto* node : listed()) {
            if (auto* found = dynamic_cast<MailSystem*>(node)) return found;
        }
        return nullptr;
    }

    /// Taps the row and waits for what that brings.
    void tapRow(std::int32_t mailId) {
        // The row is looked up at the moment of the tap and passed as a node, so the mail's id
        // decides what is hit, whatever its place in the list.
        driver.tap(&row(mailId));
        driver.step(1);
    }

    // Keeps the order and the repeats: a body fetched twice gives its id twice, so a match with a
    // single element proves a single fetch.
    std::vector<std::string> bodyRequests() const {
        std::vector<std::string> ids;
        for (const auto& request : servers.web().requests("/getMailDes.php")) ids.push_back(request.field("mailid"));
        return ids;
    }

    // Decodes the recorded operations in order of arrival, so after a mail is opened and then
    // claimed, index 0 is the reading and index 1 the claim.
    std::vector<stMailOperateC> operations() const {
        std::vector<stMailOperateC> found;
        for (const auto& bytes : servers.login().requests().of(stMailOperateC::id)) {
            found.push_back(*Proto::read<stMailOperateC>(bytes));
        }
        return found;
    }

    // Null unless the notice tab is up. Ask again after changing tabs instead of keeping the
    // pointer.
    ActivityLayer* noticeTab() const { return driver.findKind<ActivityLayer>(); }

    /// Each tab, and an open mail, at this width.
    void pictureEveryTab(std::string_view width) {
        logIn();
        // The notices must be there before the tap on _vipBtn; without them the button shows a
        // text and no tab opens, which would fail the assertion below.
        servers.login().tellNotices();
        servers.login().systemMessage("本周六晚八点锦标赛开赛，欢迎报名参加。");
        servers.login().systemMessage("您的好友 河牌之王 送给您 2000 金币。");
        driver.step(4);
        tapAndWait("_vipBtn");
        ASSERT_TRUE(noticeTab());
        driver.step(1);
        saveScreen(fmt::format("messages_notices_{}", width));
        tapAndWait("onSystemMsg");
        saveScreen(fmt::format("messages_system_{}", width));
        tapAndWait("FriendBtn");
        saveScreen(fmt::format("messages_mail_{}", width));
        tapRow(6);
        // The body comes by a web request of its own, so the picture waits for an attachment's
        // text instead of a fixed time. Mail 6 is left unfolded for the caller's checks.
        waitFor("the body", [&] { return driver.hasText(" × 5000"); });
        saveScreen(fmt::format("messages_mail_detail_{}", width));
    }
};

class NarrowMessages : public Messages {
protected:
    NarrowMessages() : Messages(960) {}
};

class WideMessages : public Messages {
protected:
    WideMessages() : Messages(1400) {}
};

TEST_F(NarrowMessages, EveryTabFitsAndTapsStillReachTheShrunkenRows) {
    pictureEveryTab("960");
    // The rows are drawn smaller than their 926 units, and taps on them still count.
    EXPECT_LT(row(6).worldBox().width, 926);
    // The detail is still open from the tap in pictureEveryTab(); a tap that missed the smaller
    // row would have left none.
    EXPECT_EQ(details(), 1);
}

TEST_F(WideMessages, EveryTabStandsInTheMiddle) {
    pictureEveryTab("1400");
    // More width than the default does not stretch the rows: they stay at their full 926 units.
    EXPECT_EQ(row(6).worldBox().width, 926);
}

// Notices

TEST_F(Messages, TheNoticeTabPagesThroughTheNoticesAndTellsWhichWasRead) {
    logIn();
    servers.login().tellNotices();
    driver.step(1);
    tapAndWait("_vipBtn");
    ActivityLayer* tab = noticeTab();
    ASSERT_TRUE(tab);
    const auto& pages = tab->cells();
    // A fatal check, since the pages are indexed up to 2 from here on.
    ASSERT_EQ(pages.size(), 3u);
    // One dot for each of the three pages: the one in view is selected and the other two are
    // plain.
    EXPECT_EQ(std::ranges::count(driver.tree(), "face_selectedPoint.png", &engine::Node::pictureName), 1);
    EXPECT_EQ(std::ranges::count(driver.tree(), "face_normalPoint.png", &engine::Node::pictureName), 2);
    for (const char* text : {"欢迎入座", "欢迎来到 Veziv Hold'em！", "绿色游戏公约", "周末锦标赛"}) {
        EXPECT_TRUE(driver.hasText(text)) << text;
    }
    // Pictures fit 460 by 287: 560 by 360 and 920 by 287.
    const auto pictureScale = [&](int page) {
        // Takes the first named sprite on the page other than the slider. It returns 0 while there
        // is none, which the wait below uses as the sign that no picture has come.
        for (const auto& child : pages[page]->children()) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
                sprite && !sprite->pictureName().empty() && sprite->pictureName() != "slider.png") {
                return sprite->scaleX();
            }
        }
        return 0.f;
    };
    // Both 0, no picture yet, and 1, a picture not yet scaled, mean keep waiting. Page 2 is a fit
    // sign because its final scale is neither.
    waitFor("it", [&] { return pictureScale(2) != 0 && pictureScale(2) != 1; });
    // The smaller ratio wins: for 560 by 360, 460/560 is about 0.821 and 287/360 about 0.797, so
    // the height decides. For 920 by 287 the width gives 460/920 = 0.5 and the height 1, so the
    // width decides.
    EXPECT_NEAR(pictureScale(0), 287.f / 360, 0.001);
    EXPECT_NEAR(pictureScale(2), 0.5, 0.001);
    saveScreen("messages_notices");

    // A swipe turns the pages, as far as its speed carries them, and the dots follow.
    driver.drag({900, 250}, {500, 250});
    driver.step(0.5);
    EXPECT_GT(tab->pages()->getCurPageIdx(), 0);
    // Goes to the third page wherever the swipe ended, so that the checks on notice 3 start from a
    // known page.
    tab->pages()->jumpToPage(2, false);
    driver.step(0.5);
    EXPECT_EQ(std::ranges::count(driver.tree(), "face_selectedPoint.png", &engine::Node::pictureName), 1);
    // A shorter list that comes meanwhile leaves the page with the notice it shows.
    servers.login().notices().resize(1);
    servers.login().tellNotices();
    driver.step(1);
    const std::int32_t shown = pages[2]->noticeId();
    EXPECT_EQ(shown, 3);
    // Held in a variable because the iterator found and the end it is compared with must belong to
    // the same sequence.
    const auto tree = driver.tree();
    // The handler's name alone does not tell the pages apart, so the button is also picked by its
    // place: wholly between the edges of the 1136 wide screen.
    const auto onScreen = std::ranges::find_if(tree, [](const auto& node) {
        return node->handlerName() == "onSave" && node->worldBox().x > 0 && node->worldBox().right() < 1136;
    });
    ASSERT_NE(onScreen, tree.end());
    driver.tap(onScreen->get());
    driver.step(1);
    // Must hold before last() is dereferenced on the next line.
    ASSERT_EQ(servers.login().requests().count<Proto::stReadBBSC>(), 1);
    EXPECT_EQ(int(servers.login().requests().last<Proto::stReadBBSC>()->noticeID), 3);
}

TEST_F(Messages, ALoginBringsTheNoticesAndTheBoard) {
    // Set before logIn(), since the push is part of the login itself.
    servers.login().pushesNoticesAtLogin = true;
    logIn();
    driver.step(1);
    EXPECT_EQ(BBSDataManager::shareBBSDataManager()->getBBSList().size(), 3u);
    EXPECT_TRUE(driver.findKind<Announcement>());
}

TEST_F(Messages, WithoutNoticesTheButtonSaysSoAndTheTabAsksForThem) {
    logIn();
    tapAndWait("_vipBtn");
    EXPECT_TRUE(driver.hasText("暂时没有活动，敬请期待！"));
    EXPECT_FALSE(noticeTab());

    // The tabs go round; the notice tab asks for the missing list and shows it the next time.
    tapAndWait("onMail");
    tapAndWait("onSystemMsg");
    EXPECT_TRUE(driver.findKind<SystemMsgLayer>());
    // Changing to another tab closes the mail window and clears its instance, so mailWindow() may
    // not be used from here until the mail tab is opened again.
    EXPECT_FALSE(MailSysLayer::INSTANCE);
    tapAndWait("NoticBtn");
    ASSERT_TRUE(noticeTab());
    EXPECT_FALSE(driver.findKind<SystemMsgLayer>());
    EXPECT_TRUE(driver.hasText("暂时没有公告"));
    // Opening the tab without a list sends one request. By the next line the three notices are
    // stored, yet the open tab keeps its empty text; it takes the list up only when opened anew.
    EXPECT_EQ(servers.login().requests().count<Proto::stSystemBBSListC>(), 1);
    EXPECT_EQ(BBSDataManager::shareBBSDataManager()->getBBSList().size(), 3u);
    EXPECT_TRUE(driver.hasText("暂时没有公告"));
    tapAndWait("FriendBtn");
    EXPECT_TRUE(MailSysLayer::INSTANCE);
    tapAndWait("NoticBtn");
    ASSERT_TRUE(noticeTab());
    EXPECT_EQ(noticeTab()->cells().size(), 3u);
    tapAndWait("CloseBtn");
    driver.step(1);
    EXPECT_FALSE(noticeTab());
}

// System messages

TEST_F(Messages, SystemTextsAreToastedThenListedNewestFirst) {
    logIn();
    // Five more than the window keeps: of 25 messages the last 20 remain, 6 to 25, so number 5 is
    // the newest one that has to be missing.
    for (int i = 1; i <= 25; ++i) {
        servers.login().systemMessage(fmt::format("系统消息{}", i));
        driver.step(0.2);
        EXPECT_TRUE(driver.hasText(fmt::format("系统消息{}", i))) << i;
    }
    // Taken right after the last message, as the list shows the time of arrival and not that of
    // opening the window.
    const std::time_t now = System::getCurrTime();
    driver.step(3);
    tapAndWait("onMail");
    tapAndWait("onSystemMsg");
    auto* window = driver.findKind<SystemMsgLayer>();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->list().m_nodeVec.size(), 20u);
    EXPECT_TRUE(driver.hasText("系统消息25"));
    EXPECT_FALSE(driver.hasText("系统消息5"));
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0, hence the 1 added; the seventh of March at five past nine reads "03-07
    // 09:05".
    EXPECT_TRUE(driver.hasText(
        fmt::format("{:02d}-{:02d} {:02d}:{:02d}", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min)));
    const auto first = window->list().m_nodeVec.front();
    // The texts sit two levels down, among the children of the row's first child, so this proves
    // that the top row itself is the newest message, not just that the text is somewhere on
    // screen.
    EXPECT_TRUE(std::ranges::any_of(first->children().front()->children(),
                                    [](const auto& node) { return node->shownText() == "系统消息25"; }));
    saveScreen("messages_system");
}

// Mail

TEST_F(Messages, MailIsReadClaimedAndDeleted) {
    logIn();
    EXPECT_EQ(driver.text("_msgtxt"), "3");
    tapAndWait("onMail");
    ASSERT_TRUE(MailSysLayer::INSTANCE);
    EXPECT_THAT(rowIds(), ElementsAre(6, 5, 4, 3, 2));
    EXPECT_FALSE(driver.find("nomailTip"));
    saveScreen("messages_mail");

    // The detail unfolds under its row with a click; the body comes once and the reading is told once.
    audio.effects.clear();
    tapRow(6);
    EXPECT_THAT(audio.effects, testing::Contains(testing::StartsWith("click")));
    ASSERT_EQ(details(), 1);
    // Mail 6 is the first row, at index 0, so its detail belongs at index 1.
    EXPECT_EQ(listed()[1], detail());
    waitFor("it", [&] { return driver.hasText("新手礼包已送达，请领取附件中的金币和大喇叭。"); });
    EXPECT_TRUE(driver.hasText("附件(2):"));
    EXPECT_TRUE(driver.hasText(" × 5000"));
    EXPECT_TRUE(driver.hasText(" × 2"));
    saveScreen("messages_mail_detail");
    // Folding and unfolding again is what puts the "once" to the test: neither a second body
    // request nor a second Read operation may follow.
    tapRow(6);
    EXPECT_EQ(details(), 0);
    driver.step(1);
    tapRow(6);
    EXPECT_THAT(bodyRequests(), ElementsAre("6"));
    const auto request = servers.web().requests("/getMailDes.php").front();
    EXPECT_EQ(request.field("mailtype"), "1");
    EXPECT_EQ(request.field("charid"), std::to_string(clientState().role().charID));
    ASSERT_EQ(operations().size(), 1u);
    EXPECT_EQ(int(operations()[0].operation), stMailOperateC::Read);
    EXPECT_EQ(int(operations()[0].mailID), 6);
    driver.step(1);
    EXPECT_EQ(clientState().getMail(6)->state, MailState::Read);  // As the server sent it again.

    // No delete before the claim.
    tapAndWait("onDeleteBtn");
    EXPECT_TRUE(driver.hasText("必须要领取附件之后才能删除！"));
    // The refusal comes without the server being asked: no delete request has reached it.
    EXPECT_EQ(servers.login().requests().count<Proto::stDeleteMailC>(), 0);

    // Remembered before the claim, so the checks below measure the gain of 5000 and do not depend
    // on the starting sum.
    const auto chips = servers.player().chips;
    tapAndWait("onPayQtClick");
    EXPECT_FALSE(driver.find("onPayQtClick"));
    EXPECT_FALSE(driver.hasText(" × 5000"));
    EXPECT_TRUE(detail()->attachmentNodes().empty());
    ASSERT_EQ(operations().size(), 2u);
    EXPECT_EQ(int(operations()[1].operation), stMailOperateC::Claim);
    EXPECT_EQ(servers.player().chips, chips + 5000);
    driver.step(1);
    EXPECT_EQ(Proto::Chips(clientState().role().chips), chips + 5000);

    // The same button that was refused above now deletes, because the attachments have been
    // claimed. The row and its detail both go.
    tapAndWait("onDeleteBtn");
    EXPECT_TRUE(driver.hasText("删除邮件成功！"));
    ASSERT_EQ(servers.login().requests().count<Proto::stDeleteMailC>(), 1);
    EXPECT_EQ(int(servers.login().requests().last<Proto::stDeleteMailC>()->mailID), 6);
    EXPECT_THAT(rowIds(), ElementsAre(5, 4, 3, 2));
    EXPECT_EQ(details(), 0);
}

TEST_F(Messages, AnEmptyBodyIsFetchedOnceAndItsAttachmentsShow) {
    openMail();
    tapRow(3);
    waitFor("it", [&] { return driver.hasText(" × 1000"); });
    EXPECT_TRUE(driver.hasText("附件(2):"));  // The prop that the catalogue lacks has no row.
    // An empty text is still an arrived body: the detail must stop waiting, and opening it again
    // must not fetch it a second time.
    EXPECT_FALSE(detail()->isWaiting());
    tapRow(3);
    driver.step(1);
    tapRow(3);
    driver.step(1);
    EXPECT_THAT(bodyRequests(), ElementsAre("3"));
    EXPECT_TRUE(driver.hasText(" × 1000"));
}

TEST_F(Messages, AClaimReachesItsMailAfterANewListHasReorderedTheStore) {
    openMail();
    tapRow(6);
    waitFor("it", [&] { return driver.hasText(" × 5000"); });
    auto& mails = servers.login().mails();
    // The new mails arrive while the detail of mail 6 is open, so a detail that remembered a
    // position in the store instead of an id would now point at another mail.
    for (const auto& extra : standin::manyMails(30)) {
        auto mail = extra;
        mail.type = 1;
        mails.push_back(mail);
    }
    servers.login().tellMails();
    driver.step(1);
    tapAndWait("onPayQtClick");
    ASSERT_EQ(int(operations().back().operation), stMailOperateC::Claim);
    EXPECT_EQ(int(operations().back().mailID), 6);
    EXPECT_EQ(clientState().getMail(6)->state, MailState::Claimed);
    // Mail 6 and one other that the lists already hold as claimed; a claim that marked a further
    // mail too would make three.
    EXPECT_EQ(std::ranges::count(clientState().mails(), MailState::Claimed, &MailProperty::state), 2);
}

TEST_F(Messages, AnOpenMailHidesItsContentsOnceTheyAreScrolledUpOutOfTheList) {
    openMail();
    tapRow(6);
    waitFor("the body", [&] { return driver.hasText(" × 5000"); });
    // The rows under the detail pull its bottom 360 units up, and 105 more passes the top of the 405 of the list.
    mailWindow().scrollView().scrollToBottom();
    driver.step(0.5);
    EXPECT_FALSE(driver.hasText(" × 5000"));
    // Scrolling back is enough to show the contents again, with no new tap: they were hidden, not
    // removed.
    mailWindow().scrollView().scrollToTop();
    driver.step(0.5);
    EXPECT_TRUE(driver.hasText(" × 5000"));
}

TEST_F(Messages, AFailedBodyIsToastedAndItsSpinnerTurns) {
    // Set before the window opens, so that the very first request for a body gets the error.
    servers.web().answer("/getMailDes.php", "", 500);
    openMail();
    tapRow(2);
    waitFor("it", [&] { return driver.hasText("获取邮件失败"); });
    ASSERT_TRUE(detail());
    // The failure does not end the waiting state, so the detail stays unfolded with its spinner.
    EXPECT_TRUE(detail()->isWaiting());
}

TEST_F(Messages, FortyOneMailsArePagedAndOnlyAStillSingleFingerTaps) {
    // Pages hold 20 rows, so 41 mails make three pages of 20, 20 and 1: a first, a middle and a
    // last one.
    servers.login().mails() = standin::manyMails(41);
    const std::string history = CDownLoadFile::getDownLoadDir() + "/dailogData.xml";
    // Checked beforehand, or the later check could be met by a file left from another run instead
    // of one written on the way to the mail window.
    ASSERT_FALSE(std::filesystem::exists(history));
    openMail();
    EXPECT_TRUE(driver.hasText("您的邮件数量已达到上限,需手动删除才能接收新的邮件"));
    EXPECT_TRUE(std::filesystem::exists(history));
    EXPECT_EQ(rowIds().size(), 20u);
    // Twenty rows and one page cell at the end; the first page has none at the front, as nothing
    // comes before it.
    EXPECT_EQ(listed().size(), 21u);
    EXPECT_TRUE(dynamic_cast<RankPageCell*>(listed().back()));
    // The cell for the next page is the last node, so it has to be scrolled into view before it
    // can be tapped.
    mailWindow().scrollView().scrollToBottom();
    driver.step(0.5);
    driver.tapText("下一页");
    driver.step(1);
    EXPECT_EQ(mailWindow().page(), 2);
    EXPECT_EQ(rowIds().size(), 20u);
    EXPECT_TRUE(dynamic_cast<RankPageCell*>(listed().front()));
    EXPECT_TRUE(dynamic_cast<RankPageCell*>(listed().back()));
    mailWindow().scrollView().scrollToBottom();
    driver.step(0.5);
    driver.tapText("下一页");
    driver.step(1);
    EXPECT_EQ(mailWindow().page(), 3);
    EXPECT_EQ(rowIds().size(), 1u);
    // One row and the cell for the previous page, which now stands in front; no cell follows on
    // the last page.
    EXPECT_EQ(listed().size(), 2u);
    EXPECT_TRUE(dynamic_cast<RankPageCell*>(listed().front()));
    driver.tapText("上一页");
    driver.step(1);
    EXPECT_EQ(mailWindow().page(), 2);

    // A second detail takes the place of the first.
    const auto ids = rowIds();
    // Index 0 is the previous-page cell, ids[0] is at 1 and ids[1] at 2, so this detail lands at
    // 3. Opening ids[0] next removes it and puts the new one at 2.
    tapRow(ids[1]);
    EXPECT_EQ(listed()[3], detail());  // Under the previous-page row and the two rows.
    tapRow(ids[0]);
    EXPECT_EQ(details(), 1);
    EXPECT_EQ(listed()[2], detail());
    tapRow(ids[0]);
    EXPECT_EQ(details(), 0);

    // Two fingers make no tap, nor does a finger that moves 11 units; one that moves 10 does.
    const engine::Point at = row(ids[0]).worldBox().center();
    using engine::TouchPhase;
    auto& input = engine::Director::shared().input();
    // The first finger is right on the row and neither one moves, so only their number keeps this
    // from being a tap.
    const engine::InputDispatcher::Finger two[] = {{7, at}, {8, at + engine::Point{0, -200}}};
    input.touches(TouchPhase::Began, two);
    input.touches(TouchPhase::Ended, two);
    driver.step(1);
    EXPECT_EQ(details(), 0);
    // One finger now, with the same path each time but for its length, which pins the limit: 10
    // units still count as a tap and 11 do not.
    input.touch(TouchPhase::Began, at, 9);
    input.touch(TouchPhase::Moved, at + engine::Point{11, 0}, 9);
    input.touch(TouchPhase::Ended, at + engine::Point{11, 0}, 9);
    driver.step(1);
    EXPECT_EQ(details(), 0);
    input.touch(TouchPhase::Began, at, 9);
    input.touch(TouchPhase::Moved, at + engine::Point{10, 0}, 9);
    input.touch(TouchPhase::Ended, at + engine::Point{10, 0}, 9);
    driver.step(1);
    EXPECT_EQ(details(), 1);
}

TEST_F(Messages, TheDriverOpensTheOlderViews) {
    logIn();
    servers.login().tellNotices();
    driver.step(1);
    DriveProtocol protocol{driver};
    for (const char* name :
         {"CNoticLayer", "NoticCell", "CMainMsgNode", "DropMsgCell", "CDialogPanelView", "TalkLayerWithRecord"}) {
        // The whole answer is compared, so any other reply to the open command fails under the
        // name of the view asked for.
        EXPECT_EQ(protocol.answer(fmt::format("open {}", name)), R"({"ok":true})") << name;
    }
    driver.step(1);
    EXPECT_TRUE(driver.findKind<CNoticLayer>());
    EXPECT_TRUE(driver.findKind<CDialogPanelView>());
}

TEST_F(Messages, TheMailWindowIsReachedOnlyWhileItIsOpen) {
    logIn();
    EXPECT_EQ(routes().social.mailWindow(), nullptr);
    // A count other than 0, so that the 0 expected at the end proves a reset.
    UserRecord::shareUserRecord()->setMsgsNum(4);
    tapAndWait("onMail");
    EXPECT_EQ(routes().social.mailWindow(), MailSysLayer::INSTANCE.get());
    EXPECT_TRUE(routes().social.mailWindow());
    EXPECT_EQ(UserRecord::shareUserRecord()->view(), routes().social.mailWindow());
    tapAndWait("CloseBtn");
    driver.step(1);
    EXPECT_EQ(routes().social.mailWindow(), nullptr);
    // The record points at the window while it is open and must let go when it closes, or it would
    // be left with a pointer to a window that has gone.
    EXPECT_EQ(UserRecord::shareUserRecord()->view(), nullptr);
    EXPECT_EQ(UserRecord::shareUserRecord()->getTotalMsgsNum(), 0);
}

TEST_F(Messages, WithoutMailTheWindowSaysSo) {
    // Emptied before the login in openMail(), so the client never gets a mail to list.
    servers.login().mails().clear();
    openMail();
    EXPECT_TRUE(driver.find("nomailTip"));
    EXPECT_TRUE(listed().empty());
}

}  // namespace
