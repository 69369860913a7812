#include "ui/input/TextFiled.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace Veziv::UI {
namespace {

constexpr std::string_view kLazyHide = "lazyHide";
constexpr float kLazyHideSeconds = 0.05f;

}  // namespace

TextFiledEvent::~TextFiledEvent() {
    TextFiledEvent*& current = TextFiled::getIntance()->m_pCurrentEvent;
    if (current == this) current = nullptr;
}

TextFiled* TextFiled::getIntance() {
    static auto* instance = new TextFiled;
    return instance;
}

void TextFiled::show(bool password) {
    hide();
    if (!engine::runningScene()) return;
    engine::log::debug("Prop_TuHaoKa TextFiled::show ");
    s_pTextField = engine::runningScene()->add<engine::TextField>();
    s_pTextField->setVisible(false);
    s_pTextField->setMask(password ? "*" : "");
    s_pTextField->onFinished = [this](bool) { onTextEditFinish(); };
    s_pTextField->openKeyboard();
}

void TextFiled::hide() {
    m_timers.cancel(kLazyHide);
    const engine::Ref<engine::TextField> field = std::exchange(s_pTextField, nullptr);
    if (!field) return;
    engine::log::debug("Prop_TuHaoKa TextFiled::hide");
    field->onFinished = nullptr;
    field->removeFromParent();
}

void TextFiled::setText(std::string_view text) {
    if (s_pTextField) s_pTextField->setValue(text);
}

void TextFiled::onTextEditFinish() {
    // Started first, so that a listener that shows the next field calls it off.
    m_timers.after(kLazyHide, kLazyHideSeconds, [this] { hide(); });
    if (m_pCurrentEvent) m_pCurrentEvent->onTextEditFinish();
}

}  // namespace Veziv::UI
