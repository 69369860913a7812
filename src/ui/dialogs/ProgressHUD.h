// The one wait indicator: a spinner and a text over the running scene. Nothing beneath it can be touched.
// When what it waits for never comes, it gives up with a toast.
#pragma once

#include "engine/nodes/Label.h"
#include "ui/base/Screen.h"

class ProgressHUD : public Screen {
public:
    static ProgressHUD* sharedProgressHUD();

    /// `onGiveUp` runs if what it waits for has not come in time.
    static void show(std::string_view text = "", std::function<void()> onGiveUp = {});
    /// At once, or else one second after `delay`.
    static void hide(float delay = 0);
    /// False also when a scene change has taken it away.
    static bool isShown();

    ProgressHUD();

    /// Changes the text after `delay` seconds, if the indicator still shows.
    void setShowText(float delay, std::string_view text);

    bool touchBegan(const engine::Touch&) override { return true; }
    void backKeyPressed() override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void hideMe();

    engine::Ref<engine::Node> m_panel;
    engine::Ref<engine::Label> m_info;
    std::function<void()> m_onGiveUp;
};
