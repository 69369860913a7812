/*
 * Holds the host's one-time opener and counts the contexts lost.
 */
#include "engine/render/GlContext.h"

#include <utility>

namespace engine {
namespace {

std::function<void()> g_open;
int g_generation = 1;

}  // namespace

void GlContext::openOnDemand(std::function<void()> open) {
    g_open = std::move(open);
}

void GlContext::require() {
    // Emptied before the call, so a require() made while opening does nothing.
    if (g_open) std::exchange(g_open, nullptr)();
}

void GlContext::markLost() {
    ++g_generation;
}

int GlContext::generation() {
    return g_generation;
}

}  // namespace engine
