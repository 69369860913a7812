/*
 * Draws text on a test stage and judges line breaks, fitting, alignment, sharpness and glyph
 * caching by the layout or by the pixels that come out. The fixture puts a label at a point and
 * reads back the box of what was lit, so placement is checked without asking the label where it
 * thinks it is. Checks that need no pixels make a label without showing it. The glyph cache is a
 * shared object, so its tests compare generations before and after a step instead of expecting a
 * fixed number.
 */
#include "engine/nodes/Label.h"

#include "engine/core/Utf8.h"
#include "engine/io/Files.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/text/GlyphCache.h"
#include "support/CountedNew.h"
#include "support/LogWatch.h"
#include "support/Stage.h"

namespace engine {
namespace {

/// The lines of a label, joined by "|".
std::string linesOf(const Label& label) {
    std::string text;
    int line = 0;
    for (const TextLayout::Glyph& glyph : label.layout().glyphs()) {
        // Catches up with the glyph's line, so an empty line between two others gives two bars in
        // a row. An empty last line leaves no bar, as only a glyph moves the count on.
        for (; line < glyph.line; ++line) text += '|';
        if (glyph.character != '\n') utf8::append(text, glyph.character);
    }
    return text;
}

// Consecutive characters from U+4E00 + first, so ranges that do not overlap share no glyph.
std::string hanzi(int first, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) utf8::append(text, 0x4E00 + first + i);
    return text;
}

class Labels : public Stage {
protected:
    /// The box around the pixels that are not black, y up.
    Rect ink() const {
        const Image picture = driver.picture();
        Point low{1e9, 1e9};
        Point high;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Rows are stored from the top, hence the flip. Only red is tested: white text and
                // a red shadow count as ink, pure green or blue would not.
                if (picture.at(x, picture.height() - 1 - y).r < 64) continue;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                // The upper edges lie one past the last pixel, so a single lit pixel has a width
                // of 1.
                high = {std::max(high.x, x + 1.f), std::max(high.y, y + 1.f)};
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    static Label* showAt(Point position, std::string_view text, float fontSize = 24) {
        Label* label = show<Label>(text, fontSize);
        label->setPosition(position);
        return label;
    }
};

TEST_F(Labels, BreakLinesAsChineseTypesettingDoes) {
    // At font size 20 a width of 80 holds four full-width characters. A comma may not begin a
    // line, so 四 goes down with it, and a number stays with its unit. A row of nothing but full
    // stops has no permitted break and is cut at four all the same.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六七八九", "一二三四|五六七八|九"},
        {"一二三四，五六", "一二三|四，五六"},
        {"一二三四！」五", "一二三|四！」五"},
        {"一二三（四）", "一二三|（四）"},
        {"一二三1000万", "一二三|1000万"},
        {"一二三5万", "一二三|5万"},
        {"一二2万/4万", "一二|2万/4万"},
        {"call raise all", "call |raise all"},
        {"00000000000", "0000000|0000"},
        {"一\r\n\n二", "一||二"},
        {"。。。。。", "。。。。|。"},
    };
    for (const auto& [text, lines] : cases) {
        const auto label = make<Label>(text, 20);
        label->setWrapWidth(80);
        EXPECT_EQ(linesOf(*label), lines);
        // The width is the wrap width even where the text is narrower, and each line adds 26: nine
        // characters give three lines and 80 by 78.
        EXPECT_EQ(label->size(), (Size{80, 26.f * label->layout().lineCount()})) << text;
    }
    // A width smaller than one character still puts one on each line.
    const auto narrow = make<Label>("一二");
    narrow->setWrapWidth(1);
    EXPECT_EQ(linesOf(*narrow), "一|二");
}

TEST_F(Labels, ShrinkToFitAndGrowBack) {
    const auto label = make<Label>("一二三四五六七八九十", 30);
    EXPECT_EQ(label->size(), Label::measure(label->text(), 30));
    // Ten characters of size 30 take 300. Size 20 is what gives 200, the nearest below 205, and
    // the shorter text then returns to size 30, which makes 60.
    label->setFitWidth(205);
    EXPECT_EQ(label->width(), 200);
    label->setText("一二");
    EXPECT_EQ(label->width(), 60);

    Label* boxed = showAt({300, 300}, hanzi(0, 60), 30);
    boxed->setBox({200, 100});
    // The intersection equals the ink only if no lit pixel lies outside the box. The height check
    // below keeps the text from passing by shrinking far more than it must.
    EXPECT_EQ(ink().intersection(boxed->box()), ink());
    EXPECT_GT(ink().height, 70);
}

TEST_F(Labels, AreOpticallyCentredAndAlignInTheirBox) {
    Label* label = showAt({300, 300}, "", 40);
    for (const char* text : {"国园", "8008", "HOH"}) {
        label->setText(text);
        EXPECT_NEAR(ink().center().x, 300, 1.5) << text;
        EXPECT_NEAR(ink().center().y, 300, 1.5) << text;
    }
    label->setText("国");
    // The box spans 200 to 400 both ways. Half a character of size 40 is 20, which puts the centre
    // at 220 or 380. Half a line is 26, which puts it at 374 or 226.
    label->setBox({200, 200});
    label->setAlign(Align::Left);
    label->setVerticalAlign(VerticalAlign::Top);
    EXPECT_NEAR(ink().center().x, 220, 2);
    EXPECT_NEAR(ink().center().y, 374, 2);
    label->setAlign(Align::Right);
    label->setVerticalAlign(VerticalAlign::Bottom);
    EXPECT_NEAR(ink().center().x, 380, 2);
    EXPECT_NEAR(ink().center().y, 226, 2);

    const Rect plain = ink();
    label->setShadow({255, 0, 0});
    // The shadow may reach below the text but must not raise its top edge.
    EXPECT_EQ(ink().top(), plain.top());
    EXPECT_LT(ink().y, plain.y);
}

TEST_F(Labels, StayCrispBetweenPixelsWhenScaledAndOnALargerSurface) {
    setWidth(1920);
    Label* label = showAt({400, 320}, "德州Ag", 50);
    const Image crisp = driver.picture();
    // Fractions of a pixel must not reach the glyphs, or their edges would blur.
    label->setPosition({400.3f, 320.2f});
    EXPECT_TRUE(driver.picture() == crisp);

    // A pop-in that is drawn on the way must end as sharp as a label that never moved.
    for (const float scale : {0.75f, 1.01f, 1.f}) {
        label->setScale(scale);
        // Equal at scale 1 and different at the other scales, so 1 has to come last to show that
        // nothing of them lingers.
        EXPECT_EQ(driver.picture() == crisp, scale == 1);
    }

    // Counts pure white pixels only, so text that was enlarged from a smaller drawing would give
    // another number.
    const auto fullyLit = [&] {
        const Image picture = driver.picture();
        return std::count(picture.pixels(), picture.pixels() + picture.width() * picture.height(), kWhite);
    };
    const long wanted = fullyLit();
    setWidth(960);
    // Size 25 at scale 2, and below it size 25 with a surface factor of 2, must light as many
    // pixels as size 50 did.
    showAt({400, 320}, "德州Ag", 25)->setScale(2);
    EXPECT_EQ(fullyLit(), wanted);
    setWidth(960, 2);
    showAt({400, 320}, "德州Ag", 25);
    EXPECT_EQ(fullyLit(), wanted);
}

TEST_F(Labels, NameAMissingGlyphOnceAndDrawAReplacement) {
    LogWatch::expectError("U+0E01");
    showAt({300, 300}, "กก");
    // At font size 24, more than 30 takes both replacements, while the log names the character
    // once.
    EXPECT_GT(ink().width, 30);
    EXPECT_THAT(LogWatch::lines(), testing::Contains(testing::HasSubstr("U+0E01")).Times(1));

    // Broken bytes come from outside and are no fault of the package.
    EXPECT_GT(Label::measure("\xFF\xE4\xB8", 24).width, 0);
}

TEST_F(Labels, SurviveAFullGlyphCache) {
    showAt({100, 600}, "先画的");
    Label* changing = showAt({568, 300}, "", 100);
    showAt({1000, 600}, "后画的");
    const Image before = driver.picture();

    const int generation = GlyphCache::shared().generation();
    for (int page = 0; page < 30; ++page) {
        changing->setText(hanzi(page * 10, 10));
        const Image picture = driver.picture();
        // Compares the top 100 rows, which hold the two labels at height 600 but not the changing
        // one at 300. They must survive each time the cache starts over.
        ASSERT_TRUE(std::equal(before.pixels(), &before.at(0, 100), picture.pixels())) << page;
    }
    // A new generation shows that the cache did run full, and the width that it did so without
    // growing.
    EXPECT_GT(GlyphCache::shared().generation(), generation);
    EXPECT_EQ(GlyphCache::shared().texture()->size().width, 1024);

    // More than the texture holds at once: it grows, and then stays as it is.
    changing->setText(hanzi(1000, 200));
    const Image first = driver.picture();
    const int grown = GlyphCache::shared().generation();
    EXPECT_TRUE(driver.picture() == first);
    EXPECT_EQ(GlyphCache::shared().generation(), grown);
}

// A name is cut to its plate by measuring it a character at a time, whenever its seat is told anything.
TEST_F(Labels, MeasuringATextAllocatesNothingOnceOneAsLongWasMeasured) {
#ifdef COUNTS_NO_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under ThreadSanitizer";
#endif
    // The font has looked the characters up before.
    const Size first = Label::measure(hanzi(0, 12) + "\nAb 12", 24);
    // The same characters in another order: as long as the first text, yet not the same text.
    const std::string turned = "21 bA\n" + hanzi(0, 12);
    // Read after the string is built, since building it may allocate too.
    const long before = countedNew::allocations;
    const Size second = Label::measure(turned, 24);
    EXPECT_EQ(countedNew::allocations - before, 0);
    EXPECT_EQ(second, first);
}

// A line of chat brings glyphs that were never drawn. The cache keeps the memory of those that it let go.
TEST_F(Labels, DrawNewGlyphsWithoutAllocatingOnceTheCacheHasTurnedOver) {
#ifdef COUNTS_NO_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under ThreadSanitizer";
#endif
    Label* line = showAt({568, 300}, hanzi(0, 40), 30);
    // As before a game's frames of play, the rasteriser's drawing states are made, which allocates.
    while (!Renderer::shared().makeStatesAhead(std::chrono::milliseconds(8))) Director::shared().draw();
    GlyphCache::shared().clear();
    // Twenty characters that the first text did not have. Setting them comes before the count, so
    // only the draw is measured.
    line->setText(hanzi(40, 20));
    const long before = countedNew::allocations;
    Director::shared().draw();
    EXPECT_EQ(countedNew::allocations - before, 0);

    const Image drawn = driver.picture();
    GlyphCache::shared().clear();
    EXPECT_TRUE(driver.picture() == drawn) << "a glyph is drawn as it was when it was made in memory of its own";
}

TEST_F(Labels, OfABitmapFontFollowItsOffsetsAndAdvances) {
    Image page(20, 10, {255, 0, 0});
    // Makes the right half of the page white, so the two glyphs differ in colour.
    for (int i = 0; i < 100; ++i) page.at(10 + i % 10, i / 10) = kWhite;
    page.save(Files::writableFolder() + "digits page.png");
    const std::string font = Files::writableFolder() + "digits.fnt";
    Files::write(font,
                 "common lineHeight=16 base=16\r\n"
                 "page id=0 file=\"digits page.png\"\r\n"
                 "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=12\r\n"
                 "char id=19975 x=10 y=0 width=10 height=10 xoffset=1 yoffset=6 xadvance=11\r\n");

    LogWatch::expectError("no glyph for ?");
    auto* label = show<BitmapLabel>(font, "1?万");
    label->setAnchor({});
    // The advances 12 and 11 make 23, and the unknown character adds nothing. The second glyph
    // starts at 12 + 1 = 13 and 6 below the top, so it covers heights 0 to 9 and leaves (13, 10)
    // black.
    EXPECT_EQ(label->size(), (Size{23, 16}));
    EXPECT_EQ(ink(), (Rect{0, 0, 23, 16}));
    EXPECT_THAT(pixel(5, 15), looksLike({255, 0, 0}));
    EXPECT_THAT(pixel(13, 0), looksLike(kWhite));
    EXPECT_THAT(pixel(13, 10), looksLike(kBlack));
}

}  // namespace
}  // namespace engine
