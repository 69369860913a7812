// What the three windows of the message centre share: the frame with its tabs, and how one window gives way to
// another. The notices, the system messages and the mail each derive from it. The open tab is the disabled one, which
// also stands for the highlighted and plain captions that each tab would otherwise need.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/base/Popup.h"

class MessageCentre : public Popup {
public:
    enum class Tab { Notices, SystemMessages, Mail };

    /// From a button outside the centre, with the opening animation; null for a tab, which comes without one.
    static void present(engine::Ref<MessageCentre> window, engine::Node* parent);

protected:
    explicit MessageCentre(Tab own) : Popup(Stacking::Dialog), m_own(own) {}

    /// Binds the frame, the tab that is this window's and bg; the other tabs call these.
    void bindCentre(LayoutBindings& layout, std::function<void()> toNotices, std::function<void()> toSystemMessages,
                    std::function<void()> toMail);
    /// After the layout: disables the own tab, and shrinks bg as a whole where the window is too narrow for it.
    void setUpCentre();
    /// For a tab: the next window has been opened, so this one goes at once.
    void giveWay() { removeFromParent(); }

    engine::Ref<engine::Node> m_bg;

private:
    Tab m_own;
    engine::Ref<engine::Button> m_tabs[3];
};
