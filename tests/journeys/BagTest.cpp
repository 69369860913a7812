// The bag and what its props do when they are used.
#include "activity/claim/GameActivityConfirm.h"
#include "activity/claim/GameActivityInfo.h"
#include "app/ScreenTable.h"
#include "common/Routes.h"
#include "common/text/Encoding.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "lobby/password/CreatePwdRoomLayer.h"
#include "proto/Props.h"
#include "proto/Rewards.h"
#include "proto/Social.h"
#include "shop/CShopLayer.h"
#include "shop/dialogs/CommandConfirm.h"
#include "shop/dragon/DragonNotice.h"
#include "shop/props/PropMain.h"
#include "shop/props/PropSuona.h"
#include "shop/props/Prop_TuHaoKa.h"
#include "shop/props/giveDragonNotice.h"
#include "social/notices/DropMsg.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "support/LogWatch.h"
#include "ui/dialogs/TwoBtnDialog.h"

namespace {

constexpr std::uint16_t kTicket = standin::kTicketProp;
constexpr std::uint16_t kPhoneCard = standin::kPhoneCardProp;

class Bag : public Journey {
protected:
    using Journey::Journey;

    // Most actions here need a moment before their result shows, so the tap and the step go
    // together. Checks for a toast pass a shorter time, before the toast fades.
    void tapAndWait(std::string_view name, double seconds = 1) {
        driver.tap(name);
        driver.step(seconds);
    }

    // Taps before it steps, because the step may rebuild the rows and leave the pointer stale.
    // Callers look the node up anew for each tap.
    void tapAndWait(const engine::Node* node, double seconds = 1) {
        driver.tap(node);
        driver.step(seconds);
    }

    /// From the own profile, with only these props in the bag.
    void openWith(std::map<std::uint16_t, std::uint16_t> bag) {
        // The bag is replaced before the login, so the first list the client receives is already
        // this one. A later change has to be sent with tellBag.
        servers.player().bag = std::move(bag);
        openBag();
    }

    // The way a player takes: log in, open the profile by the head, then the backpack. A failed
    // assertion ends this helper but not the test.
    void openBag() {
        logIn();
        tapAndWait("_headbtn");
        tapAndWait("btn_backpack");
        ASSERT_TRUE(driver.findKind<PropMain>());
    }

    std::vector<PropItem*> rows() const {
        std::vector<PropItem*> found;
        for (const auto& node : driver.tree()) {
            if (auto* row = dynamic_cast<PropItem*>(node.get())) found.push_back(row);
        }
        return found;
    }

    PropItem* rowOf(std::uint16_t propID) const {
        for (PropItem* row : rows()) {
            if (row->item().propID == propID) return row;
        }
        return nullptr;
    }

    /// The member or handler of that name in the row of the prop.
    engine::Node* inRow(std::uint16_t propID, std::string_view name) const {
        // A missing row throws, while a missing node inside the row gives null.
        PropItem* row = rowOf(propID);
        if (!row) throw Driver::Error(fmt::format("no row of the prop {}", propID));
        // A std::function, since a lambda cannot call itself by name. It looks at a node before
        // its children and takes hidden nodes too, so a test can check that a button is there but
        // not visible.
        std::function<engine::Node*(engine::Node*)> search = [&](engine::Node* node) -> engine::Node* {
            if (node->name() == name) return node;
            for (const auto& child : node->children()) {
                if (auto* found = search(child.get())) return found;
            }
            return nullptr;
        };
        return search(row);
    }

    void fill(std::string_view name, std::string_view phone, std::string_view address) {
        for (const auto& [field, text] :
             {std::pair("onName", name), std::pair("onPhone", phone), std::pair("onAddr", address)}) {
            enter(field, text);
        }
    }

    /// Types into the field that `handler` opens.
    void enter(std::string_view handler, std::string_view text) {
        // The tap has to come first and be given time, because type goes to whichever field is
        // open and names none itself.
        driver.tap(handler);
        driver.step(0.2);
        driver.type(text);
        driver.step(0.2);
    }

    // Steps three seconds after the check so that the toast is gone. Some cases expect the same
    // text several times in a row, and an old toast would pass for the new one.
    void expectToast(std::string_view text) {
        EXPECT_TRUE(driver.hasText(text)) << text;
        driver.step(3);
    }

    std::vector<standin::Message> uses() const { return servers.login().requests().of(Proto::stUsePropC::id); }
    // Empty when no use was sent. The tests read its fields without a check, most of them after
    // asserting the number of uses.
    std::optional<Proto::stUsePropC> lastUse() const { return servers.login().requests().last<Proto::stUsePropC>(); }
};

class BagAtWidth : public testing::WithParamInterface<int>, public Bag {
protected:
    // GetParam is static, so it can be read while the Bag base is still being constructed.
    BagAtWidth() : Bag(static_cast<float>(GetParam())) {}
};

TEST_P(BagAtWidth, EveryPropThatCountsIsListedWithItsPictureNameCountAndExplanation) {
    openBag();
    driver.step(2);
    saveScreen(fmt::format("bag_{}", GetParam()));
    // A set, so the order of the rows does not matter here; a prop too many or too few still
    // fails.
    std::set<std::uint16_t> listed;
    for (PropItem* row : rows()) listed.insert(row->item().propID);
    // The second ball has expired.
    EXPECT_EQ(listed, (std::set<std::uint16_t>{1, 70, 90, 301, 302, 501, 2001, 2008}));
    EXPECT_EQ(inRow(standin::kHornProp, "propName")->shownText(), "大喇叭");
    EXPECT_EQ(inRow(standin::kHornProp, "propNum")->shownText(), "拥有 X 3");
    EXPECT_EQ(inRow(standin::kHornProp, "propExplian")->shownText(), "向全服玩家说一句话。");
    EXPECT_THAT(inRow(standin::kHornProp, "propIcon")->pictureName(), testing::EndsWith("res_item_horn.png"));
    // Chips are listed but cannot be used, and of the two other props checked here the ball can be
    // given away and the horn cannot.
    EXPECT_FALSE(inRow(standin::kChipsProp, "useBtn")->isVisible());
    EXPECT_TRUE(inRow(standin::kFirstBall, "giveBtn")->isVisible());
    EXPECT_FALSE(inRow(standin::kHornProp, "giveBtn")->isVisible());
    EXPECT_FALSE(driver.find("tip"));
}

// Runs the test once for each width, and each run saves its picture under its own name.
INSTANTIATE_TEST_SUITE_P(Widths, BagAtWidth, testing::Values(960, 1136, 1400));

TEST_F(Bag, TheDriverOpensItByName) {
    logIn();
    // Goes straight from the login to the bag by its name, without the profile in between.
    ASSERT_TRUE(ScreenTable::shared().open("PropMain"));
    driver.step(1);
    EXPECT_TRUE(driver.findKind<PropMain>());
}

TEST_F(Bag, AnEmptyBagSaysSoAndOneOfAnExpiredBallShowsNothing) {
    openWith({});
    EXPECT_TRUE(driver.find("tip"));
    saveScreen("bag_empty");
    tapAndWait("_OnClose");

    tapAndWait("btn_backpack");
    // Sent while the bag is open. The ball has expired, so no row appears, but the bag does hold
    // something and the note for an empty one stays away.
    servers.player().bag = {{standin::kSecondBall, 1}};
    servers.login().tellBag();
    driver.step(1);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(driver.find("tip"));
}

TEST_F(Bag, APropUsedAtOnceSendsItsIdAloneAndItsRowGoesWithTheAnswer) {
    // Replaces the prop file with one whose ticket has no text to ask about, so the tap sends the
    // use at once. With the usual file the same tap opens a question, as the next test shows.
    servers.web().answer(
        "/res/gameProps.xml",
        R"(<Root><Props><Prop id="302" src="voucher.png" name="门票" explain="" type="3"/></Props></Root>)");
    openWith({{kTicket, 1}});
    tapAndWait(inRow(kTicket, "useBtn"));
    const auto sent = servers.login().requests().of(Proto::stUsePropC::id);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), sizeof(Proto::stUsePropC));
    const auto use = lastUse();
    EXPECT_EQ(use->propID, kTicket);
    EXPECT_EQ(use->count, 1);
    // The message has a fixed size, so texts that were not entered still travel, as zero bytes.
    EXPECT_TRUE(std::all_of(sent[0].begin() + 9, sent[0].end(), [](auto byte) { return byte == 0; }));
    EXPECT_FALSE(rowOf(kTicket));
    EXPECT_TRUE(driver.find("tip"));
}

TEST_F(Bag, AUseTextAsksFirstAndACancelSendsNothing) {
    openWith({{kTicket, 2}});
    tapAndWait(inRow(kTicket, "useBtn"));
    ASSERT_TRUE(driver.findKind<TwoBtnDialog>());
    EXPECT_TRUE(driver.hasText("门票将在使用后立即生效。"));
    saveScreen("bag_use_text");
    driver.tapText("取消");
    driver.step(1);
    // The cancel leaves both tickets in the bag, so the second round below starts from two and
    // ends at one.
    EXPECT_TRUE(uses().empty());

    tapAndWait(inRow(kTicket, "useBtn"));
    // The bag changes under the question; the answer still uses the prop.
    servers.login().tellBag();
    driver.step(1);
    driver.tapText("确定");
    driver.step(1);
    EXPECT_EQ(uses().size(), 1u);
    EXPECT_EQ(inRow(kTicket, "propNum")->shownText(), "拥有 X 1");
}

TEST_F(Bag, TheRoomCardAsksForTheRoomsAndOpensTheCreationOnTheBag) {
    openWith({{standin::kRoomCardProp, 1}});
    tapAndWait(inRow(standin::kRoomCardProp, "useBtn"));
    EXPECT_EQ(servers.login().requests().count<Proto::stUseRoomCardC>(), 1);
    EXPECT_EQ(servers.web().requests("/res/buildpwdroom.xml").size(), 1u);
    auto* dialog = driver.findKind<CreatePwdRoomLayer>();
    ASSERT_TRUE(dialog);
    // The dialog is a child of the bag and opens on top of it; the bag is not closed for it.
    EXPECT_EQ(dialog->parent(), driver.findKind<PropMain>());
}

TEST_F(Bag, AContactFormAnswerSendsOneUseWhateverTheBagDoesMeanwhile) {
    openWith({{kPhoneCard, 1}, {standin::kWishProp, 1}});
    tapAndWait(inRow(kPhoneCard, "useBtn"));
    ASSERT_TRUE(driver.findKind<GameActivityInfo>());
    // Sends the bag again while the form is open. The rows may be rebuilt, so the pending use must
    // not hang on the row that was tapped.
    servers.login().tellBag();
    driver.step(1);
    // Phone credit asks for the number alone.
    EXPECT_FALSE(driver.find("onName"));
    driver.tap("onPhone");
    driver.step(0.2);
    driver.type("13800000000");
    tapAndWait("onSumbit");
    EXPECT_EQ(driver.text("phoneText"), "手机：13800000000");
    EXPECT_EQ(driver.text("nameText"), "");
    tapAndWait("onSure");
    EXPECT_FALSE(driver.findKind<GameActivityConfirm>());
    // A second answer finds nothing pending.
    const PropContact contact{.name = "李四", .address = "杭州市", .mobile = "13900000000"};
    // Stands for a form that answers twice. The first answer used up the pending prop, so this one
    // sends nothing. The contact lives to the end of the test, so the pointer stays valid while
    // the event is handled.
    postEvent(Event::ContactEntered, &contact);
    driver.step(1);
    ASSERT_EQ(uses().size(), 1u);
    const auto use = lastUse();
    EXPECT_EQ(use->propID, kPhoneCard);
    EXPECT_EQ(use->phone, "13800000000");
    EXPECT_EQ(use->name, "");
    EXPECT_EQ(use->address, "");

    tapAndWait(inRow(standin::kWishProp, "useBtn"));
    EXPECT_EQ(driver.text("addOrDragon"), "请输入您的愿望");
    // Cancelling drops the pending use as well as the form: the same event posted next finds
    // nothing, and the count stays at the one use of the phone card.
    tapAndWait("onCancel");
    EXPECT_FALSE(driver.findKind<GameActivityInfo>());
    postEvent(Event::ContactEntered, &contact);
    driver.step(1);
    EXPECT_EQ(uses().size(), 1u);
}

TEST_F(Bag, TheContactFormRefusesWhatTheServerWouldNotAndKeepsTheTexts) {
    openWith({{standin::kWishProp, 1}});
    tapAndWait(inRow(standin::kWishProp, "useBtn"));
    struct Case {
        const char* name;
        const char* phone;
        const char* address;
        const char* toast;
    };
    // Each case spoils one field and leaves the other two valid, so the toast belongs to that
    // field. "abc" fails as a name where a single Chinese character passes, "1380000000" is one
    // digit short, and "1380000000a" has the right length but ends in a letter.
    for (const Case& entry :
         {Case{"", "13800000000", "杭州", "请填写名字"}, Case{"abc", "13800000000", "杭州", "请填写正确的名字"},
          Case{"张", "", "杭州", "请填写手机号码"}, Case{"张", "1380000000", "杭州", "请填写正确的手机号码"},
          Case{"张", "1380000000a", "杭州", "请填写正确的手机号码"}, Case{"张", "13800000000", "", "请填写地址"},
          Case{"张", "13800000000", "Main Street 1", "请填写正确的地址"}}) {
        // Looked up on every round: if a bad entry had been accepted and the form closed, the test
        // stops here instead of using a stale pointer.
        GameActivityInfo* form = driver.findKind<GameActivityInfo>();
        ASSERT_TRUE(form);
        // Sets all three texts at once, without typing, which also clears what the case before
        // left behind.
        form->setText({.phone = entry.phone, .name = entry.name, .address = entry.address});
        tapAndWait("onSumbit", 0.2);
        EXPECT_TRUE(driver.hasText(entry.toast)) << entry.toast;
        EXPECT_FALSE(driver.findKind<GameActivityConfirm>()) << entry.toast;
        // A refusal must leave the entry in place, so the player corrects it instead of typing it
        // all again.
        EXPECT_EQ(driver.text("NameText"), entry.name);
        driver.step(3);
    }
    EXPECT_TRUE(uses().empty());
}

TEST_F(Bag, ReInputKeepsTheTextsAndTheBagButAsksForAnAddressAgain) {
    openWith({{standin::kWishProp, 1}});
    tapAndWait(inRow(standin::kWishProp, "useBtn"));
    fill("张三", "13800000000", "天天开心");
    tapAndWait("onSumbit");
    EXPECT_EQ(driver.text("addrText"), "愿望：天天开心");
    tapAndWait("onReInput");
    EXPECT_FALSE(driver.findKind<GameActivityConfirm>());
    // The form that comes back labels its third field as an address, though it was opened for a
    // wish. The text typed as the wish is kept.
    EXPECT_EQ(driver.text("addOrDragon"), "地址：");
    EXPECT_EQ(driver.text("addrText"), "天天开心");
    // The switch of the confirmation says "activity"; the form still answers the bag.
    GameActivityConfirm::CONFIRMTYPE = 1;
    tapAndWait("onSumbit");
    tapAndWait("onSure");
    ASSERT_EQ(uses().size(), 1u);
    EXPECT_EQ(lastUse()->address, "天天开心");
    // With the switch at 1 the answer could have gone out as an activity claim. The form remembers
    // that the bag opened it, so one prop use is sent and no claim.
    EXPECT_EQ(servers.login().requests().count<Proto::stActivityClaimC>(), 0);
}

TEST_F(Bag, APropsFormAnswersTheBagEvenWhileTheShopIsOpenAfterAnExchange) {
    openWith({{standin::kWishProp, 1}});
    routes().shop.open(nullptr, true, "MainMenuLayer", 3, false);
    driver.step(1);
    ASSERT_TRUE(CShopLayer::INSTANCE);
    // The shop's exchange sets the switch of the confirmation to "exchange".
    routes().activity.showExchangeContactForm(CShopLayer::INSTANCE, 1);
    driver.step(1);
    tapAndWait("onCancel");
    // Zero is the value the exchange form leaves behind. Cancelling does not change it, so the
    // bag's form below opens with the switch still at "exchange".
    EXPECT_EQ(GameActivityConfirm::CONFIRMTYPE, 0);

    // A bag over the open shop.
    ASSERT_TRUE(ScreenTable::shared().open("PropMain"));
    driver.step(1);
    tapAndWait(inRow(standin::kWishProp, "useBtn"));
    // Checks the condition the test depends on: the shop is still open under the bag, so an answer
    // could be taken for an exchange.
    ASSERT_TRUE(CShopLayer::INSTANCE);
    fill("张三", "13800000000", "杭州市");
    tapAndWait("onSumbit");
    tapAndWait("onSure");
    EXPECT_EQ(servers.login().requests().count<Proto::stExchangeC>(), 0);
    ASSERT_EQ(uses().size(), 1u);
    EXPECT_EQ(lastUse()->propID, standin::kWishProp);
}

TEST_F(Bag, TheCloseButtonAsksForTheBallsAndTheBackKeyDoesNot) {
    openWith({});
    // Requests may have gone out before this point, so the test compares with this count instead
    // of with zero.
    const int before = servers.login().requests().count<Proto::stBallPlayersC>();
    driver.back();
    driver.step(1);
    EXPECT_FALSE(driver.findKind<PropMain>());
    EXPECT_EQ(servers.login().requests().count<Proto::stBallPlayersC>(), before);

    tapAndWait("btn_backpack");
    tapAndWait("_OnClose");
    EXPECT_FALSE(driver.findKind<PropMain>());
    // Leaving by the button adds exactly one request; leaving by the back key added none.
    EXPECT_EQ(servers.login().requests().count<Proto::stBallPlayersC>(), before + 1);
}

TEST_F(Bag, GivingABallNeedsAHundredThousandChips) {
    // One chip below the limit, and 100'000 further down is the limit itself, so the pair shows
    // that the exact amount is enough.
    servers.player().chips = 99'999;
    openWith({{standin::kFirstBall, 1}});
    driver.tap(inRow(standin::kFirstBall, "giveBtn"));
    // A short step, so that the toast is still up when it is looked for.
    driver.step(0.1);
    EXPECT_TRUE(driver.hasText("您的筹码不足"));
    EXPECT_FALSE(driver.findKind<giveDragonNotice>());

    servers.player().chips = 100'000;
    servers.login().tellChips();
    // Lets the first toast fade as well as the new balance arrive. Otherwise the check that no
    // toast shows would find the old one.
    driver.step(4);
    driver.tap(inRow(standin::kFirstBall, "giveBtn"));
    driver.step(0.1);
    EXPECT_FALSE(driver.hasText("您的筹码不足"));
    EXPECT_TRUE(driver.findKind<giveDragonNotice>());
}

TEST_F(Bag, TheHornSendsALineThatEverybodySeesAndWaitsFifteenSeconds) {
    openWith({{standin::kHornProp, 2}});
    tapAndWait(inRow(standin::kHornProp, "useBtn"));
    ASSERT_TRUE(driver.findKind<PropSuona>());
    // Nothing has been typed yet: the horn refuses the empty line, sends no use and stays open for
    // the text.
    tapAndWait("onSend", 0.1);
    EXPECT_TRUE(driver.hasText("发送的内容不能为空！"));
    EXPECT_TRUE(uses().empty());
    driver.step(3);

    tapAndWait("onText");
    driver.type("今晚大师场见");
    driver.step(1);
    saveScreen("horn");
    tapAndWait("onSend");
    EXPECT_FALSE(driver.findKind<PropSuona>());
    ASSERT_EQ(uses().size(), 1u);
    const auto use = lastUse();
    EXPECT_EQ(use->propID, standin::kHornProp);
    // The line travels in the address field of the use message; there is no separate message for
    // it.
    EXPECT_EQ(use->address, "今晚大师场见");
    EXPECT_EQ(inRow(standin::kHornProp, "propNum")->shownText(), "拥有 X 1");
    const auto line = servers.login().sent().of(Proto::stAnnounceChat::id);
    // Must be an assertion that stops the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(line.empty());
    // Searches the raw bytes of the message, so the check does not depend on where in it the line
    // stands.
    EXPECT_THAT(std::string(line.back().begin(), line.back().end()), testing::HasSubstr("今晚大师场见"));
    // The sender hears it too, in the main menu's bar.
    for (int layer = 0; layer < 2; ++layer) {
        driver.back();
        driver.step(1);
    }
    // The bar scrolls, so the line is polled for up to ten seconds instead of being looked for
    // after a fixed step.
    waitFor(
        "the line in the broadcast bar",
        [&] {
            // Looked up on each poll, because the bar may not exist yet when the waiting begins.
            const auto* bar = driver.findKind<DropMsg>();
            return bar && std::ranges::any_of(driver.tree(), [&](const auto& node) {
                       if (!bar->isHaveChild(node.get())) return false;
                       if (node->shownText().find("今晚大师场见") == std::string_view::npos) return false;
                       // A node can be visible itself while a parent is hidden, so each ancestor
                       // up to the root is checked.
                       for (const engine::Node* up = node.get(); up; up = up->parent()) {
                           if (!up->isVisible()) return false;
                       }
                       // Scrolled in far enough to be read.
                       const auto box = node->worldBox();
                       return bar->find("broadcastBar")->worldBox().contains(box.center());
                   });
        },
        10);
    saveScreen("horn_broadcast");
    tapAndWait("_headbtn");
    tapAndWait("btn_backpack");

    const auto sentAt = PropSuona::LASTSENDTIME;
    // Moves the clock to 14 seconds after the sending, whatever the steps before took. If the line
    // went out at 100 and it is now 106, this steps 8 seconds to 114, and one of the fifteen is
    // left, as the toast says.
    driver.step(static_cast<double>(sentAt + 14 - engine::Clock::unixSeconds()));
    tapAndWait(inRow(standin::kHornProp, "useBtn"), 0.1);
    EXPECT_FALSE(driver.findKind<PropSuona>());
    EXPECT_TRUE(driver.hasText("发送间隔过短,请等待1秒！"));
    // Passes the end of the fifteen seconds, so the same tap now opens the horn.
    driver.step(2);
    tapAndWait(inRow(standin::kHornProp, "useBtn"));
    EXPECT_TRUE(driver.findKind<PropSuona>());
}

TEST_F(Bag, TheHornShowsFiftyCharactersAndSendsWhatFits) {
    openWith({{standin::kHornProp, 1}});
    tapAndWait(inRow(standin::kHornProp, "useBtn"));
    tapAndWait("onText");
    std::string line;
    for (int i = 0; i < 60; ++i) line += "好";
    driver.type(line);
    driver.step(1);
    // Counts characters, not bytes: each of the sixty takes three bytes in UTF-8, and the label
    // shows the first fifty.
    EXPECT_EQ(Utilities::Utf8StringLen(driver.text("textLabel")), 50u);
    tapAndWait("onSend");
    const auto use = lastUse();
    // Fifty characters of three bytes each. The ten beyond the limit are not sent, and the cut
    // does not split a character.
    EXPECT_EQ(use->address.view().size(), 150u);
}

TEST_F(Bag, TheHornClosesOnlyOnASingleTouchBeyondTheMiddleOfTheWindow) {
    openWith({{standin::kHornProp, 1}});
    tapAndWait(inRow(standin::kHornProp, "useBtn"));
    const engine::Size window = engine::windowSize();
    // Beside the frame, but within the middle three fifths of the window.
    const engine::Point besideFrame{window.width * 0.21f, window.height / 2};
    // Makes sure the point really is outside the frame; a touch inside it would prove nothing
    // about the area around it.
    ASSERT_FALSE(driver.get("container")->worldBox().contains(besideFrame));
    driver.touch(besideFrame);
    driver.step(1);
    EXPECT_TRUE(driver.findKind<PropSuona>());

    auto& input = engine::Director::shared().input();
    // Both points lie far to the left of the middle area, so either finger alone would close the
    // horn. Together they must not.
    const engine::InputDispatcher::Finger fingers[] = {{0, {10, 10}}, {1, {20, 10}}};
    input.touches(engine::TouchPhase::Began, fingers);
    input.touches(engine::TouchPhase::Ended, fingers);
    driver.step(1);
    EXPECT_TRUE(driver.findKind<PropSuona>()) << "two fingers at once";

    // The middle three fifths run from 0.2 to 0.8 of the width. The touch at 0.21 left the horn
    // open, and this one at 0.19 lies just beyond the edge.
    driver.touch({window.width * 0.19f, window.height / 2});
    driver.step(1);
    EXPECT_FALSE(driver.findKind<PropSuona>());
    EXPECT_TRUE(uses().empty());
}

/// A regular whom the stand-in knows.
constexpr std::string_view kReceiver = "200002";

TEST_F(Bag, TheRichManCardRefusesBadIdsAndAmountsAndFollowsTheBalance) {
    openWith({{standin::kRichManCard, 1}});
    tapAndWait(inRow(standin::kRichManCard, "useBtn"));
    ASSERT_TRUE(driver.findKind<Prop_TuHaoKa>());
    saveScreen("rich_man_card");

    // With both fields empty the card asks for the amount first. In ball mode, where there is no
    // amount, the same button asks for the id.
    driver.tap("onOK");
    driver.step(0.1);
    expectToast("请输入兑换金额!");

    // 2147483648 is one more than a signed 32-bit number can hold, and 99999 is one below the
    // least amount of 100000. "12345x" and "100000a" are numbers with a letter at the end, which a
    // lenient parser would cut short and accept.
    struct Case {
        std::string_view handler, typed, toast;
    };
    // The request carries both numbers in 32 bits: nothing beyond them may pass as another number.
    for (const Case& refused :
         {Case{"onId", "1234", "请输入有效ID!"}, Case{"onId", "12345x", "请输入有效ID!"},
          Case{"onId", "2147483648", "请输入有效ID!"}, Case{"onChip", "99999", "请输入合适有效的金额\n\t最低为10万！"},
          Case{"onChip", "2147483648", "请输入合适有效的金额\n\t最低为10万！"},
          Case{"onChip", "100000a", "请输入一个非负的数字！"}}) {
        enter(refused.handler, refused.typed);
        expectToast(refused.toast);
    }
    // Refused entries are not kept: both labels are back to a single space, so none of them can be
    // sent later.
    EXPECT_EQ(driver.text("_textID"), " ");
    EXPECT_EQ(driver.text("lblInputChip"), " ");

    enter("onId", kReceiver);
    enter("onChip", "400000");
    driver.tap("onOK");
    driver.step(1);
    driver.tapText("确认");
    driver.step(1);
    const auto sent = servers.login().requests().last<Proto::stRichCardC>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(+sent->propID, standin::kRichManCard);
    EXPECT_EQ(+sent->amount, 400'000);
    EXPECT_EQ(+sent->receiverCharID, 200'002u);
    // The label follows the balance after the sending, and the 600000 left is exactly what the
    // second round gives away.
    EXPECT_EQ(driver.text("lblChip"), "600000");

    // The card stays open; what it holds to the last chip closes it.
    enter("onChip", "600000");
    // The receiver entered for the first sending is still in place, so only a new amount was
    // typed.
    driver.tap("onOK");
    driver.step(1);
    driver.tapText("确认");
    driver.step(1);
    EXPECT_FALSE(driver.findKind<Prop_TuHaoKa>());
}

TEST_F(Bag, ABallGoesAfterTheNoticeAndTheQuestionToTheTypedId) {
    openWith({{standin::kFirstBall, 1}});
    tapAndWait(inRow(standin::kFirstBall, "giveBtn"));
    ASSERT_TRUE(driver.findKind<giveDragonNotice>());
    saveScreen("give_ball_notice");
    driver.tap("Sure");
    driver.step(1);
    ASSERT_TRUE(driver.findKind<Prop_TuHaoKa>());
    // The same dialog serves the card and the ball; the title tells that it is now in ball mode.
    EXPECT_EQ(driver.text("title"), "尨珠转增");
    saveScreen("give_ball");

    // Ball mode asks for no amount.
    driver.tap("onOK");
    driver.step(0.1);
    expectToast("请输入有效ID!");
    enter("onId", "2147483648");
    expectToast("请输入有效ID!");
    enter("onId", kReceiver);
    driver.tap("onOK");
    driver.step(1);
    EXPECT_FALSE(driver.findKind<Prop_TuHaoKa>());
    auto* confirm = driver.findKind<CommandConfirm>();
    ASSERT_TRUE(confirm);
    // The question hangs on the bag, not on the dialog, which has already closed when the question
    // appears.
    EXPECT_EQ(confirm->parent(), driver.findKind<PropMain>());
    EXPECT_EQ(driver.text("text"), "是否转增龙珠给玩家:200002?");
    saveScreen("give_ball_confirm");
    driver.tap("onSure");
    driver.step(1);

    const auto sent = servers.login().requests().of(Proto::stGiveBallC::id);
    // Stops the test if nothing was sent, because the next check reads the first message.
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 14u);
    const auto give = servers.login().requests().last<Proto::stGiveBallC>();
    EXPECT_EQ(+give->receiverCharID, 200'002u);
    EXPECT_EQ(+give->propID, standin::kFirstBall);
    // The server's new list of the player's balls empties the bag.
    EXPECT_TRUE(driver.find("tip"));
}

TEST_F(Bag, AQuestionThatIsNotConfirmedSendsNothing) {
    openWith({{standin::kFirstBall, 1}});
    tapAndWait(inRow(standin::kFirstBall, "giveBtn"));
    // The first of two ways out: cancelling the notice. The second turns back at the question,
    // after an id has been entered, and the count at the end covers both.
    driver.tap("Cancel");
    driver.step(1);
    EXPECT_FALSE(driver.findKind<giveDragonNotice>());
    tapAndWait(inRow(standin::kFirstBall, "giveBtn"));
    driver.tap("Sure");
    driver.step(1);
    enter("onId", kReceiver);
    driver.tap("onOK");
    driver.step(1);
    driver.tap("onReInput");
    driver.step(1);
    EXPECT_EQ(servers.login().requests().count<Proto::stGiveBallC>(), 0);
}

TEST_F(Bag, ABallOfFewerThanSevenExplainsTheHunt) {
    openWith({{standin::kFirstBall, 1}});
    saveScreen("bag_ball");
    tapAndWait(inRow(standin::kFirstBall, "useBtn"));
    auto* notice = driver.findKind<DragonNotice>();
    ASSERT_TRUE(notice);
    // The explanation opens on the bag, and the question about combining must not come with it
    // while balls are missing.
    EXPECT_EQ(notice->parent(), driver.findKind<PropMain>());
    EXPECT_TRUE(driver.find("ttfContent"));
    EXPECT_FALSE(driver.findKind<CommandConfirm>());
}

TEST_F(Bag, SevenBallsAskToBeCombined) {
    std::map<std::uint16_t, std::uint16_t> balls;
    // Seven ids in a row, one ball of each. Each also gets a lifetime of 86400 seconds, a day,
    // because an expired ball is not listed in the bag.
    for (std::uint16_t id = standin::kFirstBall; id < standin::kFirstBall + 7; ++id) {
        balls[id] = 1;
        servers.player().lifetimes[id] = 86'400;
    }
    openWith(balls);
    tapAndWait(inRow(standin::kFirstBall, "useBtn"));
    ASSERT_TRUE(driver.findKind<CommandConfirm>());
    EXPECT_EQ(driver.text("text"), "是否合成尨珠？");
    saveScreen("combine_balls");
    // Read from the server's side before the balls are combined, so the million added below is
    // measured against what the player had.
    const auto chips = servers.player().chips;
    driver.tap("onSure");
    driver.step(1);
    EXPECT_EQ(servers.login().requests().count<Proto::stCombineBallsC>(), 1);
    EXPECT_EQ(servers.player().chips, chips + 1'000'000);
    // Combining uses up all seven balls, and as nothing else was in the bag, the note for an empty
    // one appears.
    EXPECT_TRUE(driver.find("tip"));
}

}  // namespace
