// The two windows of the phone-number account on the login scene: one to log in, one to register or reset the password.
#pragma once

#include <array>

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "ui/base/QxLayoutReader.h"
#include "ui/input/TextFiled.h"

/// What is typed goes into the texts of platform/channel/LoginInput.h, which both windows show.
class PhoneLoginForm : public Veziv::UI::TextFiledEvent {
public:
    PhoneLoginForm();

    void bind(LayoutBindings& layout);
    void onTextEditFinish() override;

private:
    enum class Field { Phone, Password, Code };
    /// The get-code button counts down from one less than this, through 0.
    static constexpr int kNoCountdown = 60;

    void edit(Field field);
    void takePhone(const std::string& text);
    void takePassword(const std::string& text);
    void takeCode(const std::string& text);
    void showRegisterWindow(bool registering);
    void requestCode();
    void countDown();

    engine::Ref<engine::Node> m_loginWindow;
    engine::Ref<engine::Node> m_registerWindow;
    std::array<engine::Ref<engine::Label>, 2> m_phones;
    std::array<engine::Ref<engine::Label>, 2> m_passwords;
    engine::Ref<engine::Label> m_code;
    engine::Ref<engine::Label> m_registerTitle;
    engine::Ref<engine::Label> m_passwordCaption;
    engine::Ref<engine::Button> m_confirm;
    engine::Ref<engine::Button> m_getCode;
    Field m_field = Field::Phone;
    int m_countdown = kNoCountdown;
    bool m_registering = false;
};
