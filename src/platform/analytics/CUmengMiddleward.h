// Hands analytics events to the Java side.
#pragma once

#include <map>
#include <string>
#include <string_view>

class CUmengMiddleward {
public:
    using Pairs = std::map<std::string_view, std::string>;

    static void onEvent(std::string_view name);
    /// The Java side takes one to four pairs. They reach it in the order of their keys.
    static void onEvent(std::string_view name, const Pairs& pairs);
    static void onGameLoginLoaded();
};
