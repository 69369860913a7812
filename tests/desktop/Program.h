// Starts the desktop program as a process of its own and talks to its driver.
#pragma once

#include <gtest/gtest.h>

#include "common/SceneManager.h"
#include "common/config/Settings.h"
#include "engine/io/Files.h"
#include "engine/io/JsonValue.h"
#include "standin/world/World.h"
#include "support/ChildProcess.h"
#include "support/LogSecrets.h"
#include "support/TestWorld.h"

namespace program {

/// The program with its stand-in servers. Its log is searched at the end, as every journey's is.
class Game : public ChildProcess {
public:
    using ChildProcess::ChildProcess;
    ~Game() {
        // A fresh world has the rooms and passwords of the program's own.
        const standin::World world(0);
        std::vector<std::string> passwords = LogSecrets::roomPasswords(world.rooms);
        passwords.push_back(Settings::shared()->fallbackRoomPassword);
        LogSecrets::expectNoneIn(errors(), joined(LogSecrets::standInTokens(), LogSecrets::settingsSecrets()),
                                 passwords);
    }

private:
    static std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }
};

inline Game start(std::vector<std::string> arguments) {
    setenv("XDG_DATA_HOME", engine::Files::writableFolder().c_str(), true);
    arguments.insert(arguments.begin(), TestWorld::buildFolder() + "/veziv");
    return Game(std::move(arguments));
}

inline engine::JsonValue ask(ChildProcess& game, std::string_view command) {
    game.writeLine(command);
    const std::string line = game.readLine();
    const auto answer = engine::JsonValue::parseObject(line);
    EXPECT_TRUE(answer) << command << " gave: " << line << "\n" << game.errors();
    return answer.value_or(engine::JsonValue());
}

/// The first visible node whose field has that text; a null value when there is none.
inline engine::JsonValue findNode(ChildProcess& game, std::string_view field, std::string_view text) {
    for (const engine::JsonValue& node : ask(game, "tree")["nodes"].items()) {
        if (node[field].text() == text) return node;
    }
    return {};
}

inline SceneType scene(ChildProcess& game) {
    return static_cast<SceneType>(ask(game, "tree")["scene"].integer());
}

}  // namespace program
