// The voice of one speaker at the table. A new quick phrase cuts the previous one short.
#pragma once

#include <string>

#include "engine/host/Audio.h"
#include "proto/TableExtras.h"

using ChatLine = Proto::ListView<Proto::stChat>;

class ChatVoice {
public:
    /// Speaks the line if it is a quick phrase, and returns the text to show.
    std::string say(const ChatLine& line, int sex);

private:
    engine::Audio::EffectId m_soundId = 0;
};
