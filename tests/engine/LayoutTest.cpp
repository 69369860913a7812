/*
 * Writes small XML layouts to the writable folder, reads them back by name and checks where their
 * members land, what their handlers do and which faults are logged. The fixture's open() does the
 * writing and reading and adds the root to the scene, so members can then be drawn and touched. A
 * layout that is included must be written before the one that includes it is opened.
 */
#include "engine/layout/Layout.h"

#include "engine/io/Files.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "support/LogWatch.h"
#include "support/Stage.h"

using namespace engine;

namespace {

class LayoutTest : public Stage {
protected:
    LayoutTest() {
        loadSheets();
        // The writable folder comes first, so that layouts written by a test are found by name.
        Files::setSearchPaths({Files::writableFolder(), ""});
    }

    static void write(std::string_view name, std::string_view xml) {
        Files::write(fmt::format("{}layouts/{}.xml", Files::writableFolder(), name), xml);
    }

    // Every call overwrites the same file, so the bindings belong to the text just passed.
    static LayoutBindings open(std::string_view xml) {
        write("sample", xml);
        LayoutBindings layout = Layout::read("sample");
        scene()->addChild(layout.root());
        return layout;
    }
};

TEST_F(LayoutTest, PlacesByTheParentsEdgesAndBindsAcrossIncludes) {
    setWidth(1400);
    write("corner", R"(<layout size="200 64"><button handler="ok" style="primary" text="好"/></layout>)");
    LayoutBindings layout = open(R"(<layout>
        <color name="bar" size="100%-100 40" at="50% 100%" anchor="0.5 1" color="#FF0000"/>
        <include layout="corner" at="100%-24 24" anchor="1 0"/>
        <sprite name="glow" picture="glow.png" at="100 100">
          <timeline><key time="1" move="0 52"/><key time="2" move="0 0"/></timeline>
        </sprite>
      </layout>)");
    int taps = 0;
    layout.handler("ok", [&] { ++taps; });

    // The included corner ends at 1400 - 24 = 1376 and is 200 by 64, so this is its centre.
    driver.touch({1276, 56});
    driver.step(2.5);

    EXPECT_EQ(taps, 1);
    EXPECT_EQ(layout.optionalMember("bar")->worldBox(), (Rect{50, 600, 1300, 40}));
    EXPECT_THAT(pixel(51, 601), looksLike(Color::rgb(0xFF0000)));
    // After 2.5 seconds the two-second timeline is half a second into its second round, halfway to
    // 52: 100 + 26.
    EXPECT_NEAR(layout.optionalMember("glow")->position().y, 126, 0.1);
}

TEST_F(LayoutTest, NamesEveryFaultAndStillGivesUsableMembers) {
    // Announced before the layout is opened, as reading it already logs some of them.
    for (const char* fault :
         {"style nonesuch", "no attribute colour", "bad value in at", "called widget", "member title is missing",
          "member text is of the wrong kind", "handler cancel is missing", "bound to handler ok",
          "layout absent is missing", "includes itself"}) {
        LogWatch::expectError(fault);
    }
    write("loop", R"(<layout><include layout="loop"/></layout>)");
    LayoutBindings layout = open(R"(<layout>
        <label name="text" style="nonesuch" colour="#FFFFFF" at="left 3"/>
        <widget/><button handler="ok"/><include layout="absent"/><include layout="loop"/>
      </layout>)");
    Ref<Label> title;
    Ref<Sprite> text;
    layout.member("title", title);
    layout.member("text", text);
    layout.handler("cancel", [] {});
    // Comes after the handlers are bound, since it reports those still without one, here "ok".
    layout.reportUnboundHandlers();

    // A missing member and one of the wrong kind both still yield an object.
    EXPECT_TRUE(title && text);
}

}  // namespace
