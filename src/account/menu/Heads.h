// Puts a player's head into a sprite, at the size that the main menu shows heads in.
#pragma once

#include <string_view>

#include "engine/nodes/Sprite.h"

struct stVornUserBaseData;

void showPackagedHead(engine::Sprite& sprite, std::string_view headId);
/// The sprite keeps what it shows until the picture has been downloaded.
void showPlatformHead(engine::Sprite& sprite, const stVornUserBaseData& user);
