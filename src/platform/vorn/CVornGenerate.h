// The game's one view of the Vorn platform: who is logged in, the users and lists it has delivered, and the requests
// that can be made of it. Every result is posted as an event. Pointers to users hold until ClearAll().
#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vorn/VornUser.h"

class CVornGenerate {
public:
    using Users = std::vector<stVornUserData*>;

    /// What the SDK of a platform channel has reported of its login.
    struct ChannelLogin {
        std::string nickname;
        std::string sessionId;
        std::string json;
    };

    static CVornGenerate* sharedVornGenerate();

    /// Forgets the player. The device token, the app version and the channel login stay.
    void ClearAll();

    // Login
    void onRequestLogin();
    void onRequestLogout();
    void onRequestReLoginVorn();
    stVornMainUserData* GetVornMainUserData() { return &m_ownUser; }
    const std::string& getLoginToken() const { return m_loginToken; }
    const std::string& getDeviceToken() const { return m_deviceToken; }
    const std::string& getAppVersion() const { return m_appVersion; }
    const ChannelLogin& getChannelLogin() const { return m_channelLogin; }

    // Users
    /// Null for a user that the platform has not delivered.
    stVornUserData* GetVornUserData(std::string_view id);
    /// The same, but an unknown user is awaited: Event::UserDataArrived follows if the platform delivers it.
    /// Accounts of the game's own kind have no platform user.
    stVornUserData* onRequestUserData(std::string_view id, bool* isPlatformId = nullptr);
    bool IsMySelf(std::string_view id) const { return m_ownUser.id == id; }
    bool IsMyFriend(std::string_view id) const;

    // Friends and players nearby
    void onRequestFriendList();
    void onRequestNearByList(int first, int count);
    Users GetVornFriendListData(enumGetVornDataType filter = enumGetVornDataType::All) const;
    const Users& GetVornNearbyListData() const { return m_nearby.users; }
    bool isFriendListFinished() const { return m_friends.finished; }
    bool isNearbyListFinished() const { return m_nearby.finished; }
    bool onRequestAddFriend(std::string_view id);

    // Rank lists, one for each kind and known score type. An answer, a failure too, stands for three minutes.
    void onRequestRankData(RankListKind kind, enumRankScoreType scoreType, int count);
    bool IsLoadRankFinished(RankListKind kind, enumRankScoreType scoreType);
    const Users& GetVornRankListData(RankListKind kind, enumRankScoreType scoreType);
    stMySelfRankDataInfo& GetMySelfRankData(RankListKind kind, enumRankScoreType scoreType);

    // Shares and the device
    bool onShareToSheet(std::string_view text, enumCameraShareType picture);
    bool onShareToUser(std::string_view ids, std::string_view text, bool withPicture);
    bool onIniviteUser(std::string_view ids, std::string_view text, bool withPicture);
    void saveShareFile2PhotoAlbum();
    void onShake();
    void onMoveTaskToBack();
    void onGotoTieBa();
    void onGotoFeedBack();
    /// The platform takes no feedback texts; only the analytics event is sent.
    void onFeedBack(std::string_view text, int feedbackType);

    // Payments
    void onRequestPayment(std::string_view productId, bool easy);
    void onRequestH5Payment(std::string_view productId);
    void onRequestPaymentWithThidParty(std::string_view productId, std::string_view platformId,
                                       std::string_view account, std::string_view price, std::string_view description,
                                       int method);

    // Results, which the callback queue reports
    void setLoginToken(std::string token);
    void setChannelLogin(ChannelLogin login);
    void onLoginSuccess();
    void onLoginFail(int code, std::string_view message);
    void onLogoutSuccess();
    void onGetDeviceTokenSuccess(std::string_view token);
    void onGetAppVersionSuccess(std::string_view version);

    /// Each gives the cached user of that id, which is made when there is none.
    stVornUserData* AddVornUserData(std::string_view id);
    stVornUserData* PushVornFriendUserData(std::string_view id);
    stVornUserData* PushVornNearByUserData(std::string_view id);
    stVornUserData* PushVornRankUserData(RankListKind kind, enumRankScoreType scoreType, std::string_view id);

    void onRequestUserDataSuccess();
    void onRequestUserDataFail(int code, std::string_view message);
    void onGetFriendUserDataEnd();
    void onRequestFriendListDataFail(int code, std::string_view message);
    void onGetNearbyUserDataEnd();
    void onRequestNearbyListDataFail(int code, std::string_view message);
    void onGetRankDataSuccess(RankListKind kind, enumRankScoreType scoreType);
    void onRequestRankUserDataFail(RankListKind kind, enumRankScoreType scoreType, int code, std::string_view message);

    void onRequestAddFriendSuccess();
    void onRequestAddFriendFail(int code, std::string_view message);
    void onShareSuccess();
    void onShareFail();
    void saveShareFile2PhotoAlbumSuccess();
    void saveShareFile2PhotoAlbumError();
    void onPaySuccess();
    void onPayFail();
    void onRequestProductsFail();
    void onBuyProductFail();
    void onFeedBackSuccess();
    void onFeedBackFail();

private:
    struct UserList {
        /// False when the user is on the list already.
        bool append(stVornUserData* user);

        Users users;
        bool loading = false;
        bool finished = false;
    };

    struct RankList : UserList {
        bool isFresh() const;
        void finish();

        stMySelfRankDataInfo own;
        std::int64_t loadTime = 0;  // Wall-clock seconds.
    };

    RankList& rankList(RankListKind kind, enumRankScoreType scoreType);
    stVornUserData* pushVornUserData(UserList& list, std::string_view id);
    void addUnrankedFriends(enumRankScoreType scoreType);
    enumShareType takeOldestShare();

    stVornMainUserData m_ownUser;
    std::map<std::string, stVornUserData, std::less<>> m_users;
    UserList m_friends;
    UserList m_nearby;
    std::array<std::array<RankList, kRankScoreTypeCount>, kRankListKindCount> m_rankLists;
    std::deque<std::string> m_pendingUserIds;
    std::deque<enumShareType> m_pendingShares;  // The platform answers them in order.
    std::string m_loginToken;
    std::string m_deviceToken;
    std::string m_appVersion;
    ChannelLogin m_channelLogin;
};
