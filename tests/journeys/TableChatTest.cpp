// Talking at the table: typed lines, quick phrases, emoticons, the records of who said what and the hand notices.
#include "app/ScreenTable.h"
#include "common/Routes.h"
#include "common/config/SaveDataManger.h"
#include "common/text/PictureNames.h"
#include "engine/scene/Director.h"
#include "journeys/TableJourney.h"
#include "proto/TableExtras.h"
#include "shop/props/PropSuona.h"
#include "state/props/PropManager.h"
#include "table/chat/CDialogPanelViewEx.h"
#include "table/chat/FaceList.h"
#include "table/chat/SysNoticePanel.h"
#include "table/chat/TableChat.h"
#include "table/desk/DesktopLayer.h"

namespace {

// Talks at a table through the buttons a player would press, then checks both ends: the requests
// that reached the test's room server and the rows, bubbles, toasts and notices that the client
// shows. Typed lines, quick phrases and emoticons go out by way of the chat dialog or the face
// picker, while opponents' lines are sent from the room server and must turn up in the records.
// The request log and the client state last for the whole test, so a test empties the log before
// the step it wants to judge. Sending is rate limited, which is why many steps of time lie between
// two messages. Further fixtures repeat the walk at several window widths, play real hands for the
// notices and join a table by quick start.
class TableTalk : public TableJourney {
protected:
    TableTalk() : TableJourney(1136) {}

    void SetUp() override {
        TableJourney::SetUp();
        sitDown({.capacity = 9, .opponents = {{.seat = 2}, {.seat = 3}}, .waitsForPlayer = false});
        driver.step(1);
    }

    /// The chat requests that reached the room server since the last call.
    std::vector<Bytes> chatRequests() {
        // Taken before the clear, which empties the log for requests of every kind. A test that
        // counts emoticons or other requests must not call this between the action and the count.
        auto sent = servers.room().requests().of(Proto::stChat::id);
        servers.room().requests().clear();
        return sent;
    }
    // Gives an empty string both for a request that cannot be read and for one without text, so
    // comparing with a non-empty line also proves that the request could be parsed.
    static std::string textOf(const Bytes& request) {
        const auto line = Proto::readList<Proto::stChat>(request);
        return line ? std::string(line->text()) : "";
    }
    /// A line of an opponent, as the room server passes it on.
    void opponentSays(int seat, std::string_view text, std::uint8_t phrase = 0) {
        // Phrase 0 marks a line of text, as in the player's own typed lines. For a quick phrase
        // the number carries the meaning and the text is left empty.
        Proto::stChat chat;
        chat.seatID = static_cast<std::uint8_t>(seat);
        chat.phrase = phrase;
        servers.room().send(Proto::packText(chat, text));
    }
    void openDialog() { press("onChat"); }
    // Goes through the current chat without a null check, so it may be called only once the table
    // stands.
    static int rows() { return ::TableChat::s_current->dialog().records().rowCount(); }
};

TEST_F(TableTalk, ALineWithAPercentSignGoesOutWideAndComesBackAsTheOwnRow) {
    openDialog();
    saveScreen("chat_phrases_1136");
    // The same button name serves twice: the first press opens the dialog, the second, inside it,
    // leads to the typing. Most tests here repeat this pair before driver.type.
    press("onChat");
    driver.type("50%");
    driver.step(0.5);
    const auto sent = chatRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(textOf(sent[0]), "50％");
    // The header takes 18 bytes. The text takes 5: one for each digit and three for the wide
    // percent sign in UTF-8.
    EXPECT_EQ(sent[0].size(), 18u + 5u);
    EXPECT_EQ(Proto::read<Proto::stChat>(sent[0])->phrase, 0);
    // The newest sent line stands at the front of the saved record, and it is saved in the widened
    // form, not as typed.
    EXPECT_EQ(SaveDataManger::sharedSaveDataManger()->getChatRecord().front(), "50％");
    waitForText("50％");

    openDialog();
    press("recordButton");
    EXPECT_EQ(rows(), 1);
    EXPECT_GT(driver.get("recordHead")->worldBox().x, engine::windowSize().width / 2) << "the own row on the right";
    saveScreen("chat_records_own_1136");
    driver.touch({900, 100});
    EXPECT_TRUE(driver.find("talkRecordBtn")) << "a tap on the dialog";
    press("talkRecordBtn");
    // One line has been sent, so the page of sent lines holds row 0 and no row 1.
    EXPECT_TRUE(driver.find("history0"));
    EXPECT_FALSE(driver.find("history1"));
    saveScreen("chat_history_1136");

    press("recordButton");
    press("recordHead");
    EXPECT_TRUE(driver.find("m_selfSprite")) << "the own profile";
}

TEST_F(TableTalk, ATapAboveTheDialogClosesItAndADragThereDoesNot) {
    openDialog();
    // The drag starts at the very point that is touched afterwards, so only the movement can be
    // what keeps the dialog open.
    driver.drag({500, 560}, {500, 420});
    driver.step(0.5);
    EXPECT_TRUE(driver.find("kjButton")) << "a drag";
    driver.touch({500, 560});
    driver.step(0.5);
    EXPECT_FALSE(driver.find("kjButton"));
}

TEST_F(TableTalk, QuickPhrasesKeepTwoSecondsApartFromLines) {
    openDialog();
    press("onChat");
    driver.type("hi");
    driver.step(1);
    // Throws away the request of the typed line, so that the later checks see phrases only.
    chatRequests();

    openDialog();
    // Only about a second has passed since the line was typed, less than the two seconds that
    // lines and phrases share as their limit.
    press("phrase3");
    EXPECT_TRUE(driver.hasText("发送速度过快！"));
    EXPECT_TRUE(chatRequests().empty()) << "too soon after the line";
    driver.step(3);
    press("phrase3");
    const auto sent = chatRequests();
    ASSERT_EQ(sent.size(), 1u);
    // A phrase is the bare header of 18 bytes: its number travels in a field and no text follows.
    EXPECT_EQ(sent[0].size(), 18u);
    EXPECT_EQ(Proto::read<Proto::stChat>(sent[0])->phrase, 3);
    EXPECT_EQ(Proto::read<Proto::stChat>(sent[0])->seatID, clientState().getSelfSeat());

    // Waits out the rate limit again, so that a missing request could only come from a lock left
    // over by the phrase before.
    driver.step(3);
    openDialog();
    press("phrase4");
    EXPECT_EQ(chatRequests().size(), 1u) << "the lock of the last phrase has gone while the dialog was hidden";
}

// Two gates stand before a phrase: a short lock after each tap, and behind it the rate limit,
// which answers with a toast. Both taps come soon after the typed line, so nothing is sent in
// either case, and only a fresh toast shows that a tap got past the lock.
TEST_F(TableTalk, ASecondPhraseWithinATenthOfASecondIsNotTried) {
    openDialog();
    press("onChat");
    driver.type("hi");
    driver.step(1);
    chatRequests();

    openDialog();
    driver.tap("phrase3");
    // The node itself is remembered, not its words, because a second refusal would look the same.
    const engine::Weak<engine::Node> refused = driver.get("toast");
    driver.tap("phrase4");
    EXPECT_EQ(driver.find("toast"), refused.get()) << "the lock keeps the second tap from the rate limit";
    // Longer than the lock's tenth of a second but still within the two seconds after the line, so
    // the next tap is refused by the rate limit and brings a new toast.
    driver.step(0.15);
    driver.tap("phrase4");
    EXPECT_NE(driver.find("toast"), refused.get()) << "the lock has gone";
    EXPECT_TRUE(chatRequests().empty());
}

TEST_F(TableTalk, TheDealersPhraseGoesOutWithTheSeatOfAWatcher) {
    chooseFromMenu("onStandUp");
    driver.step(3);
    const Proto::RoomID room = clientState().roomInfo().roomID;
    // Makes the player the dealer of a range of rooms that begins with this one. It has to be set
    // before the event below, on which the table decides whether to show the dealer's chat button.
    clientState().pushHg(0, {.firstRoomID = room, .endRoomID = room + 1, .charID = clientState().role().charID});
    postEvent(Event::TableInfoReceived);
    driver.step(0.2);
    chatRequests();
    press("onHGchat");
    press("phrase2");
    const auto sent = chatRequests();
    ASSERT_EQ(sent.size(), 1u);
    // A phrase from a dealer without a seat carries seat 0. His typed lines carry the letter c in
    // the same field, as a later test checks.
    EXPECT_EQ(Proto::read<Proto::stChat>(sent[0])->seatID, 0);
    EXPECT_EQ(Proto::read<Proto::stChat>(sent[0])->phrase, 2);
}

TEST_F(TableTalk, OpponentsLinesPhrasesAndFacesAreRowsOnTheLeftAndTheSixteenthPushesOutTheFirst) {
    opponentSays(2, "hello all");
    opponentSays(3, "", 1);
    opponentSays(2, "face_12");
    // Nobody sits at seat 7, so this line is dropped and four messages make three rows.
    opponentSays(7, "nobody sits here");
    driver.step(3);  // past the emoticon on the seat, so that the picture found below is the row's
    openDialog();
    press("recordButton");
    EXPECT_EQ(rows(), 3);
    EXPECT_TRUE(driver.hasText("hello all"));
    EXPECT_TRUE(driver.hasPicture("face_12.png"));
    EXPECT_FALSE(driver.hasText("nobody sits here"));
    EXPECT_LT(driver.get("recordHead")->worldBox().x, 100) << "the others' rows on the left";
    saveScreen("chat_records_1136");
    driver.back();
    driver.step(0.5);

    for (int line = 0; line < 13; ++line) opponentSays(2, fmt::format("line {}", line));
    driver.step(5);
    openDialog();
    press("recordButton");
    EXPECT_EQ(rows(), 15);
    EXPECT_FALSE(driver.hasText("hello all")) << "the oldest row has gone";
    EXPECT_TRUE(driver.hasText("line 12"));
    saveScreen("chat_records_full_1136");
}

TEST_F(TableTalk, ARowOfASeatedSpeakerShowsTheHeadHisSeatKnowsWithoutAskingForItAgain) {
    // Counts the head requests by account. Comparing whole maps also catches a second request for
    // an account that was already asked for, which a list of names would miss.
    const auto headsAskedFor = [&] {
        std::map<std::string, int> heads;
        for (const standin::WebRequest& request : servers.web().requests()) {
            if (request.field("isget") == "1" && !request.field("kwaccount").empty())
                ++heads[request.field("kwaccount")];
        }
        return heads;
    };
    const auto before = headsAskedFor();
    for (int line = 0; line < 3; ++line) opponentSays(2, fmt::format("line {}", line));
    driver.step(1);
    EXPECT_EQ(headsAskedFor(), before);

    openDialog();
    press("recordButton");
    ASSERT_EQ(rows(), 3);
    const standin::Person* speaker = servers.table()->seat(2).person;
    // Guards the comparison above: had the seat never asked for this head, unchanged counts would
    // prove nothing.
    ASSERT_TRUE(speaker && before.contains(speaker->account)) << "his seat asked for his head";
    const auto* head = dynamic_cast<const engine::Button*>(driver.get("recordHead"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->pictureName(), Tools::smallHeadPicture(std::to_string(speaker->headID)));
}

// His seat has told the own head before the change, and the rows said after it show the new one.
TEST_F(TableTalk, AnOwnRowAfterAChangeOfHeadShowsTheNewHead) {
    // Collects only rows on show, since nodes of the same name may be in the tree without being
    // visible.
    const auto rowHeads = [&] {
        std::vector<std::string> pictures;
        for (const auto& node : driver.tree()) {
            if (node->name() == "recordHead" && node->isShowing()) pictures.emplace_back(node->pictureName());
        }
        return pictures;
    };
    openDialog();
    press("onChat");
    driver.type("before");
    driver.step(1);
    openDialog();
    press("recordButton");
    ASSERT_EQ(rows(), 1);
    const std::vector<std::string> before = rowHeads();
    press("recordHead");
    clientState().setHadBound(true);
    press("onClick_change_head");
    // Read after the press, so this is the head just chosen and not the one the first row was
    // drawn with.
    const std::string headId = clientState().getHeadId();
    const std::string changed = Tools::smallHeadPicture(headId);
    // If the first row already had the chosen head, finding it at the end would say nothing about
    // the row written after the change.
    ASSERT_THAT(before, testing::Not(testing::Contains(changed)));
    // The change counts only once the web server has been sent the new head, so the second line is
    // not typed before that.
    waitFor("the head change", [&] {
        const auto changes = servers.web().requests("/vorn_sync_kw_changeinfo.php");
        return !changes.empty() && changes.back().field("headid") == headId;
    });
    driver.step(1);
    driver.back();
    driver.step(2);

    openDialog();
    press("onChat");
    driver.type("after");
    driver.step(1);
    openDialog();
    press("recordButton");
    ASSERT_EQ(rows(), 2);
    EXPECT_THAT(rowHeads(), testing::Contains(changed));
}

TEST_F(TableTalk, ThePageOfTheSentLinesIsMadeAnewForTheOwnLinesAlone) {
    openDialog();
    press("onChat");
    driver.type("first");
    driver.step(0.5);
    openDialog();
    press("talkRecordBtn");
    // Kept to compare identities: were the page rebuilt, another node would stand at this place
    // even though it looked the same. Only an own line may cause that.
    const engine::Node* row = driver.get("history0");
    opponentSays(2, "hello all");
    driver.step(0.5);
    EXPECT_EQ(driver.get("history0"), row) << "an opponent's line";

    press("onChat");
    driver.type("second");
    driver.step(0.5);
    openDialog();
    press("talkRecordBtn");
    EXPECT_TRUE(driver.find("history1"));
    EXPECT_TRUE(driver.hasText("second"));
}

// The same 40 letters take two routes. From the text field they go out whole, and when the saved
// line is tapped on the page of sent lines only 30 are sent.
TEST_F(TableTalk, ALongLineIsSentWholeFromTheFieldAndCutFromTheSentLines) {
    const std::string forty(40, 'a');
    openDialog();
    press("onChat");
    driver.type(forty);
    driver.step(0.5);
    auto sent = chatRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(textOf(sent[0]), forty);

    // Waits out the rate limit, or the tap on the saved line would be refused.
    driver.step(3);
    openDialog();
    press("talkRecordBtn");
    press("history0");
    sent = chatRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(textOf(sent[0]), std::string(30, 'a'));
}

TEST_F(TableTalk, ALineOfPercentSignsStaysWithinOneRequest) {
    // Each sign grows to three bytes: a field of them would outgrow the request.
    openDialog();
    press("onChat");
    // Widened, 30,000 signs would need 90,000 bytes. Below the limit checked here, 65,517 less the
    // header of 18 leaves 65,499 bytes, room for at most 21,833 signs of three bytes.
    driver.type(std::string(30'000, '%'));
    driver.step(0.5);
    const auto sent = chatRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_LE(sent[0].size(), 65'517u);
    const std::string text = textOf(sent[0]);
    EXPECT_EQ(text.size() % 3, 0u) << "cut between characters";
    // The count in the header must agree with the bytes that follow, so the cut has to come before
    // the count is written.
    EXPECT_EQ(std::size_t{Proto::read<Proto::stChat>(sent[0])->count}, text.size());
}

TEST_F(TableTalk, AFaceIsSentPlaysAtTheOwnSeatAndBecomesARow) {
    press("onEmotion");
    saveScreen("chat_faces_1_1136");
    const engine::Node* panel = driver.get("m_pBackGround");
    const engine::Rect box = panel->worldBox();
    // From near the right edge to near the left, which turns one page forward. Pages count from 0,
    // so the second is page 1.
    driver.drag({box.x + box.width - 30, box.y + box.height / 2}, {box.x + 20, box.y + box.height / 2});
    driver.step(0.5);
    ASSERT_TRUE(driver.findKind<FaceList>());
    EXPECT_EQ(driver.findKind<FaceList>()->page(), 1) << "the second page";
    saveScreen("chat_faces_2_1136");
    driver.touch({760, 330});
    driver.step(0.5);
    EXPECT_FALSE(driver.find("m_pBackGround"));
    // Emoticons from the picker travel as a request of their own kind and not as chat lines, so
    // that kind is counted here.
    EXPECT_EQ(servers.room().requests().count<Proto::stEmoticon>(), 0) << "a touch outside sends nothing";

    press("onEmotion");
    ASSERT_TRUE(driver.find("m_pBackGround")) << "the picker opens again";
    // Faces are numbered from 0 in the picker and in the request, their pictures from 1: face4
    // sends index 4 and plays face_5.png.
    driver.tap("face4");
    driver.step(0.6);
    const auto face = servers.room().requests().last<Proto::stEmoticon>();
    ASSERT_TRUE(face);
    EXPECT_EQ(+face->index, 4);
    waitFor("the face at the seat", [this] { return driver.hasPicture("face_5.png"); });
    driver.step(0.3);
    saveScreen("chat_face_at_seat_1136");
    // With the 0.3 s before it this makes 2.7 s since the face was found at the seat, longer than
    // it plays.
    driver.step(2.4);
    EXPECT_FALSE(driver.hasPicture("face_5.png")) << "a face plays for 2.35 s";
    openDialog();
    press("recordButton");
    EXPECT_EQ(rows(), 1);
}

// The seat reads a line as the chat records do: six or seven bytes that name one of the emoticons' pictures.
TEST_F(TableTalk, AnOpponentsEmoticonLinePlaysOverHisHeadAndAnyOtherLineIsABubble) {
    struct Case {
        std::string_view line;
        std::string_view picture;  // of the emoticon that plays, or none for a bubble
    };
    // The length alone does not decide. face_ has five bytes and face_123 eight, so both stay
    // text, but face_19, face_01 and face_1x have seven and are bubbles too. face_1b is the odd
    // one: it plays the picture of face_1.
    for (const Case& c :
         {Case{"face_12", "face_12.png"}, Case{"face_1", "face_1.png"}, Case{"face_1b", "face_1.png"},
          Case{"face_19", ""}, Case{"face_1x", ""}, Case{"face_", ""}, Case{"face_123", ""}, Case{"face_01", ""}}) {
        SCOPED_TRACE(c.line);
        opponentSays(2, c.line);
        driver.step(0.5);
        // Exactly one of the two may appear: the words in a bubble or the emoticon.
        EXPECT_EQ(driver.hasText(c.line), c.picture.empty());
        // For a bubble the line itself gives the picture's name, so the check below looks for the
        // very picture that must not play.
        const std::string picture = c.picture.empty() ? fmt::format("{}.png", c.line) : std::string(c.picture);
        EXPECT_EQ(driver.hasPicture(picture), !c.picture.empty());
        // Only the emoticon's own nodes are measured. For a bubble no node carries the picture and
        // the loop passes over all of them.
        for (const auto& node : driver.tree()) {
            if (node->pictureName() != picture) continue;
            DesktopLayer* desk = DesktopLayer::current();
            EXPECT_TRUE(
                desk->getPlayerStatusNode(desk->getPosForSeat(2))->worldBox().contains(node->worldBox().center()))
                << "over the speaker's head";
        }
        // Lets the bubble or emoticon go before the next case, which would otherwise find the old
        // one.
        driver.step(5);
    }
}

TEST_F(TableTalk, HandNoticesListTheWinnersNewestFirst) {
    openDialog();
    press("sysNoticeBtn");
    saveScreen("chat_notices_empty_1136");
    driver.back();
    OpenCardChipData older;
    older.seats[1] = {.name = "Alice", .netWin = 500, .handType = HandType::TwoPair};
    clientState().addMastOpenCard(older);
    OpenCardChipData split;
    split.seats[0] = {.name = "Bob", .netWin = 200, .handType = HandType::OnePair};
    split.seats[2] = {.name = "Cid", .netWin = 200, .handType = HandType::Flush};
    // Together with this value the notice is expected to end in the clause about the record fee.
    split.rakeType = 2;
    clientState().addMastOpenCard(split);
    // A hand without winners is added last, as the newest. It must take no place in the list, so
    // three hands give notice0 for the split and notice1 for the older one.
    clientState().addMastOpenCard(OpenCardChipData{});
    driver.step(0.5);
    openDialog();
    press("sysNoticeBtn");
    // Both winners are named in the order of their seats, and one rating is given for the hand as
    // a whole.
    EXPECT_TRUE(driver.hasText("Bob赢入筹码200，Cid赢入筹码200，被评为B级优秀牌局，记录费已从桌内扣除。"));
    EXPECT_TRUE(driver.find("notice1"));
    EXPECT_FALSE(driver.find("notice2")) << "a hand that nobody won gives no notice";
    saveScreen("chat_notices_1136");
    // These hands were put straight into the client state and never played, so there is no past
    // hand to open.
    press("notice0");
    EXPECT_TRUE(driver.hasText("不存在历史牌局！"));
}

// Takes the window width from the test parameter, which also goes into the names of the
// screenshots so that the runs do not overwrite each other's pictures.
class TalkAtWidth : public testing::WithParamInterface<int>, public TableJourney {
protected:
    TalkAtWidth() : TableJourney(static_cast<float>(GetParam())) {}

    void SetUp() override {
        TableJourney::SetUp();
        sitDown({.capacity = 9, .opponents = {{.seat = 2}, {.seat = 3}}, .waitsForPlayer = false});
        driver.step(1);
    }
    void shot(std::string_view name) { saveScreen(fmt::format("chat_{}_{}", name, GetParam())); }
};

TEST_P(TalkAtWidth, ThePagesAndTheRecordingFitTheWindow) {
    press("onChat");
    shot("phrases");
    press("recordButton");
    shot("records_empty");
    press("talkRecordBtn");
    shot("history_empty");
    driver.back();
    driver.step(0.5);

    for (int line = 0; line < 6; ++line) {
        press("onChat");
        press("onChat");
        driver.type(fmt::format("第{}句：今天的牌真不错，大家加油", line + 1));
        // More than the two seconds of the rate limit, so that each of the six lines is really
        // sent.
        driver.step(2.5);
    }
    Proto::stChat chat;
    chat.seatID = 2;
    for (int line = 0; line < 4; ++line) servers.room().send(Proto::packText(chat, fmt::format("对面的话 {}", line)));
    // The same message is used again, now as a quick phrase: number 5 with an empty text. With six
    // own lines and four of the opponent this makes 11 rows, still below the 15 that are kept.
    chat.phrase = 5;
    servers.room().send(Proto::packText(chat, ""));
    driver.step(0.5);
    press("onChat");
    press("recordButton");
    shot("records");
    const engine::Rect page = driver.get("content")->worldBox();
    // Pulls the page down from near its top edge to near its bottom, three times, to bring the
    // older rows into view. The own lines were sent first and stand above the opponent's.
    for (int drag = 0; drag < 3; ++drag)
        driver.drag({page.center().x, page.y + page.height - 10}, {page.center().x, page.y + 10});
    driver.step(1);
    shot("records_own_lines");
    press("talkRecordBtn");
    // Rows count from 0, so history5 is the sixth and last of the own lines.
    EXPECT_TRUE(driver.find("history5"));
    shot("history_full");
    driver.back();
    driver.step(0.5);

    // The button stays held until the end of the test, because the recording display is measured
    // and photographed meanwhile. It must cover none of the action buttons.
    routes().table.holdVoiceButton(true);
    driver.step(3);
    shot("recording");
    const engine::Rect display = driver.get("soundMeterStateBack")->worldBox();
    for (const std::string_view button : {"onFold", "onCheck", "onRaise"})
        EXPECT_FALSE(display.overlaps(driver.get(button)->worldBox())) << button;
    EXPECT_TRUE(engine::Rect::of({}, engine::windowSize()).contains(display.center()));
    routes().table.holdVoiceButton(false);
}

// One width is that of the other fixtures, the others are narrower and wider.
INSTANTIATE_TEST_SUITE_P(Widths, TalkAtWidth, testing::Values(960, 1136, 1400));

// Plays hands through to their settlement, so that the notices come from the room server's results
// and have screenshots behind them, unlike notices put into the client state by hand.
class TableNotices : public TableJourney {
protected:
    TableNotices() : TableJourney(1136) {}

    /// Calls or checks whenever it is the player's turn, until so many more hands are settled.
    void playHands(int hands) {
        const int settled = table().handsSettled() + hands;
        waitFor(
            "the hands",
            [&] {
                // The condition is asked again and again and acts as well as checks: whenever the
                // turn is his, it taps. The button is looked for before its state is read, since
                // it may be absent.
                if (table().isPlayersTurn() && driver.find("onCheck") && isEnabled("onCheck")) driver.tap("onCheck");
                return table().handsSettled() >= settled;
            },
            60.0 * hands);
        driver.step(3);  // The settlement is drawn and its screenshot taken.
    }
};

// A royal flush on the board gives every player left in the hand the same best hand, so the pot is
// split. That hand comes first and is therefore the last entry of a list ordered newest first.
TEST_F(TableNotices, PlayedHandsInARecordFeeRoomListNewestFirstAndTheFiveNewestOpenTheirScreenshot) {
    // The big blind folds the first hand, whose board splits the pot between the two others; the later hands are
    // shuffled and won by one.
    sitDown({.capacity = 9,
             .button = 1,
             .board = "Ah Kh Qh Jh Th",
             .opponents = {{.seat = 2}, {.seat = 3, .script = "fold"}},
             .takesRecordFee = true,
             .hands = 7});
    playHands(7);

    press("onChat");
    press("sysNoticeBtn");
    const std::vector<SysNoticeData> notices = SysNoticePanel::notices();
    ASSERT_EQ(notices.size(), 7u);
    for (const SysNoticeData& notice : notices) {
        EXPECT_THAT(notice.rating, testing::AllOf(testing::StartsWith("被评为"), testing::EndsWith("级优秀牌局")));
        EXPECT_EQ(notice.closing, "，记录费已从桌内扣除。");
    }
    EXPECT_THAT(notices.back().winners, testing::HasSubstr("赢入筹码50，"));
    // Counts the winners by the words that each of them brings into the text, going on one byte
    // past the last find.
    const auto winnersOf = [](const SysNoticeData& notice) {
        int count = 0;
        for (auto at = notice.winners.find("赢入筹码"); at != std::string::npos;
             at = notice.winners.find("赢入筹码", at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(winnersOf(notices.back()), 2) << "the oldest, the split, is listed last";
    EXPECT_EQ(notices.back().rating, "被评为SSS级优秀牌局") << "a royal flush on the board";
    EXPECT_EQ(winnersOf(notices.front()), 1);
    EXPECT_TRUE(driver.hasText(notices.front().winners + notices.front().rating + notices.front().closing));
    saveScreen("chat_notices_played_1136");

    // Notices count from 0 and pages from 1, so notice2 opens page 3 of the five. notice5 is the
    // sixth newest and has no page.
    press("notice2");
    EXPECT_EQ(driver.text("pageIndex"), "3/5") << "the notice's index is the page";
    press("onClose");
    ASSERT_TRUE(driver.find("sysNoticeBtn")) << "the dialog waits behind the viewer";
    press("notice5");
    EXPECT_FALSE(driver.find("pageIndex")) << "an older notice opens nothing";

    // Changes the type of the room in place. notice0 did have a page a moment ago, so the refusal
    // comes from the room type alone.
    clientState().roomInfo().roomType = Proto::ServerRoomType::SitAndGo;
    press("notice0");
    EXPECT_TRUE(driver.hasText("比赛牌局中不存在历史牌局！"));
    EXPECT_FALSE(driver.find("pageIndex"));
}

TEST_F(TableTalk, TheRoomsDealerTypesWithoutASeatAndAWatcherSendsNothing) {
    chooseFromMenu("onStandUp");
    driver.step(3);
    EXPECT_FALSE(driver.find("chatNode")) << "only for the room's dealer";
    // Opening by name skips the question of who may use the button. The next table information
    // asks it again and takes the button away.
    ASSERT_TRUE(ScreenTable::shared().open("chatNode"));
    EXPECT_TRUE(driver.find("onHGchat")) << "opened by its name";
    postEvent(Event::TableInfoReceived);
    driver.step(0.2);
    EXPECT_FALSE(driver.find("chatNode"));

    const Proto::RoomID room = clientState().roomInfo().roomID;
    clientState().pushHg(0, {.firstRoomID = room, .endRoomID = room + 1, .charID = clientState().role().charID});
    postEvent(Event::TableInfoReceived);
    driver.step(0.2);
    press("onHGchat");
    press("onChat");
    driver.type("欢迎");
    driver.step(0.5);
    auto sent = chatRequests();
    ASSERT_EQ(sent.size(), 1u);
    // A typed line from the dealer without a seat is marked by the letter c where a seat number
    // would stand.
    EXPECT_EQ(Proto::read<Proto::stChat>(sent[0])->seatID, 'c');

    // The room's dealer changes while the dialog is open.
    driver.step(3);
    press("onHGchat");
    // Replaces the dealer without posting an event, so the dialog stays open and the right to
    // speak has to be judged when the line is sent. The three seconds before rule out the rate
    // limit as the reason for the silence.
    clientState().pushHg(0, {});
    press("onChat");
    driver.type("hello");
    driver.step(0.5);
    EXPECT_TRUE(chatRequests().empty()) << "a watcher who is no dealer";
}

// Does not sit down in SetUp: its tests log in and join by quick start, then wait for opponents
// who talk of their own accord.
class TableTalkCasually : public TableJourney {
protected:
    TableTalkCasually() : TableJourney(1136) {}
};

TEST_F(TableTalkCasually, TheOpponentsTalkBetweenHands) {
    logIn();
    driver.tap("onQuickStart");
    // No chat exists until the table is up, hence the null check, which rows() leaves out. The
    // long limit allows for opponents who speak at their own time.
    waitFor(
        "an opponent's words",
        [] { return ::TableChat::s_current && ::TableChat::s_current->dialog().records().rowCount() > 0; }, 600);
}

TEST_F(TableTalkCasually, AnOpponentsOwnVoiceMessagePlaysFromTheWebServer) {
    logIn();
    driver.tap("onQuickStart");
    waitFor(
        "an opponent's voice message", [this] { return driver.find("voiceBubble") != nullptr; }, 600);
    saveScreen("chat_voice_opponent_1136");
    driver.tap("voiceBubble");
    // The pausing of the music is taken as the sign that the message has begun to play.
    waitFor("the message plays", [this] { return audio.musicPaused; });
    EXPECT_THAT(audio.effects, testing::Contains(testing::HasSubstr("sound_chime_")));
}

TEST_F(TableTalk, TheHornButtonOpensTheHornOnlyWithOneInTheBag) {
    openDialog();
    press("onLaba");
    EXPECT_TRUE(driver.findKind<PropSuona>());
    // The phrase page's button has gone, so the horn has taken the dialog's place and does not lie
    // over it.
    EXPECT_FALSE(driver.find("kjButton"));
    driver.back();
    driver.step(1);
    ASSERT_FALSE(driver.findKind<PropSuona>());

    // Takes the horn out of the client's bag, after which the same button may only show the toast.
    PropManager::getIntance()->del(90);
    openDialog();
    press("onLaba");
    EXPECT_TRUE(driver.hasText("不存在大喇叭道具！"));
    EXPECT_FALSE(driver.findKind<PropSuona>());
}

}  // namespace
