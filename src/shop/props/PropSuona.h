// The horn: one line that the player types and the login server says to everybody. A line may follow another only
// after 15 seconds.
#pragma once

#include "engine/nodes/Label.h"
#include "ui/base/Popup.h"
#include "ui/input/TextFiled.h"

class PropSuona : public Popup, public Veziv::UI::TextFiledEvent {
public:
    /// Or a toast with the seconds left until the next line may go.
    static void show(engine::Node* parent);

    PropSuona();

    void onTextEditFinish() override { sendText(); }

    /// A single touch that ends beyond the middle of the window closes the dialog, wherever its frame lies; two at
    /// once do nothing.
    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

    /// Wall-clock seconds of the last line sent; 0 before the first.
    static std::int64_t LASTSENDTIME;

private:
    void bind(LayoutBindings& layout) override;
    void onText();
    void sendText();
    void onSend();

    engine::Ref<engine::Label> m_propNum;
    engine::Ref<engine::Label> m_text;
    engine::Ref<engine::Node> m_hint;
    int m_fingers = 0;
    bool m_severalFingers = false;
};
