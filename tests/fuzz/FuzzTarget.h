// One way in which outside bytes reach the game.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct FuzzTarget {
    std::string_view name;
    std::function<std::vector<std::string>()> seeds;
    std::function<void(std::string_view input)> run;
};

std::vector<FuzzTarget> fuzzTargets();
/// Ends the game that the targets have started.
void endFuzzedGame();
