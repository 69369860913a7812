// The platform's requests as calls of the main Java class. Their results come back through the callback queue.
#pragma once

#include <string>
#include <string_view>

#include "platform/vorn/VornTypes.h"

class CVornMiddleware {
public:
    static void onRequestLogin();
    static void onRequestLogout();
    static std::string getDeviceToken();

    static void onRequestFriendList();
    static void onRequestNearByList(int first, int count);
    static void onRequestRankData(RankListKind kind, enumRankScoreType scoreType, int count);
    static void onRequestAddFriend(std::string_view id);

    static void onShareToUser(std::string_view ids, std::string_view text, std::string_view picture);
    static void onShareToSheet(std::string_view text, std::string_view picture);
    static void saveShareFile2PhotoAlbum(std::string_view path);

    static void onShake();
    static void onMoveTaskToBack();
    static void onMoveTaskToBack2();
    static void onGotoTieBa();
    static void onGotoFeedBack();

    static void onRequestPayment(std::string_view product, std::string_view order);
    static void onRequestEasyPayment(std::string_view product, std::string_view order);
    static void onH5Payment(std::string_view product, std::string_view order);
    static void onRequestPaymentWithThidParty(std::string_view product, std::string_view platformId,
                                              std::string_view account, std::string_view price, std::string_view order,
                                              std::string_view description, int method);
    static void onRequestPaymentWithThidPartyJson(std::string_view json);

    /// Between a score type and the platform's code for it; an unknown type has an empty code.
    static std::string_view getRankScoreType(enumRankScoreType type);
    static enumRankScoreType getRankScoreType(std::string_view code);
};
