/*
 * Until install() sets another, shared() hands out a base Audio, whose calls do nothing.
 */
#include "engine/host/Audio.h"

namespace engine {
namespace {

Audio* g_installed = nullptr;

}  // namespace

Audio& Audio::shared() {
    static auto* silent = new Audio;
    return g_installed ? *g_installed : *silent;
}

void Audio::install(Audio* audio) {
    g_installed = audio;
}

}  // namespace engine
