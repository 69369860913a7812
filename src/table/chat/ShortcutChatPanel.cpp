/*
 * Makes a button for each phrase of the player's sex and passes the number of a tapped one to the
 * owner. One static lock spans all buttons, so quick taps on different phrases send only the
 * first.
 */
#include "table/chat/ShortcutChatPanel.h"

#include "platform/vorn/CVornGenerate.h"

namespace {

constexpr float kLockSeconds = 0.1f;
/// The phrases are short: a page of this width or more takes them in two columns.
constexpr float kTwoColumnsFrom = 880;

}  // namespace

ShortcutChatItem::ShortcutChatItem(const ShortcutChatItemInfo& info, int number, float width,
                                   std::function<void(int number)> send)
    : m_send(std::move(send)), m_number(number) {
    loadLayout("short_cut_button");
    ChatPage::fitRow(*this, *m_button, width);
    m_label->setText(info.string);
    m_button->setName(fmt::format("phrase{}", number));
}

void ShortcutChatItem::bind(LayoutBindings& layout) {
    layout.member("shortCutButton", m_button);
    layout.member("shortCutLabel", m_label);
    layout.handler("onShortCut", [this] { onShortCut(); });
}

void ShortcutChatItem::onShortCut() {
    if (BHASSEND) return;
    BHASSEND = true;
    // The timer belongs to this item; if the item goes first, the lock can stay set, which is why
    // the panel clears it.
    timers().after("setHasSend", kLockSeconds, [] { BHASSEND = false; });
    m_send(m_number);
}

ShortcutChatPanel::ShortcutChatPanel(engine::Size size, std::function<void(int number)> send) : ChatPage(size) {
    ShortcutChatItem::BHASSEND = false;  // A lock left by the items of an earlier table.
    const int sex = CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->sex;
    const int columns = size.width >= kTwoColumnsFrom ? 2 : 1;
    // Rounded down so that both columns fit: a width of 885 gives 442 each.
    const float width = std::floor(size.width / static_cast<float>(columns));
    int number = 0;
    for (const ShortcutChatItemInfo& info : CSoundConfig::sharedSoundConfig()->GetShortcutChatItemSound(sex)) {
        // Numbers start at 1 and follow the order of the configuration.
        m_list->addNode(engine::make<ShortcutChatItem>(info, ++number, width, send));
    }
    relayout(false, columns);
}
