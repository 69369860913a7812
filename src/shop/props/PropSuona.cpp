/*
 * Lets the player type a line into the shared text field, shows it shortened in the dialog and
 * sends it as a use of the horn. onText makes this dialog the field's listener, the finished edit
 * comes back through sendText, and onSend passes the shown text on. LASTSENDTIME is static, so the
 * spacing that show checks outlasts the single dialog.
 */
#include "shop/props/PropSuona.h"

#include "common/text/Encoding.h"
#include "common/text/TalkKeyWordFilter.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "state/props/PropManager.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

std::int64_t PropSuona::LASTSENDTIME = 0;

namespace {

constexpr std::int64_t kSpacing = 15;  // Seconds between two lines.
constexpr std::size_t kShownCharacters = 50;
/// The middle of the window, where a touch leaves the dialog open: from this share of each side to its mirror.
constexpr float kMiddleFrom = 0.2f;
constexpr float kMiddleTo = 0.8f;

bool inMiddle(Point point) {
    const Size window = windowSize();
    return point.x >= window.width * kMiddleFrom && point.x <= window.width * kMiddleTo &&
           point.y >= window.height * kMiddleFrom && point.y <= window.height * kMiddleTo;
}

}  // namespace

void PropSuona::show(Node* parent) {
    const std::int64_t now = Clock::unixSeconds();
    // A clock put back before the last line counts as long ago.
    if (static_cast<std::uint64_t>(now - LASTSENDTIME) >= kSpacing) return make<PropSuona>()->open(parent);
    // With the last line at 100 and the clock at 105, 10 seconds remain. The time passed lies
    // between 0 and 14 here, so the toast names 1 to 15.
    MyToast::sendeToast(fmt::format("发送间隔过短,请等待{}秒！", LASTSENDTIME - now + kSpacing));
}

PropSuona::PropSuona() {
    loadLayout("LabaChat");
    m_propNum->setText(fmt::format("拥有 X {}", PropManager::getIntance()->get(PropId::kHorn).count));
    setKeysEnabled(true);
}

void PropSuona::bind(LayoutBindings& layout) {
    bindFrame(layout, "container", "_colorLayer");
    layout.member("propNum", m_propNum);
    layout.member("textLabel", m_text);
    layout.member("hint", m_hint);
    layout.handler("onText", [this] { onText(); });
    layout.handler("onSend", [this] { onSend(); });
}

void PropSuona::onText() {
    auto* field = Veziv::UI::TextFiled::getIntance();
    field->m_pCurrentEvent = this;
    field->show();
}

// Sends nothing yet: the typed text only replaces the label, cut to 50 characters.
void PropSuona::sendText() {
    const std::string typed = Veziv::UI::TextFiled::getIntance()->getText();
    m_text->setText(Utilities::subUTF8(typed, 0, kShownCharacters));
    m_hint->setVisible(m_text->text().empty());
}

void PropSuona::onSend() {
    // Keeps a second tap during the closing from using another horn.
    if (isClosing()) return;
    if (m_text->text().empty()) return MyToast::sendeToast("发送的内容不能为空！");
    Proto::stUsePropC request;
    request.propID = PropId::kHorn;
    request.address.fill(TalkKeyWordFilter::getIntance()->filter(m_text->text()));
    close();
    SendLoginServerData(request);
    LASTSENDTIME = Clock::unixSeconds();
}

bool PropSuona::touchBegan(const Touch&) {
    if (++m_fingers > 1) m_severalFingers = true;
    return true;
}

void PropSuona::touchEnded(const Touch& touch) {
    // Read before touchCancelled, which clears the mark once the last finger is up. With two
    // fingers the mark stays through both lifts, so neither closes the dialog.
    const bool alone = !m_severalFingers;
    touchCancelled(touch);
    if (alone && !isClosing() && !inMiddle(touch.location)) close();
}

void PropSuona::touchCancelled(const Touch&) {
    if (m_fingers > 0) --m_fingers;
    if (m_fingers == 0) m_severalFingers = false;
}
