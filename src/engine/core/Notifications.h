// The notification centre: named announcements of the engine itself.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

/// Posted once the graphics context has been rebuilt after a loss.
inline constexpr std::string_view kComeToForeground = "event_come_to_foreground";

class Notifications {
public:
    /// The callback is called for as long as its subscription is kept.
    using Subscription = std::shared_ptr<const std::function<void()>>;

    [[nodiscard]] static Subscription subscribe(std::string_view name, std::function<void()> callback);
    static void post(std::string_view name);
};

}  // namespace engine
