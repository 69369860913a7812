/*
 * Forwards analytics events to static-style calls on kMain, with the parameters flattened into one
 * argument list.
 */
#include "platform/analytics/CUmengMiddleward.h"

#include "common/device/JavaClasses.h"
#include "engine/core/Log.h"

void CUmengMiddleward::onEvent(std::string_view name) {
    Java::kMain.call("addUmengEvent", name);
}

void CUmengMiddleward::onEvent(std::string_view name, const Pairs& pairs) {
    constexpr std::size_t kMostPairs = 4;
    // An empty set is refused too; an event without parameters belongs to the other overload.
    if (pairs.empty() || pairs.size() > kMostPairs) {
        engine::log::error("umeng event params error!!!!!!!!!!!!!!!!");
        return;
    }
    // The name comes first, then key and value in turn: two pairs make five arguments.
    std::vector<engine::JavaValue> arguments{std::string(name)};
    for (const auto& [key, value] : pairs) {
        arguments.emplace_back(std::string(key));
        arguments.emplace_back(value);
    }
    Java::kMain.invoke("addUmengEvent", std::move(arguments));
}

void CUmengMiddleward::onGameLoginLoaded() {
    Java::kMain.call("onGameLoginLoaded");
}
