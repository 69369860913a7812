/*
 * Fills a list of chat lines from an XML file when the singleton is first asked for, then hands
 * out copies of them with the player's name put in.
 */
#include "state/config/CDealerChatMessage.h"

#include "common/text/StringTool.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/XmlElement.h"

namespace {
constexpr std::string_view kFile = "Text/delearchat.xml";
constexpr std::string_view kNamePlaceholder = "GetUserName()";
}  // namespace

CDealerChatMessage* CDealerChatMessage::shareDealerChatMessageManager() {
    static auto* instance = new CDealerChatMessage;
    return instance;
}

void CDealerChatMessage::LoadDealerChatMessageFile() {
    m_lines.clear();
    const auto root = engine::XmlElement::load(kFile, "ChatMessage");
    if (!root) engine::log::error("can not read xml file: {}", kFile);
    for (const auto& item : root.children("Item")) m_lines.push_back({item.text("message"), item.text("sound")});
}

stDealerChatInfo CDealerChatMessage::getRandDealerChatMessage(std::string_view name) const {
    if (m_lines.empty()) return {};
    // The clock picks the line, so calls within one second agree: with 3 lines, second 100 gives
    // index 1. Working on a copy keeps the placeholder in m_lines for the next name.
    stDealerChatInfo line = m_lines[engine::Clock::unixSeconds() % m_lines.size()];
    Utilities::string_replace(line.message, kNamePlaceholder, name);
    return line;
}
