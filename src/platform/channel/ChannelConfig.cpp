#include "platform/channel/ChannelConfig.h"

#include "engine/io/XmlElement.h"

ChannelConfig ChannelConfig::parse(std::string_view xml) {
    constexpr std::pair<std::string_view, bool ChannelConfig::*> kSwitches[] = {
        {"addFriend", &ChannelConfig::addFriend},
        {"share", &ChannelConfig::share},
        {"vorn", &ChannelConfig::vorn},
        {"msgPay", &ChannelConfig::msgPay},
        {"vornVip", &ChannelConfig::vornVip},
        {"splash", &ChannelConfig::splash},
        {"guide", &ChannelConfig::guide},
        {"moveMeinv", &ChannelConfig::moveMeinv},
        {"removeTamrel", &ChannelConfig::removeTamrel},
    };
    ChannelConfig config;
    const auto root = engine::XmlElement::parse(xml, "Root");
    for (const auto& [name, member] : kSwitches) {
        const engine::XmlElement element = root.child(name);
        if (!element.has("value")) continue;
        const std::string value = element.text("value");
        config.*member = !value.empty() && value != "0" && value != "false";
    }
    return config;
}
