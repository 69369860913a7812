// Sprites, colour layers, clips, progress, particles and render textures, judged by their pixels.

#include "engine/action/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/nodes/ClipNode.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/Progress.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/text/GlyphCache.h"
#include "support/AllocationCount.h"
#include "support/LogWatch.h"
#include "support/Stage.h"

namespace engine {
namespace {

constexpr Color kRed = Color::rgb(0xFF0000);
constexpr Color kGreen = Color::rgb(0x00FF00);
constexpr Color kBlue = Color::rgb(0x0000FF);

/// 40 x 40: red and green above, blue and white below.
Image quarters() {
    Image image(40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) image.at(x, y) = y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite);
    }
    return image;
}

class Drawing : public Stage {
protected:
    struct Probe {
        float x;
        float y;
        Color color;
    };

    void expectPixels(std::initializer_list<Probe> probes, int line = __builtin_LINE()) {
        const Image picture = driver.picture();
        for (const auto& [x, y, color] : probes) {
            EXPECT_THAT(pixelOf(picture, x, y), looksLike(color)) << "at " << x << " " << y << ", line " << line;
        }
    }

    static std::string fileOf(const Image& image, std::string_view name) {
        const std::string path = Files::writableFolder() + std::string(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    /// Ends the batches before it, so that nothing is reordered.
    struct InOrder : Node {
        void draw(Renderer& renderer, const DrawState&) override { renderer.flush(); }
    };

    /// The picture that the scene makes when every node is drawn in calls of its own.
    Image pictureInOrder() {
        std::vector<Node*> nodes;
        for (Node* child : scene()->children()) nodes.push_back(child);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            for (Node* child : nodes[i]->children()) nodes.push_back(child);
        }
        for (Node* node : nodes) node->add<InOrder>();
        return driver.picture();
    }

    /// The quarters in the shape of `shape`'s pixels, drawn as a photo is shaped by its mask.
    static Ref<RenderTexture> maskedQuarters(const Image& shape) {
        const auto canvas = make<RenderTexture>(shape.size());
        for (const auto& [image, blend] : {std::pair{shape, Blend::replace()}, {quarters(), Blend::masked()}}) {
            const auto sprite = make<Sprite>();
            sprite->setTexture(make<Texture>(image));
            sprite->setBlend(blend);
            canvas->draw(*sprite, {shape.width() / 2.f, shape.height() / 2.f});
        }
        return canvas;
    }

    /// With its bottom-left corner at 100 100.
    template <class T = Sprite>
    static T* showPicture(const Image& image) {
        T* sprite = show<T>();
        sprite->setTexture(make<Texture>(image));
        sprite->setAnchor({});
        sprite->setPosition({100, 100});
        return sprite;
    }
};

TEST_F(Drawing, SpriteIsUprightAndFlipsStretchesAndCrops) {
    Sprite* sprite = showPicture(quarters());
    expectPixels({{100, 139, kRed}, {139, 139, kGreen}, {100, 100, kBlue}, {99, 100, kBlack}, {140, 139, kBlack}});
    sprite->setFlipX(true);
    expectPixels({{100, 139, kGreen}, {139, 100, kBlue}});
    sprite->setFlipY(true);
    sprite->setSize({200, 80});
    expectPixels({{110, 170, kWhite}, {290, 110, kRed}});

    sprite->setFlipX(false);
    sprite->setFlipY(false);
    sprite->setPictureRect({20, 20, 20, 20});
    expectPixels({{100, 100, kGreen}, {119, 119, kGreen}, {120, 120, kBlack}});
}

TEST_F(Drawing, SpriteBetweenPixelsStaysSharp) {
    showPicture(quarters())->setPosition({100.4f, 100.4f});
    expectPixels({{119, 130, kRed}, {120, 130, kGreen}});
}

TEST_F(Drawing, APictureShownPixelForPixelIsReadByItsNearestPixelsWhileOneScaledOrTurnedBlends) {
    const auto picture = make<Texture>(quarters());
    const auto place = [&](Point at) {
        Sprite* sprite = show<Sprite>();
        sprite->setTexture(picture);
        sprite->setAnchor({});
        sprite->setPosition(at);
        return sprite;
    };
    show<ColorLayer>(Color{0, 0, 90});
    // The same texture twice in one batch, the one that may be scaled first.
    Sprite* other = place({600, 100});
    place({100.4f, 100.4f});
    std::vector<bool> smooth, pictureSmooth;  // Of every unit of every batch, and of the picture's.
    Renderer::shared().onSubmit = [&](const BatchList::Batch& batch) {
        for (int unit = 0; unit < batch.textureCount; ++unit) {
            smooth.push_back(batch.smooth[unit]);
            if (batch.textures[unit] == picture.get()) pictureSmooth.push_back(batch.smooth[unit]);
        }
    };
    const auto draw = [&] {
        smooth.clear();
        pictureSmooth.clear();
        return driver.picture();
    };

    draw();
    EXPECT_THAT(smooth, testing::Each(false)) << "the colour and the pictures at their own size";
    EXPECT_EQ(pictureSmooth.size(), 1u);
    expectPixels({{119, 130, kRed}, {120, 130, kGreen}, {619, 130, kRed}, {620, 130, kGreen}});

    other->setScale(10);
    const Color between = pixelOf(draw(), 799, 400);
    EXPECT_THAT(pictureSmooth, testing::ElementsAre(true));
    EXPECT_GT(between.r, 60) << "red and green blend where the scaled picture's halves meet";
    EXPECT_GT(between.g, 60);

    other->setScale(1);
    other->setRotation(90);
    draw();
    EXPECT_THAT(pictureSmooth, testing::ElementsAre(true));

    // A batch of several textures reads them all through the filter, so that its program is one already made.
    other->setRotation(0);
    showPicture(Image(10, 10, kRed))->setPosition({300, 100});
    draw();  // Known to be opaque once drawn, as the picture is.
    draw();
    EXPECT_THAT(pictureSmooth, testing::ElementsAre(true));
    Renderer::shared().onSubmit = nullptr;
}

TEST_F(Drawing, TintOpacityAndBlendsMixWithWhatLiesBeneath) {
    show<ColorLayer>(Color{0, 0, 200});
    Sprite* sprite = showPicture(Image(10, 10, {255, 255, 255, 128}));
    sprite->setColor(kRed);
    expectPixels({{105, 105, {128, 0, 100}}});
    sprite->setOpacity(128);
    expectPixels({{105, 105, {64, 0, 150}}});
    sprite->setBlend(Blend::additive());
    expectPixels({{105, 105, {64, 0, 200}}});
    sprite->setBlend({Blend::Factor::Zero, Blend::Factor::SourceAlpha});
    expectPixels({{105, 105, {0, 0, 50}}});
}

TEST_F(Drawing, MissingPictureIsNamedAndLeavesTheSpriteEmpty) {
    Sprite* sprite = showPicture(quarters());
    LogWatch::expectError("nowhere.png");
    sprite->setPicture("nowhere.png");
    EXPECT_EQ(sprite->size(), Size{});
    EXPECT_EQ(sprite->pictureName(), "");
    expectPixels({{110, 110, kBlack}});
}

TEST_F(Drawing, NineSliceKeepsItsCornersAndStaysInsideATinyBox) {
    auto* panel = showPicture<NineSliceSprite>(quarters());
    panel->setInsets({.left = 25, .top = 5, .right = 10, .bottom = 25});
    panel->setSize({300, 200});
    expectPixels({{118, 118, kBlue}, {122, 118, kWhite}, {118, 122, kRed}, {399, 299, kGreen}, {400, 299, kBlack}});

    panel->setSize({14, 12});
    expectPixels({{101, 101, kBlue}, {113, 111, kGreen}, {114, 105, kBlack}, {99, 105, kBlack}, {105, 112, kBlack}});
    panel->setTexture(make<Texture>(quarters()));
    EXPECT_EQ(panel->size(), (Size{14, 12}));
}

TEST_F(Drawing, ClipsNestAndHoldUnderAScaledParentOnALargerSurface) {
    setWidth(960, 2);
    Node* parent = show<Node>();
    parent->setPosition({100, 100});
    parent->setScale(2);
    auto* outer = parent->add<ClipNode>(Size{50, 50});
    auto* inner = outer->add<ClipNode>(Size{100, 10});
    inner->setPosition({10, 10});
    inner->add<ColorLayer>(kRed)->setPosition({-200, -200});
    show<ColorLayer>(kGreen, Size{10, 10});
    expectPixels({{120, 120, kRed},
                  {199, 139, kRed},
                  {119, 120, kBlack},
                  {200, 130, kBlack},
                  {150, 140, kBlack},
                  {5, 5, kGreen}});

    inner->setClipping(false);
    expectPixels({{100, 199, kRed}, {100, 200, kBlack}});
}

TEST_F(Drawing, BarIsCutOffOrKeepsItsEnds) {
    auto* bar = showPicture<Progress>(quarters());
    bar->setSize({400, 40});
    expectPixels({{101, 130, kBlack}});
    bar->run(act::progressTo(1, 25));
    driver.step(1);
    expectPixels({{199, 130, kRed}, {200, 130, kBlack}});
    bar->setReversed(true);
    expectPixels({{400, 130, kGreen}, {399, 130, kBlack}});
    bar->setReversed(false);
    bar->setInsets({10, 10, 10, 10});
    expectPixels({{101, 135, kRed}, {199, 135, kGreen}, {200, 135, kBlack}});
}

TEST_F(Drawing, SectorGrowsClockwiseFromTheTop) {
    auto* ring = showPicture<Progress>(quarters());
    ring->setShape(Progress::Shape::Radial);
    ring->setPercent(37.5f);
    expectPixels({{138, 138, kGreen}, {138, 115, kWhite}, {124, 102, kBlack}, {110, 130, kBlack}});
    ring->setReversed(true);
    expectPixels({{102, 138, kRed}, {102, 115, kBlue}, {130, 130, kBlack}});
    ring->setPercent(250);
    expectPixels({{121, 139, kGreen}, {139, 100, kWhite}});
}

TEST_F(Drawing, AnimationShowsEachPictureInTurn) {
    Sprite* sprite = showPicture(quarters());
    sprite->run(act::animate({fileOf(Image(8, 8, kRed), "1.png"), fileOf(Image(8, 8, kGreen), "2.png")}, 0.5f));
    driver.step(0.4);
    expectPixels({{104, 104, kRed}});
    driver.step(0.6);
    expectPixels({{104, 104, kGreen}});
    EXPECT_FALSE(sprite->hasActions());
}

TEST_F(Drawing, ParticlesFallAndSettleAtRateTimesLife) {
    auto* snow = show<Particles>(Particles::Settings{.picture = fileOf(Image(4, 4, kWhite), "flake.png"),
                                                     .perSecond = 13,
                                                     .life = {2},
                                                     .speed = {100},
                                                     .size = {20},
                                                     .endOpacity = 255});
    snow->setPosition({300, 600});
    driver.step(5);
    EXPECT_NEAR(snow->count(), 26, 1);
    expectPixels({{300, 450, kWhite}, {300, 380, kBlack}, {320, 450, kBlack}});
    snow->setEmitting(false);
    driver.step(2.1);
    EXPECT_EQ(snow->count(), 0u);
}

TEST_F(Drawing, MaskedPictureAndTextOutlastAContextLoss) {
    Image shape(40, 40, kWhite);
    for (int x = 0; x < 40; ++x) shape.at(x, 0) = {0, 0, 0, 0};
    const auto canvas = maskedQuarters(shape);
    EXPECT_TRUE(canvas->texture()->isOnGl()) << "GL drew it, so it is not sent again";
    show<ColorLayer>(Color{9, 99, 9});
    showPicture(Image())->setTexture(canvas->texture());
    show<Sprite>(fileOf(quarters(), "file.png"))->setPosition({300, 300});
    show<Label>("德州扑克")->setPosition({500, 300});
    expectPixels({{105, 139, {9, 99, 9}}, {105, 138, kRed}, {139, 100, kWhite}, {290, 310, kRed}});

    const Image before = driver.picture();
    const int glyphs = GlyphCache::shared().generation();
    int announced = 0;
    const auto subscription = Notifications::subscribe(kComeToForeground, [&] { ++announced; });
    loseContext();
    EXPECT_TRUE(driver.picture() == before);
    EXPECT_EQ(GlyphCache::shared().generation(), glyphs) << "the glyphs' page goes to GL again, not drawn anew";
    EXPECT_EQ(announced, 1);

    // Another loss while the pictures and the glyphs of the first are on their way to GL.
    loseContext(false);
    for (int frame = 0; frame < 2; ++frame) {
        driver.picture();
        driver.step();
    }
    loseContext();
    EXPECT_TRUE(driver.picture() == before);
}

TEST_F(Drawing, ScreenshotIsClippedUprightAndSavedOffTheGameThread) {
    show<ClipNode>(Size{120, 140})->addChild(showPicture(quarters()));
    const auto canvas = make<RenderTexture>(Size{64, 64});
    canvas->draw(*scene(), {-100, -100});

    const std::string path = Files::writableFolder() + "share.jpg";
    std::vector<bool> results;
    canvas->saveAsync(path, [&](bool saved) { results.push_back(saved); });
    canvas->saveAsync(path + "/below_a_file.jpg", [&](bool saved) { results.push_back(saved); });
    driver.step();
    EXPECT_EQ(results, (std::vector{true, false}));

    const std::string bytes = Files::read(path).value();
    EXPECT_TRUE(bytes.starts_with("\xFF\xD8"));
    const Image saved = Image::decode(bytes).value();
    EXPECT_THAT(saved.at(8, 34), looksLike(kRed, 30));
    EXPECT_THAT(saved.at(8, 56), looksLike(kBlue, 30));
    EXPECT_THAT(saved.at(32, 34), looksLike(kBlack, 30));
}

TEST_F(Drawing, PictureDrawnNowIsSavedLaterAsOneSavedAtOnce) {
    // The node goes at once, as a table may go while its picture is being read back or encoded.
    Node* holder = show<ClipNode>(Size{120, 140});
    holder->addChild(showPicture(quarters()));
    holder->children().front()->setPosition({10, 20});
    const Size size{90, 150};
    const auto atOnce = make<RenderTexture>(size);
    atOnce->draw(*holder);
    const std::string pathAtOnce = Files::writableFolder() + "at_once.jpg";
    ASSERT_TRUE(atOnce->save(pathAtOnce));

    std::vector<std::pair<std::string, bool>> results;
    const auto later = [&](const std::string& name) {
        const std::string path = Files::writableFolder() + name;
        RenderTexture::drawAndSave(*holder, size, path,
                                   [&results, path](bool saved) { results.emplace_back(path, saved); });
        return path;
    };
    const std::string first = later("later.jpg");
    const std::string second = later("later.png");
    // One that nothing shows is drawn over the next frames, from what the node drew at the call.
    const std::string third = Files::writableFolder() + "over_frames.jpg";
    RenderTexture::saveOverFrames(*holder, size, third,
                                  [&results, third](bool saved) { results.emplace_back(third, saved); });
    holder->children().front()->setPosition({40, 70});
    driver.step(0.05);
    holder->removeFromParent();
    driver.step(0.5);
    ASSERT_EQ(results, (std::vector{std::pair{first, true}, {second, true}, {third, true}}));

    EXPECT_EQ(Files::read(first), Files::read(pathAtOnce));
    EXPECT_EQ(Files::read(third), Files::read(pathAtOnce));
    const Image saved = Image::decode(Files::read(second).value()).value();
    EXPECT_EQ(saved.size(), (Size{90, 150}));
    EXPECT_THAT(saved.at(10, 90), looksLike(kRed, 0));
    EXPECT_THAT(saved.at(10, 129), looksLike(kBlue, 0));
    EXPECT_EQ(saved.at(60, 90).a, 0) << "what nothing covers stays transparent";
}

TEST_F(Drawing, PicturesThatNothingShowsAreDrawnIntoOneTextureEachStartingTransparent) {
    // Each hand's settlement makes one of these: the second is drawn over what the first left in the texture.
    const Size size{90, 150};
    Node* holder = show<Node>();
    holder->addChild(showPicture(quarters()));
    holder->children().front()->setPosition({10, 20});
    int texturesWhileDrawing = 0;
    const auto saveOverFrames = [&](const std::string& name) {
        const std::string path = Files::writableFolder() + name;
        bool isSaved = false;
        RenderTexture::saveOverFrames(*holder, size, path, [&isSaved](bool saved) { isSaved = saved; });
        texturesWhileDrawing = Census<Texture>::count();
        driver.step(0.5);
        EXPECT_TRUE(isSaved) << name;
        return Files::read(path);
    };
    const auto atOnce = [&](const std::string& name) {
        const auto canvas = make<RenderTexture>(size);
        canvas->draw(*holder);
        const std::string path = Files::writableFolder() + name;
        EXPECT_TRUE(canvas->save(path));
        return Files::read(path);
    };

    const auto first = saveOverFrames("first.png");
    EXPECT_EQ(first, atOnce("first_at_once.png"));
    EXPECT_THAT(Image::decode(first.value()).value().at(15, 100), looksLike(kRed, 0));
    const int texturesOnceSaved = Census<Texture>::count();
    holder->children().front()->setPosition({40, 70});
    holder->children().front()->setScale(0.5);
    for (const auto* name : {"second.png", "third.png"}) {
        EXPECT_EQ(saveOverFrames(name), atOnce("second_at_once.png")) << name;
        EXPECT_EQ(texturesWhileDrawing, texturesOnceSaved) << "no texture is made for " << name;
    }
    // Another size has a texture of its own.
    const std::string other = Files::writableFolder() + "other.png";
    RenderTexture::saveOverFrames(*holder, {64, 64}, other);
    driver.step(0.5);
    EXPECT_EQ(Image::decode(Files::read(other).value()).value().size(), (Size{64, 64}));
}

TEST_F(Drawing, APictureTakenWhileTheLastIsStillReadOrEncodedShowsOnlyItsOwnFrame) {
    // Hands that end close together: the second picture is taken while the first is read back, the third as soon as
    // the first is read, into the first's texture, while the second is still drawn.
    const Size size{90, 150};
    Node* holder = show<Node>();
    holder->addChild(showPicture(quarters()));
    Node& picture = *holder->children().front();
    struct Taken {
        Point at;
        std::string path;
        std::string atOnce;
        bool isSaved = false;
    };
    std::vector<Taken> taken;
    const auto take = [&](Point at) {
        picture.setPosition(at);
        const auto canvas = make<RenderTexture>(size);
        canvas->draw(*holder);
        const std::size_t index = taken.size();
        taken.push_back({.at = at, .path = Files::writableFolder() + fmt::format("hand{}.png", index)});
        taken.back().atOnce = taken.back().path + ".at_once.png";
        ASSERT_TRUE(canvas->save(taken.back().atOnce));
        RenderTexture::saveOverFrames(*holder, size, taken.back().path,
                                      [&taken, index](bool saved) { taken[index].isSaved = saved; });
    };
    take({10, 20});
    for (int frame = 0; frame < 7; ++frame) driver.step();
    ASSERT_FALSE(taken[0].isSaved) << "the first is still being read";
    take({40, 70});
    ASSERT_TRUE(driver.stepUntil([&] { return taken[0].isSaved; }));
    take({60, 110});
    driver.step(0.5);
    for (const Taken& hand : taken) {
        EXPECT_TRUE(hand.isSaved) << hand.path;
        EXPECT_EQ(Files::read(hand.path), Files::read(hand.atOnce)) << hand.path;
    }
}

TEST_F(Drawing, PictureWhoseContextIsLostBeforeItIsReadIsNotSaved) {
    showPicture(quarters());
    const std::string path = Files::writableFolder() + "lost.jpg";
    std::vector<bool> results;
    RenderTexture::drawAndSave(*scene(), {64, 64}, path, [&](bool saved) { results.push_back(saved); });
    loseContext();
    driver.step(0.1);
    EXPECT_EQ(results, std::vector{false});
    EXPECT_FALSE(Files::read(path));
    EXPECT_TRUE(LogWatch::contains("lost with the graphics context"));
}

TEST_F(Drawing, BatchingNeverChangesThePicture) {
    // More textures than a batch can hold.
    std::vector textures = {make<Texture>(quarters())};
    for (int i = 0; i < BatchList::kTexturesPerBatch + 3; ++i) {
        const auto shade = static_cast<std::uint8_t>(20 * i);
        textures.push_back(make<Texture>(Image(31 + 7 * i, 57 - 3 * i, {shade, 0, 90, 170})));
    }
    textures.push_back(make<Texture>(Image(90, 12, {10, 220, 90, 220})));
    for (int i = 0; i < 600; ++i) {
        Sprite* sprite = show<Sprite>();
        sprite->setTexture(textures[Random::between(0, static_cast<int>(textures.size()) - 1)]);
        sprite->setPosition({Random::real(-30, 1160), Random::real(-30, 670)});
        sprite->setRotation(i % 3 == 0 ? Random::real(0, 360) : 0);
        if (i % 7 == 0) sprite->setBlend(Blend::additive());
    }
    driver.picture();  // Uploads the textures, after which the opaque one is drawn without blending.
    const Image batched = driver.picture();
    EXPECT_LT(Renderer::shared().statistics().drawCalls, 80);

    EXPECT_TRUE(pictureInOrder() == batched);
    EXPECT_GT(Renderer::shared().statistics().drawCalls, 500);
}

TEST_F(Drawing, WhatAQuadOfOpaquePixelsOverTheWholeTargetHidesIsNotSent) {
    const auto opaque = make<Texture>(quarters());
    const auto translucent = make<Texture>(Image(8, 8, {200, 10, 10, 250}));
    struct Cover {
        const char* name;
        std::function<void(Node&)> add;
        bool hides;
    };
    const auto colour = [](Color color, Size size = windowSize()) {
        return [color, size](Node& under) { under.add<ColorLayer>(color, size); };
    };
    const auto stretched = [](const Ref<Texture>& texture) {
        return [texture](Node& under) {
            Sprite* sprite = under.add<Sprite>();
            sprite->setTexture(texture);
            sprite->setAnchor({});
            sprite->setSize(windowSize());
        };
    };
    const Cover covers[] = {
        {"an opaque colour", colour(kWhite), true},
        {"an opaque picture, stretched", stretched(opaque), true},
        {"a colour of alpha 254", colour({255, 255, 255, 254}), false},
        {"a picture with alpha", stretched(translucent), false},
        {"a colour a pixel short", colour(kWhite, {windowSize().width - 1, windowSize().height}), false},
        {"a colour inside a clip",
         [&](Node& under) {
             colour(kWhite)(*under.add<ClipNode>(Size{500, 500}));
         },
         false},
    };
    constexpr int kBeneath = 30;
    for (const Cover& cover : covers) {
        setWidth(1136);
        for (int i = 0; i < kBeneath; ++i) {
            Sprite* sprite = show<Sprite>();
            sprite->setTexture(i % 2 ? opaque : translucent);
            sprite->setPosition({30.f * i, 15.f * i});
        }
        cover.add(*scene());
        show<ColorLayer>(kRed, Size{40, 40})->setPosition({100, 100});
        driver.picture();  // Uploads the textures, after which the opaque ones are known.
        const Image drawn = driver.picture();
        EXPECT_EQ(Renderer::shared().statistics().quads, cover.hides ? 2 : kBeneath + 2) << cover.name;
        EXPECT_TRUE(pictureInOrder() == drawn) << cover.name;
    }
}

TEST_F(Drawing, WhatAFrameFillsIsCountedInScreensWithinTheClips) {
    const Size window = windowSize();
    Sprite* backdrop = show<Sprite>();
    backdrop->setTexture(make<Texture>(Image(8, 8, {10, 200, 10, 255})));
    backdrop->setAnchor({});
    backdrop->setSize(window);
    show<ColorLayer>(Color{0, 0, 200, 100}, Size{window.width / 2, window.height});
    show<ClipNode>(Size{window.width / 2, window.height / 2})->add<ColorLayer>(Color{200, 0, 0, 100}, window);
    Sprite* turned = show<Sprite>();
    turned->setTexture(make<Texture>(Image(8, 8, {200, 10, 10, 250})));
    turned->setSize({window.height / 4, window.height / 4});
    turned->setPosition({window.width / 2, window.height / 2});
    turned->setRotation(45);
    driver.picture();  // Uploads the textures, after which the opaque ones are known.
    driver.picture();
    const double turnedShare = 1.0 / 16 * window.height / window.width;
    EXPECT_NEAR(Renderer::shared().statistics().screensFilled, 1 + 0.5 + 0.25 + turnedShare, 1e-3);
    EXPECT_NEAR(Renderer::shared().statistics().screensBlended, 0.5 + 0.25 + turnedShare, 1e-3);
}

/// The quarters, within a clear rim four pixels wide.
Image framedQuarters() {
    Image framed = quarters();
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (x < 4 || y < 4 || x >= 36 || y >= 36) framed.at(x, y) = {0, 0, 0, 0};
        }
    }
    return framed;
}

TEST_F(Drawing, TheOpaqueMiddleOfAFramedPictureIsDrawnWithoutBlendingAndLooksTheSame) {
    const Image framed = framedQuarters();
    struct Case {
        const char* name;
        float inset;
        int opacity;
        int unblended;  // Quads drawn without blending.
    };
    const Case cases[] = {
        {"the middle, clear of the rim", 6, 255, 1},
        {"a middle whose edge the filter blends with the rim", 4, 255, 0},
        {"a translucent sprite", 6, 200, 0},
    };
    for (const Case& c : cases) {
        show<ColorLayer>(Color{0, 0, 90});
        const auto texture = make<Texture>(framed);
        auto* panel = showPicture<NineSliceSprite>(Image(1, 1));
        panel->setTexture(texture);
        panel->setInsets({.left = c.inset, .top = c.inset, .right = c.inset, .bottom = c.inset});
        panel->setSize({300, 200});
        panel->setOpacity(c.opacity);
        int unblended = 0;
        Renderer::shared().onSubmit = [&](const BatchList::Batch& batch) {
            if (batch.blend == Blend::replace() && batch.textures[0] == texture.get()) {
                unblended += static_cast<int>(batch.vertices.size() / 4);
            }
        };
        const Image blended = driver.picture();  // Before the picture is on GL, nothing of it is known to be opaque.
        EXPECT_EQ(unblended, 0) << c.name;
        EXPECT_TRUE(driver.picture() == blended) << c.name;
        EXPECT_EQ(unblended, c.unblended) << c.name;
        Renderer::shared().onSubmit = nullptr;
        scene()->removeAllChildren();
    }
}

TEST_F(Drawing, ClearPixelsPastedIntoAnOpaquePictureAreBlended) {
    struct Case {
        const char* name;
        Image picture;
        bool isDrawnBeforeThePaste;
    };
    const Case cases[] = {
        {"a picture opaque throughout, already on GL", quarters(), true},
        {"a framed picture whose first paste sends it to GL", framedQuarters(), false},
    };
    const Color background{0, 0, 90};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show<ColorLayer>(background);
        const auto texture = make<Texture>(c.picture);
        auto* panel = showPicture<NineSliceSprite>(Image(1, 1));
        panel->setTexture(texture);
        panel->setInsets({.left = 6, .top = 6, .right = 6, .bottom = 6});
        panel->setSize({300, 200});
        if (c.isDrawnBeforeThePaste) expectPixels({{150, 150, kBlue}});
        texture->paste(Image(32, 32, {0, 0, 0, 0}), 4, 4);
        expectPixels({{150, 150, background}, {250, 200, background}});
        scene()->removeAllChildren();
    }
}

TEST_F(Drawing, NineSeatsAndWhatLiesOverEachShareTheirCallsAndUnseenQuadsCostNothing) {
    const auto frame = make<Texture>(Image(90, 110, {40, 40, 90, 200}));
    const auto face = make<Texture>(Image(50, 50, {200, 180, 0, 220}));
    const auto bubble = make<Texture>(Image(120, 40, {230, 230, 230, 230}));
    for (int i = 0; i < 9; ++i) {
        Node* seat = show<Node>();
        seat->setPosition({100.f + i % 5 * 200, 150.f + i / 5 * 300});
        for (const Ref<Texture>& texture : {frame, make<Texture>(quarters()), frame}) {
            seat->add<Sprite>()->setTexture(texture);
        }
        seat->add<Label>("名");
        // Over the head, as an emoticon, a bubble and its words lie over a seat.
        for (const auto& [texture, place] : {std::pair{face, Point{10, 10}}, std::pair{bubble, Point{30, 40}}}) {
            Sprite* overlay = seat->add<Sprite>();
            overlay->setTexture(texture);
            overlay->setPosition(place);
        }
        seat->add<Label>("跟到底")->setPosition({30, 40});
    }
    show<ColorLayer>(Color{0, 0, 0, 0});
    show<ColorLayer>(kRed)->setX(1136);
    driver.picture();  // Uploads the textures, after which the opaque heads are drawn without blending.
    const Image batched = driver.picture();
    // The frames below the heads, the nine heads in calls of as many as a batch holds, and the rest above in three:
    // the frames over the heads with the names, the emoticons with the bubbles, and the bubbles' words.
    static_assert(BatchList::kTexturesPerBatch == 2, "the calls above the heads are counted for two textures a batch");
    constexpr int kHeadCalls = (9 + BatchList::kTexturesPerBatch - 1) / BatchList::kTexturesPerBatch;
    EXPECT_EQ(Renderer::shared().statistics().drawCalls, 1 + kHeadCalls + 3);
    EXPECT_EQ(Renderer::shared().statistics().quads, 9 * (6 + 3));  // A quad for each glyph.
    EXPECT_TRUE(pictureInOrder() == batched);
}

TEST_F(Drawing, AWideQuadIsDrawnFromItsTextureAloneWhileSmallOnesShare) {
    // As many as a batch holds.
    std::vector textures = {
        make<Texture>(Image(40, 40, {200, 0, 0, 200})), make<Texture>(Image(30, 50, {0, 0, 90, 170})),
        make<Texture>(Image(44, 20, {10, 220, 90, 220})), make<Texture>(Image(24, 36, {90, 20, 220, 200}))};
    textures.resize(BatchList::kTexturesPerBatch);
    // Three rows of three, across a box.
    const auto scatter = [&](const Rect& box) {
        for (int i = 0; i < 9; ++i) {
            Sprite* sprite = show<Sprite>();
            sprite->setTexture(textures[i % textures.size()]);
            sprite->setPosition({box.x + box.width * (i % 3 + 1) / 4, box.y + box.height * (i / 3 + 1) / 4});
        }
    };
    // The menu below, a dimming layer and a panel, and the panel's own pictures over it.
    scatter({0, 0, 1136, 640});
    show<ColorLayer>(Color{0, 0, 0, 160});
    Sprite* panel = showPicture(Image(700, 420, {60, 40, 20, 230}));
    panel->setPosition({200, 100});
    scatter(panel->worldBox());

    const Size surface = Director::shared().surfaceSize();
    const float widePixels = surface.width * surface.height / BatchList::kWideShare;
    std::vector<std::pair<int, float>> batches;  // The textures of each and its widest quad.
    Renderer::shared().onSubmit = [&](const BatchList::Batch& batch) {
        float widest = 0;
        for (std::size_t i = 0; i + 3 < batch.vertices.size(); i += 4) {
            const Point from = batch.vertices[i].pixel;
            const Point to = batch.vertices[i + 2].pixel;
            widest = std::max(widest, std::abs((to.x - from.x) * (to.y - from.y)));
        }
        batches.emplace_back(batch.textureCount, widest);
    };
    driver.picture();
    batches.clear();
    const Image batched = driver.picture();
    Renderer::shared().onSubmit = nullptr;

    ASSERT_EQ(batches.size(), 4u) << "the pictures below, the dimming, the panel and the pictures above";
    for (const auto& [textureCount, widest] : batches) {
        EXPECT_EQ(textureCount, widest > widePixels ? 1 : BatchList::kTexturesPerBatch)
            << "widest quad " << widest << " pixels";
    }
    EXPECT_TRUE(pictureInOrder() == batched);
}

TEST_F(Drawing, FramesMeetOnlyTheDrawingStatesThatTheFirstFramesMadeAhead) {
    Renderer& renderer = Renderer::shared();
    const auto statesNotMadeAhead = [&] { return renderer.statesMet() & ~renderer.statesMadeAhead(); };
    // Each frame makes some, as the logo's do.
    const auto drawUntilMadeAhead = [&] {
        int frames = 1;
        for (driver.picture(); !renderer.makeStatesAhead(std::chrono::milliseconds(0)); ++frames) driver.picture();
        return frames;
    };
    EXPECT_GT(drawUntilMadeAhead(), 1) << "a frame makes a few";

    // What frames of play draw: pictures of sides that are and are not powers of two, at their own size and scaled
    // or turned, several in a batch; colours, opaque and not; text; a glow; a clip; a masked photo and a picture
    // drawn into a texture, shown.
    Image shape(32, 32, kWhite);
    shape.at(0, 0) = {};
    const auto photo = maskedQuarters(shape);
    showPicture(Image(1136, 640, kGreen))->setPosition({0, 0});
    show<ColorLayer>(Color{0, 0, 90});
    show<ColorLayer>(Color{0, 0, 0, 120});
    int at = 0;
    for (const Size size : {Size{40, 40}, Size{64, 64}, Size{64, 30}, Size{30, 64}}) {
        for (const float scale : {1.f, 1.5f}) {
            Sprite* sprite = showPicture(Image(size.width, size.height, {200, 40, 0, 200}));
            sprite->setPosition({60.f + 90 * at++, 300});
            sprite->setScale(scale);
        }
    }
    showPicture(Image(64, 64, kRed))->setRotation(30);
    show<Label>("德州扑克")->setPosition({500, 200});
    Sprite* glow = showPicture(quarters());
    glow->setBlend(Blend::additive());
    show<ClipNode>(Size{50, 50})->addChild(showPicture(quarters()));
    showPicture(Image())->setTexture(photo->texture());
    const auto share = make<RenderTexture>(Size{200, 100});
    share->draw(*scene());
    showPicture(Image())->setTexture(share->texture());
    driver.picture();
    EXPECT_TRUE(statesNotMadeAhead().none()) << statesNotMadeAhead();
    EXPECT_GT(renderer.statesMet().count(), 8u) << renderer.statesMet();

    // A new context has none of the programs; the frames that show nothing after the loss make them all again.
    loseContext(false);
    EXPECT_FALSE(renderer.makeStatesAhead(std::chrono::milliseconds(0)));
    int blank = 0;
    for (; blank < 100 && Director::shared().isResending(); ++blank) {
        driver.picture();
        driver.step();
    }
    ASSERT_FALSE(Director::shared().isResending()) << "the stage shows again";
    // The states take the time that they take: a slow rasteriser, as under the sanitizers, may not have made them all
    // by the time the stage has waited for its pictures as long as it waits for them, and then shows again. Each frame
    // that shows nothing makes one at least all the same, but for the first, which asks for the pictures, and one
    // that follows a frame of the stage, where a costly state waits for a frame that showed what the one before did.
    const bool madeAll = renderer.makeStatesAhead(std::chrono::milliseconds(0));
    const auto made = static_cast<int>(renderer.statesMadeAhead().count());
    EXPECT_TRUE(madeAll || (blank >= TextureCache::kMostFramesToGl && made + 2 >= blank))
        << "the stage shows again after " << blank << " frames, with " << made << " states made";
    if (!madeAll) return;
    share->draw(*scene());
    driver.picture();
    EXPECT_TRUE(statesNotMadeAhead().none()) << statesNotMadeAhead();
}

TEST_F(Drawing, ACostlyStateWaitsForAFrameThatShowedWhatTheOneBeforeShowed) {
    Renderer& renderer = Renderer::shared();
    renderer.setCheapState(std::chrono::nanoseconds(0));  // As with no programs on disk.
    loseContext(false);
    const Size surface = Director::shared().surfaceSize();
    const auto pass = [&](float x) {
        renderer.begin(surface, surface);
        renderer.draw({nullptr, kRed, Blend::normal()}, {}, Quad{{x, 100, 40, 40}});
        renderer.end();
    };
    const auto makesOne = [&] {
        const std::size_t before = renderer.statesMadeAhead().count();
        renderer.makeStatesAhead(std::chrono::nanoseconds(0));
        return renderer.statesMadeAhead().count() > before;
    };
    pass(100);
    pass(100);
    EXPECT_TRUE(makesOne()) << "after a still frame";
    pass(140);
    EXPECT_FALSE(makesOne()) << "after a frame in which the square moved";
    pass(140);
    EXPECT_TRUE(makesOne()) << "once it has held still for a frame";

    renderer.setCheapState(Renderer::kCheapState);
    loseContext();
}

}  // namespace
}  // namespace engine

// Which batch of the pool a kind of quad lands in follows the order in which things are drawn. A frame that draws
// what the frames before it drew, in another order, makes no room for it.
TEST(Batches, AFrameThatDrawsWhatTheFramesBeforeDrewInAnotherOrderAllocatesNothing) {
#ifdef COUNTS_NO_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under ThreadSanitizer";
#endif
    using namespace engine;
    BatchList list;
    const Material many{nullptr, Blend::normal()};
    const Material few{nullptr, Blend::replace()};
    const auto frame = [&](const Material& first, const Material& second) {
        list.reset({640, 480});
        for (const Material* material : {&first, &second}) {
            std::vector<Vertex>& vertices = list.place(*material, {10, 10, 20, 20}).vertices;
            vertices.resize(vertices.size() + 4 * (material == &many ? 200 : 1));
        }
        EXPECT_EQ(list.batches().size(), 2u);
    };
    frame(many, few);
    frame(many, few);
    const long before = countedNew::allocations;
    frame(few, many);
    EXPECT_EQ(countedNew::allocations - before, 0);
}

// A batch that the pool makes after one has held many vertices makes room for as many at once: it may be the one that
// a later frame fills with them.
TEST(Batches, ABatchMadeAfterTheMostVerticesMakesRoomForThem) {
#ifdef COUNTS_NO_ALLOCATIONS
    GTEST_SKIP() << "allocations are not counted under ThreadSanitizer";
#endif
    using namespace engine;
    BatchList list;
    const Material first{nullptr, Blend::normal()};
    const Material second{nullptr, Blend::replace()};
    const auto frame = [&](std::initializer_list<std::pair<const Material*, int>> quads) {
        list.reset({640, 480});
        for (const auto& [material, count] : quads) {
            std::vector<Vertex>& vertices = list.place(*material, {10, 10, 20, 20}).vertices;
            vertices.resize(vertices.size() + 4 * static_cast<std::size_t>(count));
        }
    };
    frame({{&first, 200}});
    frame({{&first, 200}});
    // The pool's second batch is made after the mark of 800 vertices, for a quad; the next frame fills it.
    frame({{&first, 200}, {&second, 1}});
    const long before = countedNew::allocations;
    frame({{&first, 1}, {&second, 200}});
    EXPECT_EQ(countedNew::allocations - before, 0);
}
