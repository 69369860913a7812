/*
 * Sets up the shared Director with an empty scene and a window without a display, and reads back
 * what was drawn. The constructor and later changes of size both go through setWidth(), which
 * makes the window the first time and replaces it through loseContext() after that.
 */
#include "support/Stage.h"

#include "engine/core/BackgroundWork.h"
#include "engine/render/FrameCache.h"
#include "support/TestWorld.h"

using namespace engine;

Stage::Stage(float width) {
    setWidth(width);
}

// This body runs before the members are destroyed, so the director ends while the window still
// exists.
Stage::~Stage() {
    Director::shared().end();
}

void Stage::setWidth(float width, float pixelsPerUnit) {
    Director& director = Director::shared();
    director.setDesignSize({width, kHeight});
    director.setSurfaceSize(director.designSize() * pixelsPerUnit);
    // Both branches read the surface size, so it must be set above.
    m_window ? loseContext() : void(m_window.emplace(director.surfaceSize(), true));
    director.replaceScene(make<Scene>());
    director.update(0);
}

void Stage::loseContext(bool showsAtOnce) {
    m_window.emplace(Director::shared().surfaceSize(), true);
    Director& director = Director::shared();
    director.reloadAfterContextLoss();
    // The limit of 100 frames keeps a resend that never completes from hanging the test.
    for (int frame = 0; showsAtOnce && director.isResending() && frame < 100; ++frame) {
        director.draw();
        BackgroundWork::waitForAll(std::chrono::seconds(10));
        director.update(0);
    }
}

void Stage::loadSheets() {
    const std::filesystem::path bundle = TestWorld::buildFolder() + "/bundle";
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(bundle)) {
        // Frames are registered by path within the bundle: bundle/a/b.plist becomes a/b.plist.
        if (file.extension() == ".plist") FrameCache::shared().addFrames(file.lexically_relative(bundle).string());
    }
}

Color Stage::pixelOf(const Image& picture, float x, float y) {
    const int column = x * picture.width() / windowSize().width;
    const int rowFromBottom = y * picture.height() / windowSize().height;
    // Conversion to int cuts towards zero, so -0.5 could become column 0; the signs of x and y are
    // therefore checked themselves.
    if (x < 0 || y < 0 || column >= picture.width() || rowFromBottom >= picture.height()) {
        throw Driver::Error(fmt::format("{} {} lies off the screen", x, y));
    }
    // Design units count up from the bottom, picture rows down from the top: in 640 rows, row 0
    // from the bottom is row 639.
    return picture.at(column, picture.height() - 1 - rowFromBottom);
}

namespace {

MATCHER_P2(IsColorNear, wanted, tolerance, "looks like " + testing::PrintToString(wanted)) {
    // The channel that differs most decides; alpha is not compared.
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= tolerance;
}

}  // namespace

testing::Matcher<Color> looksLike(Color wanted, int tolerance) {
    return IsColorNear(wanted, tolerance);
}

// GoogleTest finds this by the namespace of Color and uses it in failure messages.
void engine::PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}
