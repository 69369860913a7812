// The desktop program as a process of its own.

#include <gmock/gmock.h>

#include "Program.h"
#include "engine/render/Image.h"

namespace {

using namespace program;
using engine::Files;
using testing::HasSubstr;

TEST(Program, BadOptionsGiveOneLineThatNamesThemAndStatusTwo) {
    const std::string damaged = Files::writableFolder() + "damaged.json";
    // The text breaks off after the colon, so the file exists but cannot be parsed.
    Files::write(damaged, "{\"channel\": ");
    const std::vector<std::string> cases[] = {
        {"--colour"},
        {"--size"},
        {"--size", "1136"},
        {"--size", "0x640"},
        {"--seed", "-1"},
        {"--web", "ftp:"},
        {"--size", "9999x640"},
        {"--settings", "/no/such.json"},
        {"--settings", damaged},
    };
    for (const auto& arguments : cases) {
        Game game = start(arguments);
        // The last argument is the one at fault in each case, so it must turn up in the error. The
        // settings rows show that a file that is missing and one that is damaged end the same way
        // as a bad option.
        EXPECT_EQ(game.wait(), 2) << arguments.back();
        EXPECT_THAT(game.errors(), HasSubstr(arguments.back()));
        EXPECT_EQ(std::ranges::count(game.errors(), '\n'), 1) << game.errors();
        // Standard output stays empty, so a caller reading answers is not given the error there.
        EXPECT_EQ(game.readLine(), "");
    }
}

TEST(Program, HelpListsEveryOption) {
    Game game = start({"--help"});
    EXPECT_EQ(game.wait(), 0);
    std::string help;
    // Reading past the end just gives empty lines, so 30 is an upper limit and not the exact
    // length of the help.
    for (int line = 0; line < 30; ++line) help += game.readLine();
    for (const char* option :
         {"--size", "--data-dir", "--settings", "--web", "--seed", "--headless", "--drive", "--new-player"}) {
        EXPECT_THAT(help, HasSubstr(option));
    }
}

TEST(Program, AChangedMusicVolumeIsStillThereAfterARestart) {
    // The slider's thumb shows the volume.
    const auto thumbAfter = [](std::string_view change) {
        // Each call is a whole run of the program, and the runs share one data folder, so only
        // what was saved can pass from one to the next.
        Game game = start({"--headless", "--drive"});
        // The announcement board opens after the login, and the daily sign-in once it has closed.
        const std::string_view commands[] = {
            "step 7", "tap _SeverLoginNone", "step 2", "tap onClose", "step 1", "tap HideLayer",
            "step 1", "tap onSetting",       "step 1", change};
        for (const auto command : commands) EXPECT_TRUE(ask(game, command)["ok"].boolean()) << command;
        const auto thumb = findNode(game, "picture", "slider_thumb.png");
        // No quit is sent; the run ends with its input, and the volume must be saved in that case
        // too.
        EXPECT_EQ(game.wait(), 0) << game.errors();
        return thumb["x"].integer();
    };
    // The order matters: the first run shows the starting volume, the second raises it, and the
    // third changes nothing and must find the raised one. Step 0 serves as a command without
    // effect.
    const auto untouched = thumbAfter("step 0");
    const auto loudest = thumbAfter("tap MaxSound");
    EXPECT_GT(loudest, untouched);
    EXPECT_EQ(thumbAfter("step 0"), loudest);
}

TEST(Program, IsDrivenThroughItsStandardStreams) {
    Game game = start({"--headless", "--drive", "--size", "1440x960", "--seed", "7"});
    EXPECT_TRUE(ask(game, "step 7")["ok"].boolean());
    EXPECT_EQ(scene(game), SceneType::Login);
    // A failed command is answered with an error that names the node, and the program goes on
    // taking commands.
    EXPECT_THAT(ask(game, "tap nothing")["error"].text(), HasSubstr("nothing"));
    EXPECT_TRUE(ask(game, "tap _SeverLoginNone")["ok"].boolean());
    ask(game, "step 2");
    EXPECT_EQ(scene(game), SceneType::MainMenu);

    // The space in the name checks that the command takes the rest of the line as one path.
    const std::string shot = Files::writableFolder() + "a shot.png";
    EXPECT_TRUE(ask(game, "shot " + shot)["ok"].boolean());
    // The picture has the size given by the option. A file that could not be read counts as empty
    // and fails the comparison.
    EXPECT_EQ(engine::Image::measure(Files::read(shot).value_or("")), (engine::Size{1440, 960}));

    EXPECT_TRUE(ask(game, "quit")["ok"].boolean());
    // Quit is answered first, and then the output ends, which reads as an empty line.
    EXPECT_EQ(game.readLine(), "");
    EXPECT_EQ(game.wait(), 0) << game.errors();
    // Without a data folder option the program makes its own below the user's data folder, which
    // start() has pointed at the test's writable one.
    EXPECT_TRUE(std::filesystem::is_directory(Files::writableFolder() + "veziv"));
}

TEST(Program, ANewPlayerIsOfferedTheTutorialAndCanStartIt) {
    Game game = start({"--headless", "--drive", "--new-player", "--seed", "7"});
    ask(game, "step 7");
    ask(game, "tap _SeverLoginNone");
    // At most two screens are closed, and none once the offer's button is found, since another
    // back could close the offer itself. If the offer never comes, the tap below fails and the log
    // is shown.
    ask(game, "step 3");
    // The announcement of the day may lie over the offer.
    for (int closed = 0; closed < 2 && findNode(game, "handler", "rightBtn").isNull(); ++closed) {
        ask(game, "key back");
        ask(game, "step 1");
    }
    EXPECT_TRUE(ask(game, "tap rightBtn")["ok"].boolean()) << game.errors();
    ask(game, "step 1");
    EXPECT_EQ(scene(game), SceneType::Table);
    EXPECT_FALSE(findNode(game, "name", "m_labelDesc").isNull());
    ask(game, "quit");
    EXPECT_EQ(game.wait(), 0) << game.errors();
}

TEST(Program, EndsWhenTheGameEndsTheApplication) {
    Game game = start({"--headless", "--drive"});
    // The second of the rankings' notices, which only the first opens, ends the application with its confirm button.
    for (const char* command :
         {"step 7", "tap _SeverLoginNone", "step 2", "open rankNotice", "step 1", "tap Cancel", "step 1", "tap Sure"}) {
        EXPECT_TRUE(ask(game, command)["ok"].boolean()) << command;
    }
    // The line is written without ask(), which would expect a JSON answer. Here the program ends
    // during the step and gives none.
    game.writeLine("step 1");
    EXPECT_EQ(game.readLine(), "") << "no empty window is left to drive";
    EXPECT_EQ(game.wait(), 0) << game.errors();
}

TEST(Program, EndsWithItsInputAndKeepsToItsDataFolder) {
    Game game = start({"--headless", "--drive", "--data-dir", Files::writableFolder() + "elsewhere"});
    // Nothing was written to the program, so the end of its input alone has to finish it with
    // status 0.
    EXPECT_EQ(game.wait(), 0) << game.errors();
    EXPECT_TRUE(std::filesystem::is_directory(Files::writableFolder() + "elsewhere"));
    // The default folder must not appear beside the chosen one.
    EXPECT_FALSE(std::filesystem::exists(Files::writableFolder() + "veziv"));
}

}  // namespace
