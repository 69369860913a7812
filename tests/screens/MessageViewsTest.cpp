// The parts of the message centre, and the older notice, marquee and chat views that only the driver opens.
#include "proto/Social.h"
#include "social/chat/CDialogPanelView.h"
#include "social/chat/TalkLayerWithRecord.h"
#include "social/messages/ActivityCell.h"
#include "social/notices/CMainMsgNode.h"
#include "social/notices/CNoticLayer.h"
#include "social/notices/DropMsgCell.h"
#include "social/notices/NoticCell.h"
#include "state/features/BBSDataManager.h"
#include "support/Stage.h"

namespace {

class MessageViews : public Stage {
protected:
    MessageViews() {
        loadSheets();
        setNotices(3);
    }

    // Fills the notice store as a server message would: the notices are packed behind their list
    // header, read back and handed to GetData. Numbers in ids and titles start at 1. A count of 0
    // leaves the store empty, which the popup test relies on.
    static void setNotices(int count, std::string_view body = R"(<t size="24" color="255,255,255" text="正文"/>)") {
        std::vector<Proto::stSystemBBSEx> notices(count);
        for (int i = 0; i < count; ++i) {
            notices[i].noticeID = i + 1;
            notices[i].title = fmt::format(R"(<t size="30" text="标题{}"/>)", i + 1);
            notices[i].body = body;
        }
        const auto message = Proto::pack(Proto::stSystemBBSListS(), notices);
        BBSDataManager::shareBBSDataManager()->GetData(*Proto::readList<Proto::stSystemBBSListS>(message));
    }
};

TEST_F(MessageViews, ANoticeTitleWithoutColourIsRedAndTheBarFollowsTheText) {
    auto* page = show<ActivityCell>();
    page->setContent(R"(<t size="30" text="标题"/>)", R"(<t size="24" color="255,255,255" text="短"/>)", 0);
    // Finds the first direct child of type T, with the given picture if one is named, or null. The
    // type travels as an argument because a lambda's template parameter cannot be written in angle
    // brackets at a plain call.
    const auto child = [&]<class T>(std::type_identity<T>, std::string_view picture = "") -> T* {
        for (const auto& node : page->children()) {
            auto* found = dynamic_cast<T*>(node.get());
            if (found && (picture.empty() || node->pictureName() == picture)) return found;
        }
        return nullptr;
    };
    auto* bar = child(std::type_identity<engine::Sprite>(), "slider.png");
    auto* text = child(std::type_identity<engine::ScrollView>());
    ASSERT_TRUE(bar && text);
    // The short text fits its view, so there is nothing to scroll and no bar.
    EXPECT_FALSE(bar->isVisible());
    const auto* title = dynamic_cast<const engine::Label*>(text->container()->children().at(0).get());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "标题");
    EXPECT_EQ(title->color(), (engine::Color{255, 0, 0}));
    EXPECT_EQ(title->fontSize(), 30);

    // A longer text shows the bar at 1.7 times the share that shows, at the top while the top shows.
    std::string body;
    while (body.size() < 2000) body += R"(<t size="24" color="255,255,255" text="一行"/>)";
    page->setContent("", body, 0);
    ASSERT_TRUE(bar->isVisible());
    const float whole = text->container()->height();
    ASSERT_GT(whole, ActivityCell::kTextView.height);
    // A text twice as high as its view gives a scale of 1.7 / 2 = 0.85.
    EXPECT_FLOAT_EQ(bar->scaleY(), 1.7f * ActivityCell::kTextView.height / whole);
    // The bar's position is its lower edge, so its height is added to reach the top. The track
    // runs from 46 to 46 above the view's height: the bar touches the upper end now and the lower
    // end once the text is scrolled down.
    EXPECT_FLOAT_EQ(bar->position().y + bar->pictureSize().height * bar->scaleY(), ActivityCell::kTextView.height + 46);
    text->scrollToBottom();
    page->refrehBar();
    EXPECT_FLOAT_EQ(bar->position().y, 46);
}

TEST_F(MessageViews, ThePopupStepsThroughTheNoticesAndClosesBesideItsPage) {
    CNoticLayer::showNoticLayer(scene());
    driver.step(1);
    auto* popup = driver.findKind<CNoticLayer>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->pagesShown(), 1);
    saveScreen("older_notice_popup");
    // Each tap on Sure shows one more notice; with all three shown, the next tap closes the popup.
    for (const int pages : {2, 3}) {
        driver.tap("Sure");
        driver.step(1);
        EXPECT_EQ(popup->pagesShown(), pages);
    }
    driver.tap("Sure");
    driver.step(1);
    EXPECT_FALSE(driver.findKind<CNoticLayer>());

    CNoticLayer::showNoticLayer(scene());
    driver.step(1);
    // A touch in the corner, beside the page, closes the popup at once, even with two notices
    // still unseen.
    driver.touch({5, 5});
    driver.step(1);
    EXPECT_FALSE(driver.findKind<CNoticLayer>());

    // Without notices no popup is made at all, so no step is needed before the check.
    setNotices(0);
    CNoticLayer::showNoticLayer(scene());
    EXPECT_FALSE(driver.findKind<CNoticLayer>());
}

TEST_F(MessageViews, ANoticeCellStacksItsTitleOverItsFirstParagraph) {
    auto* cell = show<NoticCell>();
    // The body has no markup and is taken as it stands. The title sits 10 above the top of the
    // content, whatever height that has.
    cell->setContent(R"(<t size="30" text="标题"/>)", "plain text");
    EXPECT_EQ(cell->title().text(), "标题");
    EXPECT_EQ(cell->title().color(), (engine::Color{255, 0, 0}));
    EXPECT_EQ(cell->title().fontSize(), 30);
    EXPECT_EQ(cell->content().text(), "plain text");
    EXPECT_EQ(cell->title().position().y, cell->content().height() + 10);
    cell->setPosition({300, 300});
    saveScreen("older_notice_cell");
}

TEST_F(MessageViews, TheMarqueeRunsATextOutAndThenHoldsItsStandbyText) {
    auto* marquee = show<CMainMsgNode>(engine::Size{800, 50});
    marquee->update(0);  // The standby text comes at once.
    ASSERT_EQ(marquee->running().size(), 1u);
    marquee->addMsg("一条消息", false, false);
    marquee->addMsg("又一条", false, false);
    // A reference, so the checks after the loop see the list as the updates have left it. The
    // first entry is the standby text, and messages line up behind it with gaps of 50.
    const auto& running = marquee->running();
    ASSERT_EQ(running.size(), 3u);
    EXPECT_EQ(running[2].label->position().x, running[1].label->position().x + running[1].label->width() + 50);
    saveScreen("older_marquee");
    // All three run out at 100 units a second; then the standby text comes back and stays at the left edge.
    for (int frame = 0; frame < 600; ++frame) marquee->update(0.05f);
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0].label->position().x, 0);
    EXPECT_TRUE(running[0].stop);
}

TEST_F(MessageViews, AWideMessageWaitsAndScrollsOnce) {
    auto* cell = show<DropMsgCell>();
    cell->setViewWidth(200);
    // An empty text is refused with -2; a text narrower than the view is centred in it.
    EXPECT_EQ(cell->runMsg(""), -2);
    cell->runMsg("x");
    const float narrow = cell->label().width();
    EXPECT_EQ(cell->label().position().x, (200 - narrow) / 2);
    std::string wide = "x";
    while (cell->runMsg(wide), cell->label().width() < 320) wide += "x";
    const int beyond = static_cast<int>(cell->label().width() - 200);
    // The result is the time for the part beyond the view at 60 units a second, plus one second:
    // 120 beyond gives 3. The excess is cut to a whole number first.
    EXPECT_FLOAT_EQ(cell->runMsg(wide), static_cast<float>(beyond) / 60 + 1);
    cell->setPosition({400, 300});
    saveScreen("older_message_cell");
}

TEST_F(MessageViews, ChatRowsHangFromTheTopAndAFaceTakesThePlaceOfTheBubble) {
    auto* panel = show<CDialogPanelView>(engine::Point{100, 100});
    panel->appendATxt("", "你好", CDialog::FromFriend);
    EXPECT_EQ(panel->totalHeight(), 138);
    // The remainder switches between the two senders, so the picture shows rows of both.
    for (int i = 0; i < 9; ++i) panel->appendATxt("", "晚上一起打锦标赛吗？", i % 2);
    saveScreen("older_chat_panel");
    panel->clearText();
    EXPECT_EQ(panel->totalHeight(), 0);
    // Clearing takes the height of the rows to 0, but the container keeps 328.
    EXPECT_EQ(panel->view().container()->height(), 328);

    CDialog face;
    face.setTxt("", "face_1", CDialog::FromFriend);
    // The bubble gives way only to a face whose picture exists; otherwise it stays. Asking for the
    // picture here keeps the check true in both cases.
    EXPECT_EQ(face.leftBubble()->isVisible(), !engine::Sprite::exists("face_1.png"));
}

TEST_F(MessageViews, TheInputBarListsItsRecordsAboveItself) {
    auto* bar = show<TalkLayerWithRecord>([](MyEditBox&) {}, [] {});
    EXPECT_EQ(bar->m_nMaxChars, 95u);
    const auto first = engine::make<engine::Label>("大家好！", 22.f);
    const auto second = engine::make<engine::Label>("快点吧", 22.f);
    bar->addRecord(first);
    bar->addRecord(second);
    // A null record is passed over: the positions below are those of two records.
    bar->addRecord(nullptr);
    // Records stack downward with gaps of 10, and their node is raised by as much as the last one
    // lies below it. With heights of 30 they lie at -30 and -70, and the node stands at 70, so the
    // newest record sits right on the bar.
    EXPECT_EQ(first->position(), (engine::Point{10, -first->height()}));
    EXPECT_EQ(second->position().y, first->position().y - second->height() - 10);
    EXPECT_EQ(bar->recordNode().position().y, -second->position().y);
    bar->appear(200, 0.1f);
    // Longer than the 0.1 given to appear, so that the bar is at rest in the picture.
    driver.step(0.5);
    saveScreen("older_input_bar");
}

}  // namespace
