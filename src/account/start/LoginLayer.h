// An earlier login screen: a login button, an account window with a download link, and buttons for five servers.
// The scene manager builds the newer login scene instead; the row of the server tables it chooses stays in use.
#pragma once

#include <array>

#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"
#include "ui/input/TextFiled.h"

class LoginLayer : public Screen, private Veziv::UI::TextFiledEvent {
public:
    /// Would make the login send the typed account; nothing sets it.
    static inline bool s_useAccount = false;

    LoginLayer();
    ~LoginLayer() override;

    void setServerBtnActive(int index);
    void onEventDone(Event id, const EventData& data) override;
    void backKeyPressed() override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    enum class Field { Account = 1, Password = 2 };

    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;
    void edit(Field field);
    void onTextEditFinish() override;
    void onWindowLogin();
    void onHttpLoginSucceeded(const struct HttpLoginRecord& login);
    void showFailure(std::string_view message, bool connection);

    Field m_field = Field::Account;
    std::array<engine::Ref<engine::Button>, 5> m_servers;
    engine::Ref<engine::Button> m_setName;
    engine::Ref<engine::Button> m_login;
    engine::Ref<engine::Label> m_appVersion;
    engine::Ref<engine::Node> m_window;
    engine::Ref<engine::Label> m_account;
    engine::Ref<engine::Label> m_password;
    engine::Ref<engine::Label> m_download;
};

/// What the account window has been given.
inline std::string g_inputAccount;
inline std::string g_inputPwd;
