/*
 * Drives a single indicator that is moved onto the running scene whenever something has to wait.
 * show() puts it there, and entered() then builds a fresh spinner and starts the patience timer.
 * It leaves through hideMe(), called by hide() or by that timer, or together with its scene.
 */
#include "ui/dialogs/ProgressHUD.h"

#include "common/Routes.h"
#include "engine/scene/Director.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/Waitting.h"

namespace {

constexpr int kSpinnerTag = 101;
constexpr int kAboveDialogs = 900;
constexpr float kNoDelay = 0.001f;
constexpr float kLingerSeconds = 1;
/// Longer than the time-outs of a connection and of a web request, which tell the player more.
constexpr float kPatienceSeconds = 40;

ProgressHUD* g_instance = nullptr;  // Stays null until something is shown, since its pictures load late.

}  // namespace

ProgressHUD* ProgressHUD::sharedProgressHUD() {
    // The heap-allocated Ref is never deleted, so the indicator outlives each scene that it is
    // taken from.
    static auto* instance = new engine::Ref(engine::make<ProgressHUD>());
    return g_instance = *instance;
}

ProgressHUD::ProgressHUD() {
    loadLayout("waitprogress");
    enableTouches();
    setKeysEnabled(true);
}

void ProgressHUD::bind(LayoutBindings& layout) {
    layout.member("backSprite", m_panel);
    layout.member("infoLable", m_info);
}

void ProgressHUD::show(std::string_view text, std::function<void()> onGiveUp) {
    ProgressHUD* indicator = sharedProgressHUD();
    // Detaches the indicator from its present parent before it is added again. It also clears the
    // spinner that remains if a scene change, rather than hideMe(), took the indicator away.
    indicator->hideMe();
    indicator->m_info->setText(text);
    indicator->m_onGiveUp = std::move(onGiveUp);
    if (engine::runningScene()) engine::runningScene()->addChild(indicator, kAboveDialogs);
}

void ProgressHUD::hide(float delay) {
    if (!isShown()) return;
    // A delay of 0 hides at once, while a delay of 2 hides after 3 seconds.
    if (delay <= kNoDelay) return g_instance->hideMe();
    g_instance->timers().after("hide", delay + kLingerSeconds, [] { g_instance->hideMe(); });
}

bool ProgressHUD::isShown() {
    return g_instance && g_instance->isOnStage();
}

void ProgressHUD::setShowText(float delay, std::string_view text) {
    // The text is copied because the caller's view may be gone when the timer fires.
    if (isOnStage()) timers().after("text", delay, [this, text = std::string(text)] { m_info->setText(text); });
}

void ProgressHUD::entered() {
    Screen::entered();
    const auto spinner = Waitting::create();
    spinner->setScale(0.5f);
    spinner->setPosition({0.5f * m_panel->width(), 0.6f * m_panel->height()});
    m_panel->addChild(spinner, 0, kSpinnerTag);
    setVisible(true);
    SetTouchActive(false, false);
    timers().after("give up", kPatienceSeconds, [this] {
        // Moved out first, so that the callback runs at most once and may itself call show() with
        // a new one, which would replace m_onGiveUp.
        const auto onGiveUp = std::exchange(m_onGiveUp, {});
        hideMe();
        MyToast::sendeToast("请求超时，请稍后重试");
        if (onGiveUp) onGiveUp();
    });
}

void ProgressHUD::hideMe() {
    m_panel->removeChildByTag(kSpinnerTag);
    removeFromParent();
}

void ProgressHUD::backKeyPressed() {
    routes().platform.moveTaskToBack();
}
