// Everything that depends on the build's distribution channel: the first half of the login, payment orders, and the
// channel's web scripts for heads, ranks and guests. The answers to its requests are decoded by the session.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/channel/ChannelConfig.h"
#include "platform/channel/ChannelType.h"
#include "platform/channel/PayInfo.h"

struct stVornUserBaseData;

struct stChannelAvatar {
    int channel = 0;
    std::string src;  ///< Below the configuration base URL.
    std::string descp;
};

/// The profile of a guest, as the channel knows it.
struct stChannelInfo {
    int platform = 0;  ///< The channel's number.
    std::string vornid;
    std::string nickname;
    std::string headImg;
    int sex = 0;
    int age = 0;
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

    // Logging in (ChannelLogin.cpp)
    /// Starts the login that fits the channel.
    void login();
    void baseLogin();
    void vornLogin() { baseLogin(); }
    void platformLogin();
    void onRequestSendHttpLoginCmdKw();
    void onRequestSendHttpLoginCmd();
    void onRequestSendHttpLoginPlatformChecSession();
    void onRequestSendHttpLoginPlatformLogin(std::string_view uid);
    void onLoginSuccess() { refreshUserData(); }

    // The channel's login class on the Java side
    void loginOut();
    int getUserSex() const;
    int getUserAge() const;
    std::string getUserToken() const;
    std::string getUserAvatar() const;
    std::string getUserName() const;

    // Payment orders (ChannelOrders.cpp)
    void payProduct(int index) { pay(stProducts, index); }
    void payCards(int index) { pay(stCards, index); }
    void payProp(int index) { pay(stProps, index); }
    /// Does nothing within two seconds of the previous order.
    void getOrderId(std::string_view productId);
    /// Starts the payment that the order script has granted.
    void getOrderIdSuccess(std::string_view answer);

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
    const stChannelInfo* getInfo(std::string_view id);
    void requestChannelInfo(std::string_view id);
    void handleChannelInfo(std::string_view answer);
    /// Fills the user in from the channel's profile. False when that has to wait for the answer; the record must then
    /// live until clear().
    bool resetVornUserData(stVornUserBaseData* user);
    void removeInfo(std::string_view id);
    /// Forgets the users that are waiting.
    void clear() { m_pendingUsers.clear(); }
    /// Brings the own platform user into step with the channel's login class.
    void refreshUserData();

private:
    ChannelManager();

    void pay(std::span<const PayInfo> products, int index);
    void copyToVornData(stVornUserBaseData& user, const stChannelInfo& info) const;

    ChannelType m_type;
    ChannelConfig m_config;
    std::map<int, stChannelAvatar> m_avatars;
    std::map<std::string, stChannelInfo, std::less<>> m_infos;
    std::vector<stVornUserBaseData*> m_pendingUsers;
};
