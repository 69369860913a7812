/*
 * Checks the text widgets by what a player would see: wrapped rich text, bubbles, cut labels,
 * borrowed and cursor fields, the input bar and the press menu. Widgets are put into the fixture's
 * scene, then driven through touches, the shared keyboard and stepped time, and read back as text,
 * boxes or child nodes. Expected widths are worked out from the glyph size or measured from the
 * font. Some state is global, such as the keyboard and the borrowed field's single instance, so
 * the order of calls within a test matters.
 */
#include "ui/UiTest.h"
#include "ui/input/CETextField.h"
#include "ui/input/TextFiled.h"
#include "ui/input/UIByTextField.h"
#include "ui/text/CEmojiManager.h"
#include "ui/text/SimpleRichText.h"
#include "ui/text/TalkFrame.h"
#include "ui/widgets/WidgetTools.h"

using namespace engine;

namespace {

using TextTest = UiTest;

Ref<RichText> rich(std::string text, float wrap, Align align = Align::Left) {
    const TextType run(30, "", std::move(text), kWhite);
    return RichText::create({&run, 1}, {wrap, 0}, align);
}

TEST_F(TextTest, RichTextWrapsBreaksAndAlignsItsLines) {
    const auto wrapped = rich("一二三四五", 100, Align::Center);
    // At size 30 three characters take 90 of the 100 allowed, so the other two form a second line.
    // The node is as wide as its longest line, 90, and the 60 wide line is centred in that: (90 -
    // 60) / 2 = 15.
    ASSERT_EQ(wrapped->children().size(), 2u);
    EXPECT_EQ(wrapped->width(), 90);
    EXPECT_EQ(wrapped->children()[1]->position(), (Point{15, 0}));

    const float line = rich("ab", 0)->height();
    // The empty line between the two breaks has no glyphs to give it a height, so it counts as the
    // run's font size, 30.
    EXPECT_EQ(rich("ab\n\ncd", 0)->height(), 2 * line + 30);
    // These are the first two bytes of a four-byte UTF-8 sequence; text broken off there must
    // still give one child.
    EXPECT_EQ(rich("\xF0\x9F", 0)->children().size(), 1u);
}

TEST_F(TextTest, RichTextAndBubblesShowEmoji) {
    const std::vector<TextType> runs{{34, "", "恭喜 ", Color::rgb(0xF2C96B)},
                                     {24, "", "棋叔😀 在中级场拿到同花顺😎，赢得 ", Color::rgb(0xF6F1E4)},
                                     {28, "", "12.34万", Color::rgb(0x5FD99A)}};
    const auto place = [](Ref<Node> node, Point at) {
        node->setPosition(at);
        scene()->addChild(node);
    };
    place(RichText::create(runs, {420, 0}, Align::Left), {300, 500});
    place(SimpleRichText::create(std::vector{runs[0], runs[2]}, {300, 0}, Align::Center), {860, 500});
    using enum TalkFrame::Direction;
    float x = 40;
    for (const auto direction : {Right, Up, Down, Centered, Left}) {
        place(TalkFrame::create({150, 0}, "快点吧，我等到花儿都谢了😀", direction), {x, 240});
        x += direction == Right || direction == Centered ? 300 : 220;
    }
    driver.step(1);
    saveScreen("text_rich");

    EXPECT_TRUE(driver.hasPicture("emoji_1f600.png"));
    // With the step above this makes 4.2 seconds, by which time every bubble has removed itself.
    driver.step(3.2);
    EXPECT_FALSE(driver.findKind<TalkFrame>());
}

TEST_F(TextTest, ABubbleFilledAgainKeepsItsTextColourOffItsPictures) {
    constexpr Color kRed = Color::rgb(0xFF0000);
    auto* bubble = show<TalkFrame>(Size{150, 0}, "你好", TalkFrame::Direction::Right, TalkFrame::Look{});
    bubble->setTextColor(kRed);
    // The colour is set before the refill, so it has to outlast the text it was first applied to.
    bubble->reset({150, 0}, "再来一局😀", TalkFrame::Direction::Left);
    // The colour a piece is drawn in: its own, tinted by the text and its lines, which pass their colours on.
    std::vector<std::pair<bool, Color>> pieces;
    // The lambda takes itself as an argument because it cannot name itself. Only leaves are
    // recorded, each with the product of the colours above it.
    const auto walk = [&](const auto& self, const Node& node, Color tint) -> void {
        const Color drawn = tint * node.color();
        if (node.children().empty()) pieces.emplace_back(dynamic_cast<const Label*>(&node) != nullptr, drawn);
        for (const auto& child : node.children()) self(self, *child, drawn);
    };
    walk(walk, *bubble->children().back(), kWhite);
    using P = std::pair<bool, Color>;
    // Red set on a node above both pieces would multiply into the face as well, so it may only sit
    // on the words.
    EXPECT_THAT(pieces, testing::ElementsAre(P{true, kRed}, P{false, kWhite})) << "the words, then the face";
    EXPECT_EQ(bubble->shownText(), "再来一局😀");
}

TEST_F(TextTest, ACutTextAndItsMarkStayWithinTheWidth) {
    auto* label = show<Label>("", 20);
    const float character = Label::measure("一", 20).width;
    const float dots = Label::measure("...", 20).width;
    // The last case needs this: two characters and the dots fit into one unit less than three
    // characters only if the dots are narrower than a character.
    ASSERT_LT(dots, character);
    const std::string text = "一二三四五六";
    const std::tuple<float, const char*, const char*> cases[] = {
        {6 * character, "一二三四五六", "一二三四五六"},  // exactly as wide: nothing cut
        {3 * character + dots, "一二三...", "一二三"},
        {3 * character + dots - 1, "一二...", "一二三"},
        {3 * character - 1, "一二...", "一二"},  // the third character would pass the width
    };
    for (const auto& [width, marked, plain] : cases) {
        // The argument order picks the overload: label before width ends a cut text with dots,
        // width before label cuts without a mark and returns what is left.
        EXPECT_EQ(Utilities::onCutShowText(text, label, width), Size{}) << width;
        EXPECT_EQ(label->text(), marked) << width;
        EXPECT_LE(Label::measure(label->text(), 20).width, width);
        EXPECT_EQ(Utilities::onCutShowText(text, width, label), plain) << width;
        EXPECT_LE(Label::measure(label->text(), 20).width, width);
    }

    // An emoji counts as 22.
    const Size shown = Utilities::onCutShowText("😀😀😀😀😀😀😀😀😀😀", label, 100);
    EXPECT_LE(shown.width, 100);
    // The mark is a child too and its width is taken off first. With dots 15 wide, 85 / 22 leaves
    // room for three faces, which makes four children.
    ASSERT_EQ(label->children().size(), static_cast<std::size_t>((100 - dots) / 22) + 1);
    EXPECT_EQ(label->children().back()->shownText(), "...");
    Utilities::onCutShowText("😀😀😀😀😀😀😀😀😀😀", 100, label);
    // Without a mark four faces take 88 of the 100, and a fifth would need 110.
    EXPECT_EQ(label->children().size(), 4u);

    Utilities::onCutShowText("aก", label, 100);  // The font has no Thai.
    EXPECT_EQ(label->text(), "a□");
    // The faces of the call before must be gone once the label holds plain text again.
    EXPECT_TRUE(label->children().empty());
    EXPECT_EQ(cutString("一二三", 3), "一二");
}

TEST_F(TextTest, AnEmptyEmojiCodeNeverMatches) {
    // Item b has no u2, and its u1 is the letter A, yet "ABC" must find no file. An empty code is
    // a prefix of any text, so it has to be skipped. The length is in bytes: three for the sign
    // matched by a.
    const CEmojiManager emoji(R"(<EmoJi><Item file="a" u1="" u2="00E2 0098 00BA"/><Item file="b" u1="0041"/></EmoJi>)");
    std::size_t length = 0;
    EXPECT_EQ(emoji.getEmojiFile("ABC", length), "");
    EXPECT_EQ(emoji.getEmojiFile("☺!", length), "a");
    EXPECT_EQ(length, 3u);
}

TEST_F(TextTest, TheBorrowedFieldReportsToItsListenerForAsLongAsThatLives) {
    struct Borrower : Veziv::UI::TextFiledEvent {
        std::vector<std::string> texts;
        // The text has to be read inside the callback, since the field is empty again afterwards.
        void onTextEditFinish() override { texts.push_back(Veziv::UI::TextFiled::getIntance()->getText()); }
    };
    auto& field = *Veziv::UI::TextFiled::getIntance();
    auto borrower = std::make_unique<Borrower>();
    field.m_pCurrentEvent = borrower.get();
    field.show();
    // Showing the field twice must still lead to a single report.
    field.show();
    driver.type("牌桌新人");
    driver.step(0.1);
    EXPECT_EQ(borrower->texts, std::vector<std::string>{"牌桌新人"});
    EXPECT_EQ(field.getText(), "");

    field.show();
    // The field holds a plain pointer, so the listener's end has to clear it while the field is
    // still open.
    borrower.reset();
    driver.type("nobody hears");
    EXPECT_EQ(field.m_pCurrentEvent, nullptr);
}

TEST_F(TextTest, TheInputBarFiltersLimitsConfirmsAndClosesOnce) {
    std::string story;
    const auto open = [&] {
        return show<TalkLayer>([&](MyEditBox& box) { story += box.getText(); }, [&] { story += "|"; });
    };
    TalkLayer* bar = open();
    bar->m_nMaxChars = 5;
    Keyboard::shared().shown({0, 0, 1136, 260}, 0.2f);
    // The second word comes out as two asterisks. The text then has five characters after a, still
    // takes b, and refuses c.
    for (const char* typed : {"你好", "傻逼", "a", "b", "c"}) Keyboard::shared().typed(typed);
    saveScreen("text_input_bar");
    EXPECT_EQ(driver.get("bar")->worldBox().y, 260);
    driver.type("");
    driver.step(0.5);

    open();
    driver.back();
    driver.step(0.5);
    // The first bar gives its text and one closing mark; the second, left by the back key, gives
    // only the mark.
    EXPECT_EQ(story, "你好**ab||");
    EXPECT_FALSE(driver.findKind<TalkLayer>());
}

TEST_F(TextTest, OnlyAHeldLabelOffersItsMenuWhichCopiesIntoAField) {
    auto* label = show<UIByTextLable>("好牌，佩服佩服", 28);
    const Point at{400, 300};
    label->setPosition(at);
    label->setMenuItem(true, false, true);
    const auto press = [&](Point where, double seconds) {
        finger(TouchPhase::Began, where);
        driver.step(seconds);
        finger(TouchPhase::Ended, where);
    };
    press(at, 0.6);
    // Two holds of 0.6 seconds pass one second together but must not add up, and the wait
    // afterwards shows that nothing keeps counting once the finger is lifted.
    press(at, 0.6);
    driver.step(1);
    EXPECT_FALSE(driver.hasText("复制"));

    press(at, 1);
    saveScreen("text_long_press");
    EXPECT_FALSE(driver.hasText("黏贴"));
    driver.tapText("复制");

    const auto field = UIByTextField::textFieldWithPlaceHolder("", 28);
    field->setPosition({400, 100});
    scene()->addChild(field);
    press({410, 100}, 1);
    driver.tapText("黏贴");
    EXPECT_EQ(field->value(), "好牌，佩服佩服");
}

TEST_F(TextTest, TheCursorFieldRefusesTooMuchAndKeepsItsEndInView) {
    auto* field = show<CETextField>("昵称", 20);
    field->setAnchor({0, 0.5f});
    field->setPosition({100, 100});
    field->setDesignedSize({60, 40});
    field->setLimitNum(5);
    driver.touch({150, 100});
    Keyboard::shared().typed("一二三四五");
    Keyboard::shared().typed("六");
    EXPECT_EQ(field->value(), "一二三四五");
    // Five characters are wider than the 60 unit box, so the text's end is held at 100 + 60 and
    // its start runs out to the left.
    EXPECT_EQ(field->box().right(), 160);

    for (int i = 0; i < 3; ++i) Keyboard::shared().backspacePressed();
    // The two characters left fit the box, so the field returns to its own x, and a touch
    // elsewhere ends the editing.
    driver.touch({600, 400});
    EXPECT_EQ(field->position().x, 100);
    EXPECT_FALSE(field->isEditing());
}

}  // namespace
