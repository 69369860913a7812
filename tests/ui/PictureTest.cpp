/*
 * Checks pictures by their pixels, textures and node trees: screenshots, heads cut by a mask,
 * effects and the small widgets. Screenshots and downloads finish over several frames, so the
 * tests step until a callback has run before they use the file or texture. Render pass numbers
 * show whether a masked head was drawn or worked out without drawing, and an allocation counter
 * does a similar job for the chip stacks.
 */
#include "common/config/AppConfig.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "net/CDownLoadFile.h"
#include "support/CountedNew.h"
#include "ui/UiTest.h"
#include "ui/base/Pictures.h"
#include "ui/base/Screenshots.h"
#include "ui/effects/ActivityEffect.h"
#include "ui/effects/SnowEffect.h"
#include "ui/widgets/ChipNode.h"
#include "ui/widgets/HeadCell.h"
#include "ui/widgets/HintLayer.h"
#include "ui/widgets/TimerManager.h"

using namespace engine;

namespace {

class PictureTest : public UiTest {
protected:
    // Steps of zero seconds let frames go by without moving animations on. After 40 frames without
    // a successful write the assertion fails, so a lost callback cannot hang the test.
    void waitForTheSharePicture() {
        bool written = false;
        Utilities::whenShareSaved([&](bool isWritten) { written = isWritten; });
        for (int frame = 0; frame < 40 && !written; ++frame) driver.step(0);
        ASSERT_TRUE(written);
    }
};

constexpr Color kRed = Color::rgb(0xFF0000);

TEST_F(PictureTest, AScreenshotBecomesAFileThatAMaskCanShape) {
    Node* red = show<ColorLayer>(kRed);
    Utilities::onScreenshot(true, Size{200, 100});
    // What the scene drew at the call is what the file holds, though GL draws it over the next frames.
    red->removeFromParent();
    EXPECT_EQ(audio.effects.size(), 1u);
    waitForTheSharePicture();

    auto* head = show<Sprite>();
    head->setPosition({100, 100});
    // Taken before the head is shown. A head 72 wide centred on 100 covers 64 to 136, so this
    // point lies just inside its corner, where the mask must let the background through.
    const Color room = pixel(66, 66);
    EXPECT_FALSE(onMaskedSpriteWithSprite(make<Sprite>(), Utilities::getShareImageFile(), ""));
    ASSERT_TRUE(onMaskedSpriteWithSprite(head, Utilities::getShareImageFile(), "head_bg.png"));

    EXPECT_EQ(head->size(), (Size{72, 72}));
    EXPECT_THAT(pixel(100, 100), looksLike(kRed));
    EXPECT_THAT(pixel(66, 66), looksLike(room));
}

TEST_F(PictureTest, AScreenshotToShowIsDrawnAtOnceAndKeepsItsPixels) {
    show<ColorLayer>(kRed);
    const Ref<Texture> shot = Utilities::onScreenshotToShow();
    EXPECT_EQ(shot->size(), windowSize());
    waitForTheSharePicture();
    // Checked after the file has been written, since saving the same shot must not release the
    // pixels of the texture on display.
    EXPECT_EQ(shot->image().width(), windowSize().width) << "a picture that is shown keeps its pixels";
    EXPECT_THAT(shot->image().at(10, 10), looksLike(kRed));
}

TEST_F(PictureTest, OnePictureThroughOneMaskIsShapedOnceForAllThatShowIt) {
    show<ColorLayer>(kRed);
    Utilities::onScreenshot(true, Size{200, 100});
    waitForTheSharePicture();
    const std::string file = Utilities::getShareImageFile();
    std::vector<Sprite*> heads;
    for (const char* mask : {"head_bg.png", "head_bg.png", "head_mask_self.png"}) {
        heads.push_back(show<Sprite>());
        ASSERT_TRUE(onMaskedSpriteWithSprite(heads.back(), file, mask));
    }
    // Equal texture pointers mean that the second head reused the first one's result. The mask has
    // to be part of what the result is kept under, or the third head would get the wrong shape.
    EXPECT_EQ(heads[0]->texture(), heads[1]->texture());
    EXPECT_NE(heads[0]->texture(), heads[2]->texture()) << "another mask, another shape";

    // As a row of the chat records that scrolls out and the speaker's next one: nothing is drawn for it.
    for (Sprite* head : heads) head->removeFromParent();
    // The sprites have left the scene and may be destroyed, so the plain pointers to them are
    // dropped too.
    heads.clear();
    driver.step(0.1);
    const std::uint64_t passes = Renderer::shared().passNumber();
    ASSERT_TRUE(onMaskedSpriteWithSprite(show<Sprite>(), file, "head_bg.png"));
    // An unchanged pass number means that the shape was found again, although no sprite was
    // showing it any more.
    EXPECT_EQ(Renderer::shared().passNumber(), passes);
}

TEST_F(PictureTest, AHeadThroughAMaskFileLooksAsDrawnThroughItAndDrawsNothing) {
    // Bands of colour, wider than high, so that a wrong scale, centre or side shows at their seams.
    Image bands(300, 200);
    for (int y = 0; y < bands.height(); ++y) {
        for (int x = 0; x < bands.width(); ++x) {
            // The integer division comes first, so x 59 gives 1 * 25 and the colour jumps at each
            // multiple of 30. Red changes along x and green along y, ten bands each way up to 225,
            // so a shift in either direction shows in its own channel.
            bands.at(x, y) = {static_cast<std::uint8_t>(x / 30 * 25), static_cast<std::uint8_t>(y / 20 * 25), 128, 255};
        }
    }
    const std::string file = CDownLoadFile::getDownLoadDir() + "/bands.png";
    ASSERT_TRUE(bands.save(file));

    const std::array masks{"Images/commons/mainMenuhead_bg_self.png", "Images/commons/gamehall_head_back.png"};
    std::vector<Sprite*> heads;
    for (const char* mask : masks) {
        heads.push_back(show<Sprite>());
        const std::uint64_t passes = Renderer::shared().passNumber();
        ASSERT_TRUE(onMaskedSpriteWithSprite(heads.back(), file, mask));
        EXPECT_EQ(Renderer::shared().passNumber(), passes) << "reading a drawing back waits for the rasteriser";
    }
    // Drawn as GL would, once every head has its shape.
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const char* mask = masks[i];
        SCOPED_TRACE(mask);
        const Sprite* head = heads[i];
        const auto drawn = make<Sprite>();
        const auto picture = make<Sprite>(file);
        const auto shape = make<Sprite>(mask);
        // The larger ratio makes the picture cover the mask in both directions. For a mask of 100
        // by 100 the ratios are 1/3 and 1/2, and the picture becomes 150 by 100 with its sides cut
        // off.
        picture->setScale(std::max(shape->width() / picture->width(), shape->height() / picture->height()));
        maskedSpriteWithSprite(*picture, *shape, *drawn);

        const Image& worked = head->texture()->image();
        const Image& wanted = drawn->texture()->image();
        // This has to stop the test when it fails, because the loops below read both images by the
        // size of one.
        ASSERT_EQ(worked.size(), wanted.size());
        EXPECT_EQ(head->size(), drawn->size());
        int worst = 0;
        for (int y = 0; y < wanted.height(); ++y) {
            for (int x = 0; x < wanted.width(); ++x) {
                const Color a = worked.at(x, y);
                const Color b = wanted.at(x, y);
                for (const auto& [p, q] : {std::pair{a.r, b.r}, {a.g, b.g}, {a.b, b.b}, {a.a, b.a}}) {
                    // The channels are widened to int before the subtraction, so a negative
                    // difference does not wrap. The worst single channel counts, and a few steps
                    // are allowed because the two ways of shaping may round differently.
                    worst = std::max(worst, std::abs(p - q));
                }
            }
        }
        EXPECT_LE(worst, 4);
    }
}

TEST_F(PictureTest, ADownloadedHeadShapedThroughAMaskFileSendsGlOnlyItsShapeUnlessThePhotoShowsToo) {
    const std::string file = CDownLoadFile::getDownLoadDir() + "/photo.png";
    Image photo(512, 512);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) photo.at(x, y) = kRed;
    }
    ASSERT_TRUE(photo.save(file));
    // As the downloader shows a picture: decoded in the background, then given to each sprite that waits for it.
    const auto showDownloaded = [&](std::vector<std::pair<Sprite*, std::string>> waiters) {
        bool done = false;
        TextureCache::shared().loadAsync(file, [&](const Ref<Texture>& texture) {
            // A failed assertion leaves just this callback. The flag then stays false, and the
            // assertion after the loop ends the helper too.
            ASSERT_TRUE(texture);
            for (const auto& [sprite, mask] : waiters) ASSERT_TRUE(onMaskedSpriteWithSprite(sprite, file, mask));
            done = true;
        });
        for (int frame = 0; frame < 40 && !done; ++frame) driver.step(0);
        ASSERT_TRUE(done);
        driver.step(0.5);
    };
    const char* mask = "Images/commons/mainMenuhead_bg_self.png";

    Sprite* head = show<Sprite>();
    head->setPosition({100, 100});
    showDownloaded({{head, mask}});
    EXPECT_THAT(pixel(100, 100), looksLike(kRed));
    EXPECT_TRUE(head->texture()->isOnGl());
    // The head is drawn from its own shaped texture, so sending the full 512 by 512 photo as well
    // would waste memory and time.
    EXPECT_FALSE(TextureCache::shared().find(file)->isOnGl()) << "the photo itself shows nowhere";

    // Drops the photo from the cache, so that the second half decodes it anew and starts with a
    // texture that has not been sent.
    TextureCache::shared().remove(file);
    Sprite* whole = show<Sprite>();
    whole->setPosition({300, 300});
    Sprite* shaped = show<Sprite>();
    showDownloaded({{whole, ""}, {shaped, mask}});
    // A frame in which the photo is not drawn yet still sends it.
    whole->setVisible(false);
    // Called for the frame it draws; the colour is ignored, as the sprite is hidden.
    pixel(300, 300);
    EXPECT_TRUE(TextureCache::shared().find(file)->isOnGl()) << "shown as it is, it goes to GL before it is drawn";
    whole->setVisible(true);
    EXPECT_THAT(pixel(300, 300), looksLike(kRed));
}

TEST_F(PictureTest, TheSnowFollowsItsScreenWithOneSetOfFlakes) {
    show<Node>()->addChild(SnowEffect::show());
    // The flakes lose their parent here, yet the next line must get a usable node back. It has to
    // be detached first, since a node can hang under one parent at a time.
    SnowEffect::show()->parent()->removeFromParent();
    scene()->addChild(SnowEffect::show());
    driver.step(8);
    saveScreen("effect_snow");

    // After three calls to show() and a change of parent there is still one set of flakes. By now,
    // eight seconds on, their number has levelled off near 120.
    EXPECT_EQ(SnowEffect::show()->children().size(), 1u);
    EXPECT_NEAR(driver.findKind<Particles>()->count(), 120, 2);
}

TEST_F(PictureTest, SeasonalSpritesFollowTheSwitchWhereverTheyLie) {
    Node* root = show<Node>();
    auto* flake = root->add<Node>()->add<Sprite>("Images/commons/snowflawer.png");
    auto* other = root->add<Sprite>("icon_chip.png");
    // Both sprites start opposite to the switch. The search must correct the flake, which lies one
    // level deeper, and leave the other alone, so the two differ whichever way the switch is set.
    for (Node* node : {flake, other}) node->setVisible(!AppConfig::getInstance()->isOn(AppSwitch::Snow));

    QxLayoutReader::findSnow(*root);

    EXPECT_NE(flake->isVisible(), other->isVisible());
}

TEST_F(PictureTest, SmallWidgetsShowWhatTheyAreGiven) {
    float x = 100;
    for (const auto level : {enumVipLevel::None, enumVipLevel::Gold, enumVipLevel::Platinum, enumVipLevel::Diamond}) {
        auto* cell = show<HeadCell>();
        // The step is added before use, so the four cells stand at 260, 420, 580 and 740.
        cell->setPosition({x += 160, 460});
        cell->reset(make<Sprite>("photo_girl.png"), true, level == enumVipLevel::None, true);
        auto* frame = static_cast<VipHdFmFangNode*>(cell->find("vipHeadFrameNode"));
        // The frame and the online mark must be hidden after a reset. The frame is then given its
        // level and shown by hand for the three levels above None.
        EXPECT_FALSE(frame->isVisible() || cell->find("_online")->isVisible());
        frame->setDate(level);
        frame->setVisible(level != enumVipLevel::None);
    }
    auto* amount = show<ChipNode>();
    amount->setString("-379.05万亿?");
    amount->setPosition({260, 340});
    Node* chips = show<Node>();
    chips->setPosition({500, 330});
    Utilities::changeChipsSprite(chips, 111'051);
    Node* holder = show<Node>();
    holder->setSize({96, 96});
    holder->setPosition({940, 412});
    Tools::changeHead(*holder);
    EXPECT_EQ(holder->children().front()->box().width, 96);
    int hidden = 0;
    auto* hint = show<HintLayer>([&] { ++hidden; });
    hint->setPosition({760, 340});
    hint->showMsg("向左滑动查看更多");
    show<ActivityEffect>()->setPosition({530, 140});
    driver.step(1.9);
    saveScreen("widgets_small");

    EXPECT_TRUE(driver.hasPicture("headframe_zhuanshi2.png"));
    // The text has ten characters but gives nine nodes: a character without a picture is left out
    // instead of leaving an empty node.
    EXPECT_EQ(amount->children().size(), 9u);
    EXPECT_EQ(chips->children().back()->pictureName(), "chips_purple.png");
    driver.step(0.5);
    // The hint reports once that it has gone, within the 2.4 seconds stepped so far.
    EXPECT_EQ(hidden, 1);
}

// The heights depend on the neighbour. The point sits at -1 after a 1 but at -2 after a K, and the
// 3 that stands at 0 in "37" rises to 6.2 behind a minus sign.
TEST_F(PictureTest, SomeChipGlyphsSitAtTheHeightOfTheOneBefore) {
    const std::pair<std::string_view, std::vector<float>> cases[] = {
        {"1.5万", {-1, -1, -2, -2}}, {"37", {0, 0}}, {"-3+9", {6.2f, 6.2f, 6.2f, 6.2f}}, {"K.0", {-2, -2, -1}}};
    for (const auto& [text, heights] : cases) {
        auto* amount = show<ChipNode>();
        amount->setString(text);
        std::vector<float> shown;
        for (const auto& glyph : amount->children()) shown.push_back(glyph->position().y);
        EXPECT_EQ(shown, heights) << text;
    }
}

TEST_F(PictureTest, AnAmountFlippedAgainInMidFlipComesBackToItsOwnScale) {
    auto* amount = show<ChipNode>();
    amount->setString("246.8万");
    amount->setScale(0.8f);
    // As a table does when the jackpot's pool is told again and again.
    for (int flip = 0; flip < 12; ++flip) {
        amount->flipPoker();
        driver.step(0.3);
        // Each flip begins 0.3 seconds after the last, before the scale has settled. It must stay
        // between 0.64 and 0.96: a flip that took the scale it found for the amount's own would
        // shrink from 0.64 to 0.51 and drift further each time.
        EXPECT_THAT(amount->scaleX(), testing::AllOf(testing::Ge(0.8f * 0.8f), testing::Le(1.2f * 0.8f))) << flip;
    }
    driver.step(1.5);
    EXPECT_FLOAT_EQ(amount->scaleX(), 0.8f);
    EXPECT_FLOAT_EQ(amount->scaleY(), 0.8f);
}

TEST_F(PictureTest, ACountdownReportsItsUserAfterItsLastSecond) {
    std::string due;
    TimerManager::shareTimerManager()->addTimeNode([&](const std::string& user) { due = user; }, "u1001", 3);
    // The user is still listed at 2.9 seconds and must be reported by 3.1, so the callback belongs
    // to the end of the third second and not to its start.
    driver.step(2.9);
    EXPECT_TRUE(TimerManager::shareTimerManager()->hasData("u1001"));
    driver.step(0.2);
    EXPECT_EQ(due, "u1001");
}

// A bet's stack changes with every turn: its chips are kept and shown anew, as a stack made afresh would show them.
TEST_F(PictureTest, AChipStackChangesWithoutAllocating) {
#ifdef COUNTS_NO_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under ThreadSanitizer";
#endif
    using Shown = std::tuple<std::string, Point, int, bool>;
    // Lists what can be seen of a stack, in order, so two stacks compare as plain values. The cast
    // relies on the children all being sprites.
    const auto shown = [](const Node& holder) {
        std::vector<Shown> chips;
        for (const Ref<Node>& chip : holder.children()) {
            const auto& sprite = static_cast<const Sprite&>(*chip);
            chips.emplace_back(sprite.pictureName(), sprite.position(), sprite.opacity(), sprite.isVisible());
        }
        return chips;
    };
    const std::int64_t amounts[] = {100, 123'456, 50, 9'999'999, 2'000, 0, 75'000};
    const auto bet = make<Node>();
    const auto pot = make<Node>();
    // A first round with the same amounts fills both holders and whatever is loaded on first use.
    // Without it the counted round would include those one-time allocations.
    for (const std::int64_t amount : amounts) {
        Utilities::changeChipsSprite(bet, amount);
        // The pot gets a slightly different amount from the bet, so two stacks are in use at once
        // and neither may take chips the other is showing.
        Utilities::changeChipsSprite(pot, amount + 5);
        driver.step();
    }
    std::map<std::int64_t, std::vector<Shown>> kept;
    for (const std::int64_t amount : amounts) {
        // The count spans just the two changes. Copying the stack and stepping the driver
        // allocate, so both stay outside it.
        const long before = countedNew::allocations;
        Utilities::changeChipsSprite(bet, amount);
        Utilities::changeChipsSprite(pot, amount + 5);
        EXPECT_EQ(countedNew::allocations - before, 0) << amount;
        kept[amount] = shown(*bet);
        driver.step();
    }
    for (const std::int64_t amount : amounts) {
        const auto fresh = make<Node>();
        // Built after the counted round, since a new holder may allocate. The amounts jump from
        // 9,999,999 to 2,000 and down to 0, so a chip left over from a taller stack would make the
        // lists differ.
        Utilities::changeChipsSprite(fresh, amount);
        EXPECT_EQ(kept[amount], shown(*fresh)) << amount;
    }
}

}  // namespace
