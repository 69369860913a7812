// Clubs: the hall, founding one, and running one as outsider, head, vice-head and member.
#include "app/ScreenTable.h"
#include "club/hall/ClubCreate.h"
#include "club/hall/ClubItem.h"
#include "club/hall/ClubMain.h"
#include "club/page/ClubAllocation.h"
#include "club/page/ClubInfo.h"
#include "common/SceneManager.h"
#include "engine/widgets/ScrollView.h"
#include "proto/Club.h"
#include "state/DataManager.h"
#include "support/Journey.h"
#include "ui/dialogs/Waitting.h"

namespace {

using namespace Proto;

// The ids double as the values that the tests look for in the raw bytes of sent messages, at
// offset 6.
constexpr std::uint32_t kRoyal = 101;    // Level 3, a vice-head, five members.
constexpr std::uint32_t kHunters = 102;  // Level 1, no vice-head, six join requests.
constexpr std::uint32_t kCaptain = 103;  // Level 2, a vice-head.
// Touches on the cards are measured from this height: openCard aims 195 above it, the swipes 100
// above it.
constexpr float kCardsBottom = 160;

class Clubs : public Journey {
protected:
    using Journey::Journey;

    CharID own() { return servers.player().charID; }
    // Counts from 0, so regular(3) is the fourth regular; at() throws on an index past the end.
    CharID regular(std::size_t index) { return standin::regulars().at(index).charID; }

    // Logs in only when nobody is admitted yet, so a test may log in first and change the server's
    // state while connected. It starts from the menu's button and returns only once the list holds
    // a club, so it does not suit a test that holds the list back.
    void openHall() {
        if (!servers.login().isAdmitted()) logIn();
        driver.tap("onClub");
        waitFor("the club cards", [] { return ClubMain::INSTANCE && !ClubMain::INSTANCE->clubList().empty(); });
        driver.step(1);
    }

    /// The card's place in the strip, from 0; the first three lie in view.
    void openCard(int index) {
        // Cards repeat every 320 units, and 30 + 155 is the touch point in the first: index 0 is
        // touched at x 185, index 2 at x 825, both at y 355. The sum takes the strip to be
        // unscrolled.
        driver.touch({30 + 155 + 320.f * index, kCardsBottom + 195});
        // The page exists before its members arrive, so the wait asks for both, and the null check
        // has to come first.
        waitFor("the club's members", [] { return ClubInfo::INSTANCE && !ClubInfo::INSTANCE->members().empty(); });
        driver.step(1);
    }

    // Valid only while a club page is open, as the instance is null otherwise. Tests that wait for
    // the page to close ask ClubInfo::INSTANCE itself.
    ClubInfo& page() { return *ClubInfo::INSTANCE; }

    void tapAndStep(std::string_view name, double seconds = 0.5) {
        driver.tap(name);
        driver.step(seconds);
    }

    // The tap comes first because the typed text goes to the field that it opens. Only half a
    // second passes afterwards, so a toast that the entry raises can still be read when this
    // returns.
    void type(std::string_view field, std::string_view text) {
        tapAndStep(field);
        driver.type(text);
        driver.step(0.5);
    }

    // Looks 0.2 seconds after the tap, while the toast shows, then lets 3 seconds pass so that the
    // same words cannot satisfy the next check.
    void expectToast(std::string_view name, std::string_view toast) {
        tapAndStep(name, 0.2);
        EXPECT_TRUE(driver.hasText(toast)) << name << " should toast " << toast;
        driver.step(3);
    }

    // Every row has children of the same names, so a search of the whole screen could not tell
    // them apart. This one goes depth first from the row's own node, takes a node name or a
    // handler name, and throws when nothing matches, so the result is never null.
    engine::Node* inRow(int row, std::string_view name) {
        // A std::function rather than auto, because the lambda calls itself.
        const std::function<engine::Node*(engine::Node&)> search = [&](engine::Node& node) -> engine::Node* {
            if (node.name() == name || node.handlerName() == name) return &node;
            for (const auto& child : node.children()) {
                if (engine::Node* found = search(*child)) return found;
            }
            return nullptr;
        };
        engine::Node* found = search(*driver.get(fmt::format("clubRow{}", row)));
        if (!found) throw Driver::Error(fmt::format("row {} has no {}", row, name));
        return found;
    }

    void selectRow(int row) {
        driver.tap(fmt::format("clubRow{}", row));
        driver.step(0.3);
    }

    /// Confirms with the topmost button of that handler, and lets the server's refresh come in.
    void confirm(std::string_view handler = "onOk") { tapAndStep(handler, 2); }

    // Gives the newest message of that kind as raw bytes, so that tests can check its size and
    // offsets as they go over the wire. It throws when there is none, since back() on an empty
    // list is undefined.
    template <class M>
    std::vector<std::uint8_t> lastSent() {
        const auto sent = servers.login().requests().of(M::id);
        if (sent.empty()) throw Driver::Error("nothing of that kind was sent");
        return sent.back();
    }

    // Gives 0 when nothing was sent, which makes it the one to use for proving that a refusal kept
    // the client silent.
    template <class M>
    int sentCount() {
        return servers.login().requests().count<M>();
    }

    bool hasMember(std::string_view name) { return std::ranges::count(memberNames(), std::string(name)) > 0; }

    // Copies the names in the page's order, so a test can keep the result and compare it after a
    // refresh has replaced the list.
    std::vector<std::string> memberNames() {
        std::vector<std::string> names;
        for (const stClubGamerInfo& member : page().members()) names.push_back(member.nickname);
        return names;
    }
};

// Copies the bytes because fields sit at offsets such as 6 and 11, where reading through a uint32
// pointer would be misaligned. The value is taken in the host's byte order, and the caller must
// see to it that four bytes follow the offset.
std::uint32_t u32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

class ClubsAtWidth : public testing::WithParamInterface<int>, public Clubs {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so the width can already be
    // read here and handed through the inherited constructor.
    ClubsAtWidth() : Clubs(static_cast<float>(GetParam())) {}
};

TEST_P(ClubsAtWidth, TheHallShowsTheClubsAndTheirPagesFit) {
    // The longest names: seven characters for a club (and a longer one that a server might still send), ten for
    // players whom the platform does not know, the largest numbers, and twenty characters for an introduction.
    servers.player().chips = 1'234'567'890'123;
    // The names are changed before the hall opens, so the first lists that the client fetches
    // already carry them.
    servers.clubs().find(kRoyal)->name = "七个字的联盟名";
    servers.clubs().find(kHunters)->name = "八个字的联盟名字";
    servers.clubs().find(kRoyal)->declaration = "这段介绍正好二十个字，是允许的最长介绍啊";
    // Doubled braces come out of fmt::format as single ones, so each row is a JSON object. The
    // contribution 4294967295 is the largest unsigned 32-bit number and thus the widest text for
    // that column.
    const auto row = [this](std::size_t regularIndex, std::string_view name) {
        return fmt::format(R"({{"charid":"{}","nickname":"{}","clubid":"101","lvl":"98","contribute":"4294967295",)"
                           R"("logintime":"1798761600"}})",
                           regular(regularIndex), name);
    };
    servers.web().answer("/clubmembinfo.php", fmt::format("[{},{},{}]", row(3, "名字很长的牌友十个字"),
                                                          row(1, "副部长的名字也很长啊"), row(0, "WWWWWWWWWWWWWWWW")));
    openHall();
    saveScreen(fmt::format("club_hall_{}", GetParam()));
    // Three clubs do not scroll, so three cards must lie wholly in view at every width.
    std::vector<engine::Rect> cards;
    // Collects the world boxes in tree order and does not search inside a card once it has found
    // one.
    const std::function<void(engine::Node&)> gather = [&](engine::Node& node) {
        if (dynamic_cast<ClubItem*>(&node)) return cards.push_back(node.worldBox());
        for (const auto& child : node.children()) gather(*child);
    };
    gather(*driver.get("clubStrip"));
    // An assertion that stops the test, because the loop below indexes the first three boxes.
    ASSERT_GE(cards.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_LE(cards[i].right(), static_cast<float>(GetParam())) << "card " << i;
        EXPECT_GE(cards[i].x, 0) << "card " << i;
    }
    openCard(0);
    saveScreen(fmt::format("club_info_{}", GetParam()));
    tapAndStep("onMemberInfoBtn", 1);
    saveScreen(fmt::format("club_members_{}", GetParam()));
}

// The width is part of each screenshot's name, so the three runs do not overwrite one another's
// pictures.
INSTANTIATE_TEST_SUITE_P(Widths, ClubsAtWidth, testing::Values(960, 1136, 1400));

TEST_F(Clubs, TheHallWaitsForItsListAndPagesOnlyFromFourClubs) {
    // With the list held back no card appears, so the test taps its own way into the hall;
    // openHall would wait for the cards.
    servers.web().answer("/clubinfo.php", "");
    logIn();
    driver.tap("onClub");
    driver.step(1);
    EXPECT_EQ(currentScene(), SceneType::ClubHall);
    EXPECT_TRUE(driver.findKind<Waitting>());
    ASSERT_EQ(servers.web().requests("/res/clubLevel.xml").size(), 1u);
    const auto lists = servers.web().requests("/clubinfo.php");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].method, "POST");
    EXPECT_EQ(lists[0].body, "123");

    // Restoring the answer alone changes nothing on the screen. The refresh message with the Clubs
    // flag is what makes the client ask for the list again.
    servers.web().restore("/clubinfo.php");
    stClubRefresh refresh;
    refresh.flags = stClubRefresh::Clubs;
    servers.login().send(refresh);
    waitFor("the club cards", [] { return ClubMain::INSTANCE->clubList().size() == 5; });
    driver.step(1);
    EXPECT_FALSE(driver.findKind<Waitting>());
    EXPECT_TRUE(driver.hasText("皇家同花顺"));
    EXPECT_TRUE(driver.hasText("7/30") || driver.hasText("5/30"));
    EXPECT_TRUE(driver.hasText("820/3000"));

    const float y = kCardsBottom + 100;
    // Drags by dx, lets the strip settle for a second and returns the page. It also checks the
    // resting place on every call: page 2, for example, must rest at -640. The drag of 200 is
    // shorter than a card's 320, yet turns a whole page.
    const auto swipe = [&](float dx) {
        driver.drag({600, y}, {600 + dx, y});
        driver.step(1);
        const int page = ClubMain::INSTANCE->page();
        // The strip comes to rest with that page's card first, where neither the drag nor a throw left it.
        EXPECT_FLOAT_EQ(driver.get<engine::ScrollView>("clubStrip")->offset().x, -320.f * static_cast<float>(page));
        return page;
    };
    // Cleared so that the card sound found below must come from the swipes.
    audio.effects.clear();
    EXPECT_EQ(swipe(-200), 1);
    EXPECT_THAT(audio.effects, testing::Contains("pick_card.ogg"));
    EXPECT_EQ(swipe(-200), 2);
    EXPECT_EQ(swipe(200), 1);
    EXPECT_EQ(swipe(200), 0);
    // Already on page 0, so a further swipe back must change nothing.
    EXPECT_EQ(swipe(200), 0);
    // Five clubs give pages 0 to 4. Six swipes from page 0 are two more than it takes to reach the
    // end, which shows that the page stops there.
    for (int i = 0; i < 6; ++i) swipe(-200);
    EXPECT_EQ(ClubMain::INSTANCE->page(), 4) << "the last page stays the last";
    driver.touch({600, y});
    driver.step(1);
    // Page 4 lies at 4 × -320 = -1280.
    EXPECT_FLOAT_EQ(driver.get<engine::ScrollView>("clubStrip")->offset().x, -1280) << "a touch leaves the page";

    auto& clubs = servers.clubs().all();
    // Shrinks the server's list while the client stands on page 4; the client learns of it only
    // through the refresh that follows.
    clubs.resize(3);
    servers.login().send(refresh);
    waitFor("three clubs", [] { return ClubMain::INSTANCE->clubList().size() == 3; });
    driver.step(1);
    // Expects both that the page went back to 0 with the shorter list and that three clubs do not
    // page.
    EXPECT_EQ(swipe(-200), 0);

    tapAndStep("onHelp", 1);
    EXPECT_TRUE(driver.hasText("扑克联盟是玩家自己的牌友会。"));
    saveScreen("club_rules");
    tapAndStep("onclose", 1);
    EXPECT_FALSE(driver.hasText("扑克联盟是玩家自己的牌友会。"));
    tapAndStep("onBack", 1);
    EXPECT_EQ(currentScene(), SceneType::MainMenu);
}

TEST_F(Clubs, AFounderIsCheckedThenGetsHisClub) {
    // Exactly the price of founding: one chip less is refused further down, and this same sum is
    // accepted at the end.
    servers.player().chips = 1'000'000;
    openHall();
    tapAndStep("onCreate");
    saveScreen("club_create");
    expectToast("onCreate", "请输入名字！");

    // The name belongs to a club in the hall. Leaving the field sends it to the server's check,
    // whose answer raises the first toast; pressing the button then refuses it with a different
    // text.
    type("onName", "皇家同花顺");
    driver.step(1);
    EXPECT_TRUE(driver.hasText("联盟名称已被使用！"));
    driver.step(3);
    expectToast("onCreate", "联盟名称已被使用，请重新输入！");
    // Eight characters, one above the limit. The length is refused at the button only, so the name
    // still goes to the server's check, as the last request shows.
    type("onName", "八个字的联盟名称");
    expectToast("onCreate", "名字不能超过7个汉字或字母！");
    const auto checks = servers.web().requests("/clubname.php");
    ASSERT_FALSE(checks.empty());
    EXPECT_EQ(checks.back().field("name"), "八个字的联盟名称");

    // The spaces, the ampersand and the Chinese characters must survive the form encoding; a bare
    // ampersand would end the field early.
    type("onName", "牌友 & 朋友");
    EXPECT_EQ(servers.web().requests("/clubname.php").back().field("name"), "牌友 & 朋友");
    type("onName", "七个字的联盟名");
    // Counted after the last name was typed, so that any check caused by the introduction would
    // show as a difference.
    const auto checksBefore = servers.web().requests("/clubname.php").size();
    // Twenty-one characters with the comma, one above the limit.
    type("onInput", "这段介绍一共有二十一个字，比允许的多出一个");
    expectToast("onCreate", "介绍不能超过20个汉字或字母！");
    type("onInput", "周末一起打牌的朋友们");
    saveScreen("club_create_filled");
    EXPECT_EQ(servers.web().requests("/clubname.php").size(), checksBefore) << "the introduction needs no check";

    // One chip short. The client judges by its own copy of the balance, so tellChips has to bring
    // it the new number before the button is pressed.
    servers.player().chips = 999'999;
    servers.login().tellChips();
    driver.step(1);
    expectToast("onCreate", "对不起，您的金币不足，创建联盟失败！");
    // Covers all the refusals so far: none of them may have reached the server.
    EXPECT_EQ(sentCount<stCreateClubC>(), 0);

    tapAndStep("onIconChange", 1);
    saveScreen("club_logos");
    tapAndStep("iconBtn3");
    tapAndStep("onCreate", 1);
    // Back to the exact price, which shows that having just enough suffices.
    servers.player().chips = 1'000'000;
    servers.login().tellChips();
    driver.step(1);
    tapAndStep("onCreate", 2);

    const auto request = servers.login().requests().last<stCreateClubC>();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->name.view(), "七个字的联盟名");
    // The unary plus compares a promoted copy of the field, so a small integer type also prints as
    // a number and not as a character.
    EXPECT_EQ(+request->logo, 3u);
    EXPECT_EQ(request->introduction.view(), "周末一起打牌的朋友们");
    // The button and the card follow from separate updates, so each has its own wait.
    waitFor("the button to lead to the new club", [this] { return driver.hasText("我的扑克联盟"); });
    waitFor("the new club's card", [this] { return driver.hasText("七个字的联盟名"); });
    driver.step(1);
    saveScreen("club_founded");
}

TEST_F(Clubs, AnOutsiderSeesTheClubAndAppliesOnce) {
    openHall();
    openCard(0);
    EXPECT_EQ(servers.web().requests("/clubmembinfo.php").back().target, "/clubmembinfo.php?clubid=101");
    EXPECT_EQ(servers.web().requests("/clubreqinfo.php").back().target, "/clubreqinfo.php?clubid=101");
    EXPECT_EQ(memberNames().at(0), "红桃皇后") << "the head comes first";
    EXPECT_EQ(memberNames().at(1), "老船长") << "and the vice-head next";
    EXPECT_TRUE(driver.find("runinClubBtn"));
    EXPECT_FALSE(driver.find("outClubBtn"));
    // All three tabs are closed to someone outside the club, and each refuses with the same words.
    expectToast("onGongxianBtn", "对不起，您不是该俱乐部成员！");
    expectToast("onShengheBtn", "对不起，您不是该俱乐部成员！");
    expectToast("onZicanManageBtn", "对不起，您不是该俱乐部成员！");

    tapAndStep("runinClubBtn");
    saveScreen("club_confirm_join");
    confirm();
    const auto join = lastSent<stJoinClubC>();
    // The club's id fills bytes 6 to 9, and the 53 bytes from 10 to 62 must all be zero.
    EXPECT_EQ(join.size(), 63u);
    EXPECT_EQ(u32At(join, 6), kRoyal);
    EXPECT_TRUE(std::all_of(join.begin() + 10, join.end(), [](auto byte) { return byte == 0; }));
    EXPECT_TRUE(page().hasApplied());
    // The button still opens the confirm after an application; the refusal comes at its OK, and
    // the count stays at one.
    tapAndStep("runinClubBtn");
    expectToast("onOk", "您已申请，请勿频繁操作！");
    EXPECT_EQ(sentCount<stJoinClubC>(), 1);
}

TEST_F(Clubs, MembersComeHeadFirstThenTheViceHead) {
    // The head of the first club is the fourth regular, its vice-head the second.
    const auto row = [this](std::size_t regularIndex) {
        return fmt::format(R"({{"charid":"{}","nickname":"{}","clubid":"101"}})", regular(regularIndex),
                           standin::regulars().at(regularIndex).name);
    };
    // Sent as regulars 0, 1, 3, 5 and expected as 3, 1, 0, 5: head and vice-head move to the
    // front, and the others keep the order in which they were sent.
    servers.web().answer("/clubmembinfo.php", fmt::format("[{},{},{},{}]", row(0), row(1), row(3), row(5)));
    openHall();
    openCard(0);
    EXPECT_THAT(memberNames(), testing::ElementsAre("红桃皇后", "老船长", "江南小雨", "薄荷糖"));
    // A list without the head must still show the vice-head, now in the first place.
    servers.web().answer("/clubmembinfo.php", fmt::format("[{}]", row(1)));
    page().refreshItemsData();
    waitFor("the vice-head alone", [this] { return page().members().size() == 1; });
    EXPECT_EQ(memberNames().at(0), "老船长");
}

TEST_F(Clubs, AListForAnotherClubLeavesThePageAsItIs) {
    // The lists of the player's own club, in which he also has a request pending, must not become his standing here.
    servers.clubs().makeMember(kCaptain, own());
    servers.clubs().makeApplicant(kCaptain, own());
    openHall();
    openCard(0);
    // Kept as a copy, since a wrongly applied list would replace the names on the page.
    const auto shown = memberNames();
    stClubRefresh refresh;
    refresh.clubID = kCaptain;
    refresh.flags = stClubRefresh::Members | stClubRefresh::JoinRequests;
    servers.login().send(refresh);
    // Time simply passes here, because the expected result is that nothing changes and there is no
    // event to wait for.
    driver.step(2);
    // Proves that the lists of club 103 really were fetched; without that, the unchanged page
    // below would prove nothing.
    ASSERT_EQ(servers.web().requests("/clubmembinfo.php").back().target, "/clubmembinfo.php?clubid=103");
    ASSERT_EQ(servers.web().requests("/clubreqinfo.php").back().target, "/clubreqinfo.php?clubid=103");
    EXPECT_EQ(memberNames(), shown);
    EXPECT_EQ(page().clubId(), kRoyal);
    EXPECT_FALSE(page().isMember());
    EXPECT_FALSE(page().hasApplied());
    EXPECT_FALSE(driver.find("outClubBtn"));
}

TEST_F(Clubs, AMemberOfAnotherClubCannotApply) {
    servers.clubs().makeMember(kCaptain, own());
    openHall();
    openCard(0);
    expectToast("runinClubBtn", "您已加入俱乐部，请勿重复加入！");
    EXPECT_EQ(sentCount<stJoinClubC>(), 0);
}

TEST_F(Clubs, TheHeadRunsTheMembersAndTheRequests) {
    servers.clubs().makeHead(kRoyal, own());
    // The order of the applications decides the rows: regular 8 gets row 0 and regular 12 row 1 of
    // the requests.
    servers.clubs().makeApplicant(kRoyal, regular(8));
    servers.clubs().makeApplicant(kRoyal, regular(12));
    openHall();
    // For someone who belongs to a club, the hall's founding button leads to his own club's page.
    tapAndStep("onCreate", 1);
    ASSERT_TRUE(ClubInfo::INSTANCE);
    // The club's five members and the player. He takes row 0 as head and the vice-head row 1; the
    // former head, regular 3, is in row 2 and regular 0 in row 3.
    waitFor("the members", [this] { return page().members().size() == 6; });
    EXPECT_TRUE(driver.find("stepLevelBtn"));
    EXPECT_TRUE(driver.find("jiesanClubBtn"));
    EXPECT_FALSE(driver.find("outClubBtn"));

    tapAndStep("onMemberInfoBtn", 1);
    EXPECT_EQ(memberNames().at(0), servers.player().name);
    EXPECT_EQ(memberNames().at(1), "老船长");
    for (const char* button : {"dLinkBtn1", "dLinkBtn2", "dLinkBtn3"}) EXPECT_TRUE(driver.find(button)) << button;
    tapAndStep("dLinkBtn1");
    EXPECT_FALSE(driver.hasText("确定开除")) << "nobody is selected";

    // Two selections in a row: the mark must move to the second row and not stay on both.
    selectRow(2);
    selectRow(3);
    EXPECT_FALSE(inRow(2, "backBg")->isVisible());
    EXPECT_TRUE(inRow(3, "backBg")->isVisible());

    // Each case opens its confirm and is refused at the OK, by the row's rank: row 0 is the player
    // himself as head, row 1 the present vice-head.
    const struct {
        int row;
        const char* button;
        const char* toast;
    } refusals[] = {
        {0, "dLinkBtn1", "对不起，您不能开除自己！"},
        {0, "dLinkBtn2", "不能任命部长！"},
        {1, "dLinkBtn2", "不能重复任命！"},
        {0, "dLinkBtn3", "相同职务不能转让！"},
    };
    for (const auto& refusal : refusals) {
        selectRow(refusal.row);
        tapAndStep(refusal.button);
        expectToast("onOk", refusal.toast);
    }
    // Counts cannot be negative, so a sum of zero means that none of the three kinds was sent.
    EXPECT_EQ(sentCount<stExpelMemberC>() + sentCount<stAppointViceHeadC>() + sentCount<stHandOverHeadC>(), 0);

    selectRow(3);
    tapAndStep("dLinkBtn1");
    saveScreen("club_confirm_expel");
    // Taken before the confirm, because the row holds another member, or none, once the list is
    // refreshed.
    const std::string expelled = memberNames().at(3);
    confirm();
    const auto expel = lastSent<stExpelMemberC>();
    // In the 18 bytes the club's id stands at 6 and the member's at 14, which is also where the
    // appointment and the handover carry them.
    EXPECT_EQ(expel.size(), 18u);
    EXPECT_EQ(u32At(expel, 6), kRoyal);
    EXPECT_EQ(u32At(expel, 14), standin::regulars().at(0).charID);
    waitFor("the member to go", [&] { return !hasMember(expelled); });

    // The expelled member stood below this row, so row 2 is still regular 3.
    selectRow(2);
    tapAndStep("dLinkBtn2");
    saveScreen("club_confirm_appoint");
    confirm();
    const auto appoint = lastSent<stAppointViceHeadC>();
    EXPECT_EQ(u32At(appoint, 6), kRoyal);
    EXPECT_EQ(u32At(appoint, 14), regular(3));
    waitFor("the new vice-head", [this] { return memberNames().at(1) == "红桃皇后"; });
    EXPECT_EQ(inRow(1, "postTTF")->shownText(), "副部长");

    tapAndStep("onShengheBtn", 1);
    saveScreen("club_requests");
    ASSERT_TRUE(driver.find("clubRow1"));
    // The lower row is answered first, so that the other request keeps row 0 when the list
    // shrinks. A refusal goes out at once, without a confirm.
    driver.tap(inRow(1, "ondeAgree"));
    driver.step(0.5);
    const auto refusal = lastSent<stAnswerJoinRequestC>();
    EXPECT_EQ(refusal.size(), 19u);
    EXPECT_EQ(u32At(refusal, 14), regular(12));
    // The last byte is the answer: 0 refuses and 1 accepts.
    EXPECT_EQ(refusal[18], 0);
    driver.step(2);
    driver.tap(inRow(0, "onAgree"));
    driver.step(0.5);
    EXPECT_EQ(sentCount<stAnswerJoinRequestC>(), 1) << "an acceptance waits for its confirm";
    saveScreen("club_confirm_accept");
    confirm();
    const auto acceptance = lastSent<stAnswerJoinRequestC>();
    EXPECT_EQ(u32At(acceptance, 14), regular(8));
    EXPECT_EQ(acceptance[18], 1);
    waitFor("the newcomer", [this] { return hasMember(standin::regulars().at(8).name); });
    EXPECT_FALSE(driver.find("clubRow0")) << "no request is left";
    EXPECT_TRUE(driver.hasText("暂无入会申请"));
    saveScreen("club_requests_empty");

    expectToast("onLinkRankBtn1", "未做任何改动！");
    // Too large for an unsigned 32-bit number, whose maximum is 4294967295.
    type("onAssetInput", "99999999999");
    EXPECT_TRUE(driver.hasText("请输入一个非负的数字！"));
    driver.step(3);
    type("onAssetInput", "-5");
    EXPECT_TRUE(driver.hasText("请输入一个非负的数字！"));
    driver.step(3);
    // The saved settings still count as unchanged, so neither rejected entry was kept.
    expectToast("onLinkRankBtn1", "未做任何改动！");
    tapAndStep("onCheckCareAuto");
    type("onAssetInput", "5000");
    tapAndStep("onLinkRankBtn1");
    const auto settings = lastSent<stClubJoinSettingsC>();
    EXPECT_EQ(settings.size(), 23u);
    // Byte 14 is the checkbox just ticked, bytes 15 to 18 hold the amount of 5000, and the last
    // four bytes stay zero.
    EXPECT_EQ(settings[14], 1);
    EXPECT_EQ(u32At(settings, 15), 5000u);
    EXPECT_EQ(u32At(settings, 19), 0u);
}

TEST_F(Clubs, TheHeadContributesHandsOutAndUpgradesThenDissolves) {
    servers.player().chips = 5'000'000;
    servers.clubs().makeHead(kRoyal, own());
    // Refers to the server's own record, so that the assets can be set again later in the test.
    standin::Club& club = *servers.clubs().find(kRoyal);
    club.assets = 60'000'000;
    // Meets the level's activity target of 3000, which the upgrade below needs along with the
    // assets.
    club.activity = 3'000;
    openHall();
    tapAndStep("onCreate", 1);
    waitFor("the members", [this] { return page().members().size() == 6; });

    tapAndStep("onGongxianBtn", 1);
    saveScreen("club_contributions");
    expectToast("onCLinkRankBtn1", "请选择捐献项目！");
    selectRow(0);
    tapAndStep("onCLinkRankBtn1");
    saveScreen("club_confirm_contribution");
    confirm();
    const auto contribution = lastSent<stContributeC>();
    EXPECT_EQ(contribution.size(), 18u);
    EXPECT_EQ(u32At(contribution, 6), kRoyal);
    // Row 0 is the contribution of 10,000, so the chips fall from 5,000,000 to 4,990,000 and the
    // club's assets rise to 60,010,000.
    EXPECT_EQ(u32At(contribution, 14), 10'000u);
    EXPECT_THAT(audio.effects, testing::Contains(testing::StartsWith("chips_")));
    waitFor("the day's contribution", [this] { return page().ownRecord().contributedToday; });
    EXPECT_EQ(+clientState().role().chips, 4'990'000);
    expectToast("onCLinkRankBtn1", "您今天已经捐献，不能再次捐献！");

    tapAndStep("onZicanManageBtn", 1);
    saveScreen("club_assets");
    expectToast("onELinkBtn1", "请选择分配的成员！");
    selectRow(0);
    tapAndStep("onELinkBtn1");
    saveScreen("club_confirm_assets");
    expectToast("onOk", "请输入一个大于零的整数！");
    // One above the largest unsigned 32-bit number. It is turned down on entry, and the OK
    // afterwards still finds no amount.
    type("onChipInput", "4294967296");
    EXPECT_TRUE(driver.hasText("请输入一个非负的数字！"));
    driver.step(3);
    expectToast("onOk", "请输入一个大于零的整数！");
    // One more than the 60,010,000 in the pool; the next entry takes exactly all of it and must
    // pass.
    type("onChipInput", "60010001");
    expectToast("onOk", "联盟资产不足，分配失败！");
    type("onChipInput", "60010000");
    confirm();
    const auto handOut = lastSent<stHandOutAssetsC>();
    ASSERT_EQ(handOut.size(), 19u);
    EXPECT_EQ(u32At(handOut, 6), kRoyal);
    // A single byte at 10 puts the recipient's id at 11 and the amount at 15, which makes 19 bytes
    // in all.
    EXPECT_EQ(handOut[10], 1);
    EXPECT_EQ(u32At(handOut, 11), own());
    EXPECT_EQ(u32At(handOut, 15), 60'010'000u);
    // 4,990,000 chips and the 60,010,000 handed out.
    waitFor("the chips", [] { return clientState().role().chips == 65'000'000; });

    // The hand-out emptied the pool, and the upgrade costs 50,000,000, shown as 5000万.
    club.assets = 60'000'000;
    tapAndStep("onClubInfoBtn", 1);
    tapAndStep("stepLevelBtn");
    saveScreen("club_confirm_upgrade");
    EXPECT_EQ(driver.text("reUpNum"), "3");
    EXPECT_EQ(driver.text("doUpNum"), "4");
    EXPECT_EQ(driver.text("upAssetNum"), "5000万");
    // The upgrade's confirm button has its own handler, so the default onOk would not reach it.
    confirm("onUpGrade");
    EXPECT_EQ(u32At(lastSent<stUpgradeClubC>(), 6), kRoyal);
    waitFor("the new level", [this] { return page().club().level == 4; });
    tapAndStep("stepLevelBtn");
    EXPECT_EQ(driver.text("reUpNum"), "4") << "the upgrade reads the club as the tab last drew it";
    tapAndStep("onCancle");

    tapAndStep("jiesanClubBtn");
    saveScreen("club_confirm_dissolve");
    confirm();
    EXPECT_EQ(lastSent<stDissolveClubC>().size(), 14u);
    waitFor("the page to close", [] { return !ClubInfo::INSTANCE; });
    waitFor("the button to offer founding", [this] { return driver.hasText("创建扑克联盟"); });
}

TEST_F(Clubs, AContributionIsWeighedAgainstTheChipsAndTheCapOfATopLevelClub) {
    // One chip below the smallest contribution. The cap would be broken as well, so the toast
    // about the chips shows that they are checked first.
    servers.player().chips = 9'999;
    servers.clubs().makeHead(kRoyal, own());
    standin::Club& club = *servers.clubs().find(kRoyal);
    club.level = 4;  // The top one, whose asset cap is 2,000,000,000.
    // With 10,000 more the pool would hold 2,000,000,001, one above the cap.
    club.assets = 1'999'990'001;
    openHall();
    tapAndStep("onCreate", 1);
    waitFor("the members", [this] { return page().members().size() == 6; });
    EXPECT_EQ(driver.text("activeLabel"), "820/0") << "the top level has no target";
    expectToast("stepLevelBtn", "您已升至顶级，无法进行升级！");

    tapAndStep("onGongxianBtn", 1);
    selectRow(0);
    tapAndStep("onCLinkRankBtn1");
    expectToast("onOk", "对不起，您的金币不足！");
    EXPECT_FALSE(driver.find("GongXianDu")) << "the confirm closes";

    // Exactly enough chips, so that the cap is now the only thing in the way. The row is still
    // selected from before.
    servers.player().chips = 10'000;
    servers.login().tellChips();
    tapAndStep("onCLinkRankBtn1");
    expectToast("onOk", "捐献失败，您的捐献将超出该等级联盟资产限额！");
    EXPECT_TRUE(driver.find("GongXianDu")) << "the confirm stays open";
    tapAndStep("onClose");

    // One less than before: with the contribution the pool reaches exactly 2,000,000,000, which is
    // allowed.
    club.assets = 1'999'990'000;
    stClubRefresh refresh;
    refresh.clubID = kRoyal;
    refresh.flags = stClubRefresh::Clubs;
    servers.login().send(refresh);
    waitFor("the club's assets", [this] { return page().club().assets == 1'999'990'000; });
    tapAndStep("onCLinkRankBtn1");
    confirm();
    EXPECT_EQ(sentCount<stContributeC>(), 1);
    // Waits on the server's own record, so it shows that the contribution was booked there.
    waitFor("the pool to be full", [&] { return club.assets == 2'000'000'000; });
}

TEST_F(Clubs, OnlyTheRequestsInViewAnswer) {
    servers.clubs().makeHead(kHunters, own());
    openHall();
    tapAndStep("onCreate", 1);
    waitFor("the members", [this] { return page().members().size() == 3; });
    tapAndStep("onShengheBtn", 1);
    // Looks for the row before asking for its button, because inRow throws when a row is missing.
    const auto enabledRows = [this] {
        std::vector<int> rows;
        for (int row = 0; row < 6; ++row) {
            if (driver.find(fmt::format("clubRow{}", row)) && inRow(row, "agree")->isEnabled()) rows.push_back(row);
        }
        return rows;
    };
    EXPECT_THAT(enabledRows(), testing::ElementsAre(0, 1, 2, 3));
    // Six requests, four in view: the drag brings the list to its end, so rows 0 and 1 lose their
    // buttons and rows 4 and 5 gain them.
    driver.drag({568, 180}, {568, 520});
    driver.step(2);
    EXPECT_THAT(enabledRows(), testing::ElementsAre(2, 3, 4, 5));
}

// A server that changes his standing while he plays tells him at once, and his own club is then the one that the hall
// leads him to, until the club parts with him and the hall offers the creation form again.
TEST_F(Clubs, AStandingThatTheServerChangesIsToldAtOnce) {
    // Logs in before the change, so that the new standing can reach the client only through
    // tellClub; openHall then skips its own login.
    logIn();
    servers.clubs().makeHead(kHunters, own());
    servers.login().tellClub(kHunters);
    openHall();
    tapAndStep("onCreate", 1);
    ASSERT_TRUE(ClubInfo::INSTANCE);
    EXPECT_EQ(page().clubId(), kHunters);
    waitFor("the members", [this] { return page().members().size() == 3; });
    EXPECT_TRUE(page().ownRecord().isHead);
    tapAndStep("onShengheBtn", 1);
    ASSERT_TRUE(driver.find("clubRow3")) << "the requests list";
    EXPECT_TRUE(inRow(0, "agree")->isEnabled());
    // Closes the page and leaves the hall, because openHall starts again from the menu.
    tapAndStep("CloseBtn");
    tapAndStep("onBack", 1);

    // Removes the whole club from the server, then tells the client about the same id, which no
    // longer belongs to any club.
    std::erase_if(servers.clubs().all(), [](const standin::Club& club) { return club.id == kHunters; });
    servers.login().tellClub(kHunters);
    openHall();
    tapAndStep("onCreate", 1);
    EXPECT_FALSE(ClubInfo::INSTANCE);
    EXPECT_TRUE(ClubCreate::INSTANCE) << "the creation form";
}

TEST_F(Clubs, TheHeadHandsHisPostOver) {
    servers.clubs().makeHead(kRoyal, own());
    openHall();
    tapAndStep("onCreate", 1);
    waitFor("the members", [this] { return page().members().size() == 6; });
    tapAndStep("onMemberInfoBtn", 1);
    // Row 2 is regular 3, the former head, who therefore gets his post back.
    selectRow(2);
    tapAndStep("dLinkBtn3");
    saveScreen("club_confirm_handover");
    confirm();
    const auto handOver = lastSent<stHandOverHeadC>();
    EXPECT_EQ(u32At(handOver, 6), kRoyal);
    EXPECT_EQ(u32At(handOver, 14), regular(3));
    waitFor("the new head", [this] { return memberNames().at(0) == "红桃皇后"; });
    // The handover is offered to the head only, so the button must go once the player is a plain
    // member.
    EXPECT_FALSE(driver.find("dLinkBtn3"));
}

TEST_F(Clubs, AViceHeadMayExpelAndAMemberOnlyLeave) {
    servers.clubs().makeViceHead(kCaptain, own());
    openHall();
    openCard(2);
    EXPECT_TRUE(driver.find("outClubBtn"));
    EXPECT_FALSE(driver.find("stepLevelBtn"));
    tapAndStep("onMemberInfoBtn", 1);
    EXPECT_TRUE(driver.find("dLinkBtn1"));
    EXPECT_FALSE(driver.find("dLinkBtn2"));
    EXPECT_FALSE(driver.find("dLinkBtn3"));
    // Row 0 is always the head when he is in the list, and a vice-head may not expel him.
    selectRow(0);
    tapAndStep("dLinkBtn1");
    expectToast("onOk", "对不起，您不能开除部长！");
    tapAndStep("onShengheBtn", 1);
    EXPECT_TRUE(driver.find("linkNode"));
    tapAndStep("onZicanManageBtn", 1);
    EXPECT_TRUE(driver.find("eLinkNode"));

    // Makes the player a plain member and gives his post to someone else; the page still shows the
    // old standing until both refreshes below are through.
    servers.clubs().makeMember(kCaptain, own());
    servers.clubs().find(kCaptain)->viceHead = regular(11);
    stClubRefresh refresh;
    refresh.clubID = kCaptain;
    refresh.flags = stClubRefresh::Clubs;
    servers.login().send(refresh);
    // The vice-head's id comes with the club's record and the player's own standing with the
    // member list, so the two are fetched and awaited one after the other.
    waitFor("the club's new vice-head", [this] { return page().club().viceHead == regular(11); });
    page().refreshItemsData();
    waitFor("the plain membership", [this] { return !page().ownRecord().isViceHead; });
    // Opens the tab again so that it is drawn for the new standing: the list stays, the expel
    // button goes.
    tapAndStep("onMemberInfoBtn", 1);
    EXPECT_TRUE(driver.find("dLinkNode"));
    EXPECT_FALSE(driver.find("dLinkBtn1"));
    expectToast("onShengheBtn", "对不起，副部长及以上职位才能查看！");
    expectToast("onZicanManageBtn", "对不起，副部长及以上职位才能查看！");

    tapAndStep("onClubInfoBtn", 1);
    tapAndStep("outClubBtn");
    saveScreen("club_confirm_leave");
    confirm();
    EXPECT_EQ(lastSent<stLeaveClubC>().size(), 14u);
    EXPECT_EQ(u32At(lastSent<stLeaveClubC>(), 6), kCaptain);
    waitFor("the page to close", [] { return !ClubInfo::INSTANCE; });
    // Leaving must also clear the client's own record, which outlives the page.
    EXPECT_EQ(+clientState().getMyClubInfo().isMember, 0);
}

TEST_F(Clubs, TheChooserShowsNineLogosAtMost) {
    // Set before the login, and it replaces the whole document, so the server and club entries
    // stand beside the logo count of 12 that the test is about.
    servers.web().answer("/res/app.xml", R"(<Root><Config>
        <server version="2.0.0" value="true" msg="127.0.0.1"/>
        <club version="2.0.0" value="true"/>
        <clubLogoNum version="2.0.0" value="true" msg="12"/>
      </Config></Root>)");
    servers.player().chips = 2'000'000;
    openHall();
    tapAndStep("onCreate");
    tapAndStep("onIconChange", 1);
    EXPECT_TRUE(driver.find("iconBtn9"));
    EXPECT_TRUE(driver.find("logoSprite9"));
    tapAndStep("onCancel");
}

TEST_F(Clubs, TheAllocationPanelOpensByName) {
    logIn();
    // Opens the panel directly by its name from the menu, without a club or its page; the back key
    // must then close it.
    ASSERT_TRUE(ScreenTable::shared().open("ClubAllocation"));
    driver.step(1);
    EXPECT_TRUE(driver.findKind<ClubAllocation>());
    saveScreen("club_allocation");
    driver.back();
    driver.step(1);
    EXPECT_FALSE(driver.findKind<ClubAllocation>());
}

}  // namespace
