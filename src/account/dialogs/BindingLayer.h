// Binds a mobile number to the account: the number, an SMS code with a 60-s resend countdown, and for phone accounts
// a password. A binding ends the session, and the player logs in again.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "ui/base/Popup.h"
#include "ui/input/TextFiled.h"

class BindingLayer : public Popup, private Veziv::UI::TextFiledEvent {
public:
    static engine::Ref<BindingLayer> create() { return engine::make<BindingLayer>(); }

    BindingLayer();

    void onEventDone(Event id, const EventData& data) override;
    /// Sends the app to the background.
    void backKeyPressed() override;

    static constexpr std::size_t kMaxPhoneBytes = 11;
    static constexpr std::size_t kMaxCodeBytes = 6;
    static constexpr std::size_t kMaxPasswordBytes = 16;

private:
    enum class Field { None, Phone, Code, Password };
    /// The get-code button counts down from one less than this, through 0.
    static constexpr int kNoCountdown = 60;

    void bind(LayoutBindings& layout) override;
    void exited() override;
    void edit(Field field);
    void onTextEditFinish() override;
    void takePhone(const std::string& text);
    void getCode();
    void countDown();
    void bindPhone();
    void onClose();
    void onBound();
    void onClickblack() override {}

    Field m_field = Field::None;
    engine::Ref<engine::Label> m_phone;
    engine::Ref<engine::Label> m_code;
    engine::Ref<engine::Label> m_password;
    engine::Ref<engine::Button> m_getCode;
    int m_countdown = kNoCountdown;
};
