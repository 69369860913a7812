/*
 * Keeps only weak pointers to the callbacks, listed by name, so a subscriber ends its subscription
 * by dropping it. Expired entries are cleared when their name is next subscribed to.
 */
#include "engine/core/Notifications.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

using Subscribers = std::vector<Notifications::Subscription::weak_type>;

Subscribers& subscribersOf(std::string_view name) {
    static auto* byName = new std::map<std::string, Subscribers>;
    return (*byName)[std::string(name)];
}

}  // namespace

Notifications::Subscription Notifications::subscribe(std::string_view name, std::function<void()> callback) {
    Subscribers& subscribers = subscribersOf(name);
    std::erase_if(subscribers, [](const auto& subscriber) { return subscriber.expired(); });
    auto subscription = std::make_shared<const std::function<void()>>(std::move(callback));
    subscribers.push_back(subscription);
    return subscription;
}

void Notifications::post(std::string_view name) {
    // Loops over a copy, so that a callback may subscribe to the same name; the lock keeps each
    // callback alive while it runs.
    for (const auto& subscriber : Subscribers(subscribersOf(name))) {
        if (const auto callback = subscriber.lock()) (*callback)();
    }
}

}  // namespace engine
