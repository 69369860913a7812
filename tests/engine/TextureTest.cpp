// Picture files, the texture cache and the frame cache.

#include <thread>

#include "engine/core/BackgroundWork.h"
#include "engine/io/Files.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureUploads.h"
#include "support/LogWatch.h"
#include "support/Stage.h"

namespace engine {
namespace {

class Textures : public Stage {
protected:
    static std::string write(std::string_view name, std::string_view bytes) {
        const std::string path = Files::writableFolder() + std::string(name);
        Files::write(path, bytes);
        return path;
    }

    TextureCache& cache = TextureCache::shared();
};

TEST_F(Textures, PngKeepsTranslucentColours) {
    const Image image(3, 2, {200, 100, 0, 128});
    const Image decoded = Image::decode(image.encodePng()).value();
    EXPECT_EQ(decoded.size(), image.size());
    EXPECT_THAT(decoded.at(2, 1), looksLike({100, 50, 0}, 1));
    EXPECT_EQ(decoded.at(2, 1).a, 128);
}

TEST_F(Textures, DamagedAndOversizedFilesFromOutsideAreRefusedWithAWarning) {
    const std::string png = Image(64, 64, kWhite).encodePng();
    const std::string jpeg = Image(256, 256, kWhite).encodeJpeg();
    const Image tooWide(Image::kMaxSide + 1, 1);
    const std::string files[] = {"",
                                 "<html>404</html>",
                                 png.substr(0, 20),
                                 png.substr(0, png.size() - 40),
                                 jpeg.substr(0, 20),
                                 jpeg.substr(0, jpeg.size() - 200),
                                 tooWide.encodePng(),
                                 tooWide.encodeJpeg()};
    for (const std::string& bytes : files) EXPECT_FALSE(cache.load(write("head.png", bytes))) << &bytes - files;
    EXPECT_TRUE(LogWatch::contains("head.png"));
    EXPECT_TRUE(cache.load(write("head.png", jpeg)));
}

TEST_F(Textures, AsynchronousLoadsAnswerInOrderAndReportFailure) {
    const std::string file = write("a.png", Image(8, 4).encodePng());
    std::vector<Ref<Texture>> answers;
    for (const std::string& name : {file, file + ".missing", file}) {
        cache.loadAsync(name, [&](Ref<Texture> texture) { answers.push_back(texture); });
    }
    EXPECT_TRUE(answers.empty());
    driver.step();
    ASSERT_TRUE(cache.find(file));
    EXPECT_THAT(answers, testing::ElementsAre(cache.find(file), nullptr, cache.find(file)));
}

TEST_F(Textures, WorkAlongsideALoadEndsOnTheLoadersThreadBeforeItsCallback) {
    const std::string file = write("a.png", Image(8, 4).encodePng());
    std::optional<std::thread::id> worker;
    std::optional<std::thread::id> seenByCallback;
    cache.loadAsync(
        file, [&](Ref<Texture>) { seenByCallback = worker; }, [&] { worker = std::this_thread::get_id(); });
    driver.step();
    ASSERT_TRUE(seenByCallback);
    EXPECT_NE(*seenByCallback, std::this_thread::get_id());
}

TEST_F(Textures, AFileRewrittenAndRemovedWhileTheLoaderReadsItIsNotCachedAsItWas) {
    // The hand history reads a screenshot on the loader's thread while the screenshot saver may be rewriting that
    // very file, and the saver removes the file's texture once it has written it.
    const std::string file = write("battle.jpg", Image(8, 8, {255, 0, 0}).encodeJpeg());
    Ref<Texture> answer;
    cache.loadAsync(file, [&](Ref<Texture> texture) { answer = std::move(texture); });
    ASSERT_TRUE(BackgroundWork::waitForAll(std::chrono::seconds(10))) << "the loader has read the earlier picture";
    write("battle.jpg", Image(16, 16, {0, 255, 0}).encodeJpeg());
    cache.remove(file);
    driver.step();
    ASSERT_TRUE(answer) << "the caller hears of what was read";
    EXPECT_EQ(answer->size().width, 8);
    EXPECT_FALSE(cache.find(file)) << "the earlier picture is back under the file's name";
    EXPECT_EQ(cache.load(file)->size().width, 16);

    // A read that began after the removal caches what it read.
    cache.remove(file);
    cache.loadAsync(file, nullptr);
    driver.step();
    ASSERT_TRUE(cache.find(file));
    EXPECT_EQ(cache.find(file)->size().width, 16);
}

TEST_F(Textures, AnAsynchronousLoadOfACachedFileKeepsItThroughADropOfTheUnused) {
    // A screen that closes drops the unused textures while the loader still has the load in its queue; reading the
    // file again would then decode it on the game thread. The file changes on disk to tell the two apart.
    const std::string file = write("head.jpg", Image(8, 8, {255, 0, 0}).encodeJpeg());
    const Weak<Texture> cached = cache.load(file);
    write("head.jpg", Image(16, 16, {0, 255, 0}).encodeJpeg());
    Ref<Texture> answer;
    cache.loadAsync(file, [&](Ref<Texture> texture) { answer = std::move(texture); });
    cache.dropUnused();
    driver.step();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer.get(), cached.get());
    EXPECT_EQ(answer->size().width, 8);
    EXPECT_EQ(cache.find(file), answer.get());
}

TEST_F(Textures, DroppingSparesWhatIsShownAndReloadingReachesIt) {
    const std::string shown = write("shown.png", Image(20, 20, {255, 0, 0}).encodePng());
    const Weak<Texture> unused = cache.load(write("unused.png", Image(8, 8).encodePng()));
    show<Sprite>(shown);
    cache.dropUnused();
    EXPECT_FALSE(unused);
    EXPECT_THAT(pixel(5, 5), looksLike({255, 0, 0}));

    cache.reload(write("shown.png", Image(6, 6, {0, 255, 0}).encodePng()));
    cache.dropAll();
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_THAT(pixel(9, 9), looksLike({0, 255, 0}));
}

TEST_F(Textures, FramesComeAndGoWithTheirSheet) {
    Image sheet(8, 8, kWhite);
    sheet.at(5, 1) = {255, 0, 0};
    write("sheet.png", sheet.encodePng());
    const std::string plist = write("sheet.plist", R"(<plist><dict><key>texture</key><string>sheet.png</string>
        <key>frames</key><dict><key>corner.png</key><dict><key>rect</key><string>4 1 4 3</string>
        <key>insets</key><string>1 2 3 0</string></dict></dict></dict></plist>)");
    ASSERT_TRUE(FrameCache::shared().addFrames(plist));

    auto* sprite = show<NineSliceSprite>("corner.png");
    sprite->setAnchor({});
    EXPECT_EQ(sprite->size(), (Size{4, 3}));
    EXPECT_EQ(sprite->insets(), (Insets{1, 2, 3, 0}));

    FrameCache::shared().removeFrames(plist);
    cache.dropAll();
    EXPECT_FALSE(Sprite::exists("corner.png"));
    EXPECT_THAT(pixel(1, 2), looksLike({255, 0, 0}));

    LogWatch::expectError("none.plist");
    EXPECT_FALSE(FrameCache::shared().addFrames("none.plist"));
}

TEST_F(Textures, AFrameNamedAgainTakesItsLastPlace) {
    write("sheet.png", Image(8, 8).encodePng());
    const auto list = [](std::string_view rects) {
        std::string frames;
        for (const char rect : rects) {
            frames += fmt::format("<key>f.png</key><dict><key>rect</key><string>0 0 {} 1</string></dict>", rect);
        }
        return fmt::format(
            "<plist><dict><key>texture</key><string>sheet.png</string><key>frames</key><dict>{}</dict>"
            "</dict></plist>",
            frames);
    };
    const std::string first = write("first.plist", list("23"));
    const std::string second = write("second.plist", list("5"));
    const auto width = [] { return FrameCache::shared().find("f.png")->area.width; };

    // Read on the loader's thread, as the game's sheets are, or at once.
    ASSERT_TRUE(FrameCache::shared().addFrames(first, FrameList::read(first)));
    EXPECT_EQ(width(), 3) << "within a list";
    ASSERT_TRUE(FrameCache::shared().addFrames(second));
    EXPECT_EQ(width(), 5) << "a later list";
    FrameCache::shared().removeFrames(second);
    EXPECT_FALSE(FrameCache::shared().find("f.png"));
}

TEST_F(Textures, ABackgroundLoadGoesToGlOnABudgetBeforeItIsDrawn) {
    // Four frames' worth of rows, blue above and red below.
    const int width = 512, height = static_cast<int>(4 * TextureUploads::kBytesPerFrame / (width * 4));
    Image picture(width, height, {0, 0, 255});
    for (int y = height / 2; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.at(x, y) = {255, 0, 0, 255};
    }
    const std::string file = write("sheet.png", picture.encodePng());
    TextureUploads::shared().send(std::numeric_limits<std::size_t>::max());  // What earlier tests left.
    TextureUploads::shared().add(*make<Texture>(picture));                   // Gone before its turn.
    cache.loadAsync(file, nullptr);
    driver.step();
    Texture* sheet = cache.find(file);
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->isOnGl());

    std::vector<bool> onGl;
    for (int frame = 0; frame < 4; ++frame) {
        driver.picture();
        onGl.push_back(sheet->isOnGl());
    }
    EXPECT_THAT(onGl, testing::ElementsAre(false, false, false, true));
    EXPECT_TRUE(sheet->image().isEmpty()) << "GL has the pixels, so the decoded copy goes";
    EXPECT_EQ(TextureUploads::shared().waiting(), 0u);

    auto* sprite = show<Sprite>(file);
    sprite->setAnchor({});
    sprite->setScale(640.f / height);
    EXPECT_THAT(pixel(5, 600), looksLike({0, 0, 255}));
    EXPECT_THAT(pixel(5, 40), looksLike({255, 0, 0}));
}

TEST_F(Textures, APictureSentInPartIsWholeAtItsFirstDraw) {
    Image picture(64, 64, {0, 255, 0});
    for (const int y : {0, 1, 2, 61, 62, 63}) {
        for (int x = 0; x < 64; ++x) picture.at(x, y) = {255, 0, 0, 255};
    }
    const std::string file = write("strips.png", picture.encodePng());
    for (const bool isContextLost : {false, true}) {
        cache.dropAll();
        const Ref<Texture> texture = cache.load(file);
        TextureUploads::shared().add(*texture);
        TextureUploads::shared().send(10 * 64 * 4);
        EXPECT_FALSE(texture->isOnGl());
        if (isContextLost) loseContext();

        auto* sprite = show<Sprite>(file);
        sprite->setAnchor({});
        sprite->setScale(4);
        const Image screen = driver.picture();
        EXPECT_TRUE(texture->isOnGl());
        EXPECT_THAT(pixelOf(screen, 100, 2), looksLike({255, 0, 0})) << isContextLost;
        EXPECT_THAT(pixelOf(screen, 100, 128), looksLike({0, 255, 0})) << isContextLost;
        EXPECT_THAT(pixelOf(screen, 100, 254), looksLike({255, 0, 0})) << isContextLost;
        sprite->removeFromParent();
    }
}

// The frames after a loss show nothing until GL has the stage's pictures and the rasteriser its drawing states, so
// that the frame that shows the stage again draws it alone: a sheet wider than a frame's budget goes in strips, and
// one that two batches draw is decoded once.
TEST_F(Textures, AfterAContextLossTheFramesShowNothingUntilPicturesAndStatesAreBackBesideThem) {
    const std::string file = write("sheet.png", Image(1024, 1024, {255, 0, 0}).encodePng());
    const auto showSheetAt = [&](float x) {
        auto* sprite = show<Sprite>(file);
        sprite->setAnchor({});
        sprite->setPosition({x, 0});
        sprite->setScale(0.5);
    };
    // Loses the context and draws until the stage shows again; returns the work made beside the frames.
    const auto loseAndWait = [&](const Texture& texture) {
        loseContext(false);
        const long long workBefore = BackgroundWork::madeSoFar();
        EXPECT_THAT(pixel(100, 100), looksLike(kBlack)) << "the first frame shows nothing";
        EXPECT_FALSE(texture.isOnGl()) << "and does not decode the picture";
        int blank = 1;
        int onGlAt = 0;
        for (; blank < 100; ++blank) {
            driver.step();
            if (pixel(100, 100).r != 0) break;
            if (onGlAt == 0 && texture.isOnGl()) onGlAt = blank;
        }
        EXPECT_GT(blank, 2) << "the sheet takes more than one frame's budget";
        EXPECT_TRUE(texture.isOnGl());
        // The states take the time that they take: a slow rasteriser, as under the sanitizers, has not made them all
        // when the pictures have been back for as many frames as the stage waits for them.
        EXPECT_TRUE(Renderer::shared().makeStatesAhead(std::chrono::nanoseconds(0)) ||
                    blank - onGlAt >= TextureCache::kMostFramesToGl)
            << "the stage shows again " << blank - onGlAt << " frames after its pictures, without every state";
        EXPECT_TRUE(texture.image().isEmpty());
        return BackgroundWork::madeSoFar() - workBefore;
    };
    showSheetAt(0);
    EXPECT_THAT(pixel(100, 100), looksLike({255, 0, 0}));
    const Ref<Texture> texture = cache.find(file);
    ASSERT_TRUE(texture->image().isEmpty()) << "GL has the pixels, so only the file's bytes are kept";
    const long long workOfOneBatch = loseAndWait(*texture);

    // Two more pictures than a batch holds, over the sheet and under a second sprite of it, draw the sheet in a batch
    // of its own once more.
    for (int other = 0; other < 2; ++other) {
        auto* between = show<Sprite>();
        between->setTexture(make<Texture>(Image(8, 8, {255, 255, 255, 100})));
        between->setAnchor({});
        between->setPosition({450, 0});
        between->setScale(25);
    }
    showSheetAt(600);
    EXPECT_EQ(loseAndWait(*texture), workOfOneBatch) << "the sheet is decoded once";
    EXPECT_THAT(pixel(700, 100), looksLike({255, 0, 0}));
}

// A picture of the bundle starts to decode on another thread as it is read. Its first draw takes what that thread
// made, waits for it or decodes the file itself, as the frames between the read and the draw have it; a texture that
// goes before its first draw leaves nothing behind.
TEST_F(Textures, ABundlePictureDecodedAheadDrawsAsItsFile) {
    constexpr std::string_view kFile = "logoBack.jpg";
    auto* reference = show<Sprite>();
    reference->setTexture(make<Texture>(Image::decode(Files::read(kFile).value()).value()));
    reference->setAnchor({});
    const Image wanted = driver.picture();
    reference->removeFromParent();

    for (const int framesBetween : {0, 1, 3}) {
        cache.dropAll();
        make<Sprite>(kFile);  // Read, and gone at once.
        cache.dropAll();
        auto* sprite = show<Sprite>(kFile);
        sprite->setAnchor({});
        // A copy for the other thread would be made in the frame that reads the picture.
        const auto bytes = cache.find(kFile)->fileBytes();
        EXPECT_EQ(bytes.use_count(), 3) << "the file's bytes are the texture's, the decoder's and these alone";
        for (int frame = 0; frame < framesBetween; ++frame) driver.step(Director::shared().frameInterval());
        EXPECT_TRUE(driver.picture() == wanted) << framesBetween << " frames between the read and the draw";
        sprite->removeFromParent();
    }
}

}  // namespace
}  // namespace engine
