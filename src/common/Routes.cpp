/*
 * Holds the single route table, created on first use and never destroyed.
 */
#include "common/Routes.h"

#include "engine/core/Log.h"

Routes& routes() {
    static auto* instance = new Routes;
    return *instance;
}

void logUnfilledRoute(std::string_view name) {
    engine::log::info("route {} is not filled", name);
}
