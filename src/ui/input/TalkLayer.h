// A one-line input bar that opens the keyboard, rides on top of it, and slides away when it closes.
#pragma once

#include "engine/core/Notifications.h"
#include "ui/base/Screen.h"
#include "ui/input/MyEditBox.h"

class TalkLayer : public View {
public:
    using Confirmed = std::function<void(MyEditBox&)>;

    /// `onConfirmed` comes with Enter; `onClosed` once the bar has gone, confirmed or not.
    static engine::Ref<TalkLayer> create(Confirmed onConfirmed, std::function<void()> onClosed = {}) {
        return engine::make<TalkLayer>(std::move(onConfirmed), std::move(onClosed));
    }

    TalkLayer(Confirmed onConfirmed, std::function<void()> onClosed);

    void setString(std::string_view text);
    const std::string& getString() const { return m_editBox->getText(); }
    /// Confirms a text that was typed elsewhere, unless it is empty.
    bool confirm(std::string_view text);
    void disappear(float seconds);

    void backKeyPressed() override;

    /// Typing stops once the text is longer than this.
    std::size_t m_nMaxChars = 200;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void onDetermine();
    void updateToShow();
    void removeSelf();

    engine::Ref<engine::Node> m_bar;
    engine::Ref<engine::Node> m_window;
    engine::Ref<MyEditBox> m_editBox = engine::make<MyEditBox>();
    Confirmed m_onConfirmed;
    std::function<void()> m_onClosed;
    engine::Notifications::Subscription m_keyboardShown;
    bool m_leaving = false;
};
