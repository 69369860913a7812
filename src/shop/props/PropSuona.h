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
};
