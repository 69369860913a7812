// Everything that depends on the build's distribution channel: its switches and avatars, its login class on the Java
// side and its web scripts for heads and ranks. It holds the logins, the payment orders and the guests' profiles, and
// offers their operations as its own. The answers to its requests are decoded by the session.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/channel/ChannelConfig.h"
#include "platform/channel/ChannelGuests.h"
#include "platform/channel/ChannelLogins.h"
#include "platform/channel/ChannelOrders.h"
#include "platform/channel/ChannelType.h"

struct stVornUserBaseData;

struct stChannelAvatar {
    int channel = 0;
    std::string src;  ///< Below the configuration base URL.
    std::string descp;
};

enum class BindPhoneStep { RequestCode = 1, Bind = 2 };

class ChannelManager {
public:
    static constexpr int kKeepHead = -1;

    static ChannelManager* getIntance();

    ChannelType getType() const { return m_type; }
    /// Whether the channel's own SDK does the login and the payments.
    bool isPlatformChannel() const { return m_type == ChannelType_Marsk || m_type == ChannelType_Partner; }
    const ChannelConfig& getConfig() const { return m_config; }

    // Logging in
    /// Starts the login that fits the channel, with what a phone account's form asks of it.
    void login(PhoneOperation operation = PhoneOperation::None, bool forBinding = false) {
        m_logins.login(operation, forBinding);
    }
    void baseLogin() { m_logins.baseLogin(); }
    void vornLogin() { m_logins.vornLogin(); }
    void platformLogin() { m_logins.platformLogin(); }
    void onRequestSendHttpLoginCmdKw() { m_logins.onRequestSendHttpLoginCmdKw(); }
    void onRequestSendHttpLoginCmd() { m_logins.onRequestSendHttpLoginCmd(); }
    void onRequestSendHttpLoginPlatformChecSession() { m_logins.onRequestSendHttpLoginPlatformChecSession(); }
    void onRequestSendHttpLoginPlatformLogin(std::string_view uid) {
        m_logins.onRequestSendHttpLoginPlatformLogin(uid);
    }
    void onLoginSuccess() { refreshUserData(); }

    // The channel's login class on the Java side
    void loginOut();
    int getUserSex() const;
    int getUserAge() const;
    std::string getUserToken() const;
    std::string getUserAvatar() const;
    std::string getUserName() const;

    // Payment orders
    void payProduct(int index) { m_orders.pay(stProducts, index); }
    void payCards(int index) { m_orders.pay(stCards, index); }
    void payProp(int index) { m_orders.pay(stProps, index); }
    /// Does nothing within two seconds of the previous order.
    void getOrderId(std::string_view productId) { m_orders.getOrderId(productId); }
    /// Starts the payment that the order script has granted.
    void getOrderIdSuccess(std::string_view answer) { m_orders.getOrderIdSuccess(answer); }

    // One avatar for each channel
    void requestConfig();
    void parseConfig(std::string_view xml);
    const stChannelAvatar* getAvatar(ChannelType channel) const;
    std::string getChannelAvatarUrl(ChannelType channel) const;
    /// The channel's avatar, or else the player's own on the channel.
    std::string getAvatarUrl(ChannelType channel) const;

    // Web scripts
    void changeMyInfo(int headId);
    void getDeskHeadPhp(std::string_view account);
    void getRankInfo(int type);
    void onRequestSendHttpBindPhone(BindPhoneStep step);
    void onRequestKZOidCmd();

    // The profiles of guests
    /// Null while the profile is unknown; it is asked for then.
    const stChannelInfo* getInfo(std::string_view id) { return m_guests.getInfo(id); }
    void requestChannelInfo(std::string_view id) { m_guests.requestChannelInfo(id); }
    void handleChannelInfo(std::string_view answer) { m_guests.handleChannelInfo(answer); }
    /// Fills the user in from the channel's profile. False when that has to wait for the answer.
    bool resetVornUserData(stVornUserBaseData* user) { return m_guests.resetVornUserData(*user); }
    void removeInfo(std::string_view id) { m_guests.removeInfo(id); }
    /// Forgets the users that are waiting.
    void clear() { m_guests.clear(); }
    /// Brings the own platform user into step with the channel's login class.
    void refreshUserData();

private:
    ChannelManager();

    ChannelType m_type;
    ChannelConfig m_config;
    std::map<int, stChannelAvatar> m_avatars;
    ChannelLogins m_logins{*this};
    ChannelOrders m_orders{m_type};
    ChannelGuests m_guests{*this};
};
