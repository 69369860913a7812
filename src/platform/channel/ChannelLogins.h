// The channel's half of the login, up to the web request whose answer names the login server.
#pragma once

#include <string_view>

#include "state/player/LoginStore.h"

class ChannelManager;

class ChannelLogins {
public:
    explicit ChannelLogins(const ChannelManager& channel) : m_channel(channel) {}

    /// Starts the login that fits the channel. A phone account's form names what it asks of the login script; every
    /// other login asks for none of that, whatever a form asked before it. The binding panel says that it asks, so that
    /// the script's refusal goes to it and to no login.
    void login(PhoneOperation operation = PhoneOperation::None, bool forBinding = false);
    /// The phone account's login, behind the wait indicator.
    void baseLogin();
    /// The phone account's login that a channel's own sign-in leads to: it asks for nothing that a form asked before,
    /// and its refusal is a login's, whatever panel asked the script last.
    void vornLogin();
    void platformLogin();

    // The web logins
    void onRequestSendHttpLoginCmdKw();
    void onRequestSendHttpLoginCmd();
    void onRequestSendHttpLoginPlatformChecSession();
    void onRequestSendHttpLoginPlatformLogin(std::string_view uid);

private:
    const ChannelManager& m_channel;
};
