// Where a crash reporter would be told of the launch and of the player. None is attached.
#pragma once

#include <string_view>

class TestinCrashHelper {
public:
    static void initTestinAgent(std::string_view /*appKey*/, std::string_view /*channel*/) {}
    static void setUserInfo(std::string_view /*info*/) {}
};
