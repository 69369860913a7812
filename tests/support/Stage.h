// The fixture of tests that show nodes: an empty running scene on a surface without a display, and the driver.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "desktop/Window.h"
#include "desktop/driver/Driver.h"
#include "desktop/java/JavaStandIn.h"
#include "engine/scene/Director.h"
#include "support/RecordingAudio.h"
#include "support/Screens.h"

/// GL is started only by a test that looks at pixels, saves a screen or draws into a texture.
class Stage : public testing::Test {
protected:
    static constexpr float kHeight = 640;

    explicit Stage(float width = 1136);
    ~Stage() override;

    /// Starts again with an empty scene of that design width, `pixelsPerUnit` times as large on the surface.
    void setWidth(float width, float pixelsPerUnit = 1);
    /// Really destroys the graphics context, and makes a new one. Unless `showsAtOnce` is false, the frames after it
    /// are drawn, without time passing, until the stage's pictures are back on GL and a frame shows them again.
    void loseContext(bool showsAtOnce = true);
    /// Adds the frames of every sheet of the bundle. Their pictures are decoded only when drawn.
    static void loadSheets();

    static engine::Scene* scene() { return engine::runningScene(); }
    /// Makes a node and adds it to the scene.
    template <class T, class... Args>
    static T* show(Args&&... args) {
        return scene()->add<T>(std::forward<Args>(args)...);
    }

    /// Draws the frame and reads the pixel above and to the right of a point in design units.
    engine::Color pixel(float x, float y) const { return pixelOf(driver.picture(), x, y); }
    /// The same from a picture that driver.picture() gave.
    static engine::Color pixelOf(const engine::Image& picture, float x, float y);

    RecordingAudio audio;
    JavaStandIn java;
    Driver driver;

private:
    std::optional<Window> m_window;
};

/// Matches a colour whose red, green and blue each lie within `tolerance` of those wanted.
testing::Matcher<engine::Color> looksLike(engine::Color wanted, int tolerance = 3);

namespace engine {

void PrintTo(Color color, std::ostream* out);

}  // namespace engine
