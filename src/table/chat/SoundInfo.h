// One voice message: where its file lies on the device, how long it is and the name the voice server keeps it under.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

struct SOUNDINFO : engine::Object {
    static constexpr std::uint8_t kMp3 = 1;
    static constexpr std::uint8_t kAac = 2;

    std::string strFileName;  ///< Empty until the whole file is on the device.
    float fDuration = 0;      ///< Whole seconds.
    std::string strSoundName;
    std::uint8_t nFormat = kAac;
};
