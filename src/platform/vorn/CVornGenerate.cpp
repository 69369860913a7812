/*
 * Stands between the game and the platform: requests go out through CVornMiddleware, and answers
 * come back as calls that store data and post an Event. Users are held by id in m_users, and the
 * friend, nearby and rank lists point into it. A list request empties its list and marks it as
 * loading; the Push methods then add users, and the end or fail call clears the mark. Share
 * results and user data answers carry no key of their own, so they are matched with queues, oldest
 * first.
 */
#include "platform/vorn/CVornGenerate.h"

#include "common/config/ServerUrls.h"
#include "common/device/System.h"
#include "common/events/EventManager.h"
#include "engine/core/Log.h"
#include "net/CDownLoadFile.h"
#include "platform/CGameState.h"
#include "platform/analytics/CUmengGenerate.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornMiddleware.h"

namespace {

constexpr std::int64_t kRankFreshSeconds = 180;

struct RankListRow {
    std::string_view name;
    Event arrived;
    Event failed;
};

// The rows must stand in the order of RankListKind, because rowOf takes the enumerator as the
// index.
constexpr std::array<RankListRow, kRankListKindCount> kRankLists{{
    {"Friend", Event::FriendRankingArrived, Event::FriendRankingFailed},
    {"World", Event::WorldRankingArrived, Event::WorldRankingFailed},
    {"Area", Event::AreaRankingArrived, Event::AreaRankingFailed},
}};
// Names for analytics, in the order of enumRankScoreType, since rowOf indexes this table too.
constexpr std::array<std::string_view, kRankScoreTypeCount> kScoreNames{"PersonalScore", "WeekWin", "LoveScore",
                                                                        "MasterScore"};

// Serves the constant tables and both levels of m_rankLists. at() checks the range, so in a
// std::array an enumerator without a row throws instead of reading past the end.
auto& rowOf(auto& table, auto enumerator) {
    return table.at(static_cast<std::size_t>(enumerator));
}

CUmengGenerate* analytics() {
    return CUmengGenerate::sharedUmengGenerate();
}

// postEvent gets the address of a local, so the failure can be read only until this function
// returns; whoever needs it longer must copy it. Failures that have no score type carry the enum's
// zero value.
void postFailure(Event event, int code, std::string_view message, enumRankScoreType scoreType = {}) {
    const PlatformFailure failure{code, std::string(message), scoreType};
    postEvent(event, &failure);
}

/// The game's own accounts are short or begin with "xxxx".
bool isOfPlatform(std::string_view id) {
    constexpr std::size_t kShortestId = 8;
    constexpr std::size_t kOwnPrefixLength = 4;
    // Looks for the first character that is no x among the first four: "xxx12345" has it at 3 and
    // belongs to the platform, "xxxx1234" has it at 4 and does not. An id of nothing but x gives
    // npos, which fails as well, and so does any id of seven characters.
    return id.size() >= kShortestId && id.find_first_not_of("xX") < kOwnPrefixLength;
}

// Joins the id and the current time without a separator: abcd1234 at 1700000000 gives
// abcd12341700000000.
std::string orderText(std::string_view id) {
    return fmt::format("{}{}", id, System::getCurrTime());
}

std::string screenshotIf(bool wanted) {
    // The empty name stands for a share without a picture.
    return wanted ? Utilities::getShareImageFile() : "";
}

}  // namespace

bool CVornGenerate::UserList::append(stVornUserData* user) {
    // Comparing pointers is enough, because AddVornUserData returns the same one for the same id.
    // addUnrankedFriends relies on the result to tell new users from those already listed.
    if (std::ranges::find(users, user) != users.end()) return false;
    users.push_back(user);
    return true;
}

bool CVornGenerate::RankList::isFresh() const {
    // A list loaded at second 1000 is fresh up to 1179 and stale from 1180 on.
    return System::getCurrTime() - loadTime < kRankFreshSeconds;
}

// Runs after a failure as well as after a success, so a rank list that failed is not requested
// again for 180 seconds either.
void CVornGenerate::RankList::finish() {
    loading = false;
    finished = true;
    loadTime = System::getCurrTime();
}

CVornGenerate* CVornGenerate::sharedVornGenerate() {
    // Created at the first call and never deleted, so pointers to it stay valid until the program
    // ends.
    static auto* instance = new CVornGenerate;
    return instance;
}

void CVornGenerate::ClearAll() {
    ChannelManager::getIntance()->clear();
    m_loginToken.clear();
    m_ownUser.Init();
    // Fresh lists also drop their loading marks, so new requests are not held back by answers that
    // were still due. The lists must be emptied along with m_users, since they point at its
    // elements; a user pointer kept elsewhere is invalid after this.
    m_friends = {};
    m_nearby = {};
    m_rankLists = {};
    m_users.clear();
    m_pendingShares.clear();
    m_pendingUserIds.clear();
}

// Login

void CVornGenerate::onRequestLogin() {
    CVornMiddleware::onRequestLogin();
    CGameState::shareGameState()->set(enumGameState::PlatformLogin);
}

void CVornGenerate::onRequestLogout() {
    CVornMiddleware::onRequestLogout();
}

void CVornGenerate::onRequestReLoginVorn() {
    // Unlike onRequestLogin, this does not call the middleware; it tells listeners that a login is
    // needed.
    postEvent(Event::PlatformLoginNeeded);
    CGameState::shareGameState()->set(enumGameState::PlatformLogin);
}

void CVornGenerate::setLoginToken(std::string token) {
    m_loginToken = std::move(token);
    engine::log::debug("setLoginToken");
}

void CVornGenerate::setChannelLogin(ChannelLogin login) {
    m_channelLogin = std::move(login);
    engine::log::debug("setNickName: {}", m_channelLogin.nickname);
    // The session id and the JSON would let a reader of the log in as the player.
    engine::log::debug("setNickName");
    engine::log::debug("setPlatformJsonString");
}

void CVornGenerate::onLoginSuccess() {
    postEvent(Event::PlatformLoginSucceeded);
}

void CVornGenerate::onLoginFail(int code, std::string_view message) {
    engine::log::debug("vorngenerate login fail event finish");
    postFailure(Event::PlatformLoginFailed, code, message);
    // Ends the PlatformLogin state that onRequestLogin or onRequestReLoginVorn has set.
    // onLoginSuccess leaves the state alone.
    CGameState::shareGameState()->set(enumGameState::Idle);
}

void CVornGenerate::onLogoutSuccess() {
    postEvent(Event::PlatformLoggedOut);
}

void CVornGenerate::onGetDeviceTokenSuccess(std::string_view token) {
    m_deviceToken = token;
    engine::log::debug("[token] get device token success");
}

void CVornGenerate::onGetAppVersionSuccess(std::string_view version) {
    postEvent(Event::AppVersionReported);
    m_appVersion = version;
}

// Users

stVornUserData* CVornGenerate::GetVornUserData(std::string_view id) {
    const auto found = m_users.find(id);
    return found == m_users.end() ? nullptr : &found->second;
}

// A null result has two meanings, which isPlatformId tells apart when the caller passes it: the id
// is not one of the platform's, or its data is not there yet. In the second case the id joins
// m_pendingUserIds, but only once however often it is asked for.
stVornUserData* CVornGenerate::onRequestUserData(std::string_view id, bool* isPlatformId) {
    engine::log::debug("push bax DDD{},  ,", id);
    if (isPlatformId) *isPlatformId = isOfPlatform(id);
    if (!isOfPlatform(id)) return nullptr;
    stVornUserData* user = GetVornUserData(id);
    if (!user && std::ranges::find(m_pendingUserIds, id) == m_pendingUserIds.end()) m_pendingUserIds.emplace_back(id);
    return user;
}

bool CVornGenerate::IsMyFriend(std::string_view id) const {
    // Knows only the list as it stands: from a new friend request until the users are pushed
    // again, nobody counts as a friend.
    return std::ranges::find(m_friends.users, id, &stVornUserData::id) != m_friends.users.end();
}

stVornUserData* CVornGenerate::AddVornUserData(std::string_view id) {
    // Finds the user or creates an empty one. Data pushed again therefore lands in the same
    // object, and the lists that point to it see the change. m_users must keep its elements in
    // place as it grows, or those pointers would break.
    stVornUserData& user = m_users[std::string(id)];
    user.id = id;
    return &user;
}

stVornUserData* CVornGenerate::pushVornUserData(UserList& list, std::string_view id) {
    stVornUserData* user = AddVornUserData(id);
    // A user already in the list is not added twice, but is still returned so that the caller can
    // fill in its data.
    list.append(user);
    return user;
}

void CVornGenerate::onRequestUserDataSuccess() {
    if (m_pendingUserIds.empty()) {
        engine::log::debug("request user data success!!!! list error!!!");
        return;
    }
    // The answer names no id, so it is taken to be for the oldest one: with A and B waiting, the
    // first answer removes A. Successes and failures must both remove one, or later answers would
    // be matched with the wrong id.
    m_pendingUserIds.pop_front();
    postEvent(Event::UserDataArrived);
}

void CVornGenerate::onRequestUserDataFail(int code, std::string_view message) {
    if (m_pendingUserIds.empty()) {
        engine::log::debug("request user data fail!!!! list error!!!");
    } else {
        m_pendingUserIds.pop_front();
    }
    // Posted even when no id was waiting, whereas a success without a waiting id posts nothing.
    postFailure(Event::UserDataFailed, code, message);
}

// Friends and players nearby

void CVornGenerate::onRequestFriendList() {
    // A second request while one is under way would empty a list that is being filled, so it is
    // dropped.
    if (m_friends.loading) return;
    m_friends.users.clear();
    CVornMiddleware::onRequestFriendList();
    m_friends.loading = true;
}

void CVornGenerate::onRequestNearByList(int first, int count) {
    if (m_nearby.loading) return;
    m_nearby.users.clear();
    CVornMiddleware::onRequestNearByList(first, count);
    m_nearby.loading = true;
}

CVornGenerate::Users CVornGenerate::GetVornFriendListData(enumGetVornDataType filter) const {
    using enum enumGetVornDataType;
    Users users;
    std::ranges::copy_if(m_friends.users, std::back_inserter(users), [&](const stVornUserData* user) {
        // Each user falls under exactly one of the two kinds, so a filter other than All takes the
        // users whose kind equals it.
        return filter == All || filter == (user->IsInstallGame() ? Installed : NotInstalled);
    });
    return users;
}

stVornUserData* CVornGenerate::PushVornFriendUserData(std::string_view id) {
    return pushVornUserData(m_friends, id);
}

stVornUserData* CVornGenerate::PushVornNearByUserData(std::string_view id) {
    return pushVornUserData(m_nearby, id);
}

void CVornGenerate::onGetFriendUserDataEnd() {
    postEvent(Event::FriendListArrived);
    // These lists have no time of freshness as the rank lists do; once the mark is cleared, the
    // next request goes out at once.
    m_friends.loading = false;
    m_friends.finished = true;
}

void CVornGenerate::onRequestFriendListDataFail(int code, std::string_view message) {
    postFailure(Event::FriendListFailed, code, message);
    // Without this, onRequestFriendList would return early from then on, and the list could not be
    // loaded again.
    m_friends.loading = false;
}

void CVornGenerate::onGetNearbyUserDataEnd() {
    postEvent(Event::NearbyListArrived);
    m_nearby.loading = false;
    m_nearby.finished = true;
}

void CVornGenerate::onRequestNearbyListDataFail(int code, std::string_view message) {
    postFailure(Event::NearbyListFailed, code, message);
    // Cleared for the same reason as with friends: the mark blocks onRequestNearByList.
    m_nearby.loading = false;
}

bool CVornGenerate::onRequestAddFriend(std::string_view id) {
    CVornMiddleware::onRequestAddFriend(id);
    analytics()->onEventRequestAddVornFriend();
    // Says only that the request was passed on; whether it succeeded is told later by
    // FriendRequestSent or FriendRequestFailed.
    return true;
}

void CVornGenerate::onRequestAddFriendSuccess() {
    postEvent(Event::FriendRequestSent);
}

void CVornGenerate::onRequestAddFriendFail(int code, std::string_view message) {
    postFailure(Event::FriendRequestFailed, code, message);
}

// Rank lists

CVornGenerate::RankList& CVornGenerate::rankList(RankListKind kind, enumRankScoreType scoreType) {
    // Each pair of kind and score type has its own list, with its own marks and load time, so
    // loading one does not block another.
    return rowOf(rowOf(m_rankLists, kind), scoreType);
}

void CVornGenerate::onRequestRankData(RankListKind kind, enumRankScoreType scoreType, int count) {
    RankList& list = rankList(kind, scoreType);
    // Within 180 seconds of the last answer the stored list is kept and nothing is sent, so asking
    // repeatedly costs no request.
    if (list.loading || list.isFresh()) return;
    // Only the users are emptied; own keeps its former values until they are written over.
    list.users.clear();
    CVornMiddleware::onRequestRankData(kind, scoreType, count);
    list.loading = true;
    list.finished = false;
    analytics()->onEventRequestRankData(rowOf(kScoreNames, scoreType), rowOf(kRankLists, kind).name);
}

bool CVornGenerate::IsLoadRankFinished(RankListKind kind, enumRankScoreType scoreType) {
    RankList& list = rankList(kind, scoreType);
    // No timer marks a list as stale; it is noticed here, when someone asks. The users stay in the
    // list until the next request empties them.
    if (!list.isFresh()) list.finished = false;
    return list.finished;
}

const CVornGenerate::Users& CVornGenerate::GetVornRankListData(RankListKind kind, enumRankScoreType scoreType) {
    return rankList(kind, scoreType).users;
}

stMySelfRankDataInfo& CVornGenerate::GetMySelfRankData(RankListKind kind, enumRankScoreType scoreType) {
    // Returned by reference so that the caller can write the player's own rank and score into the
    // list. For friends, addUnrankedFriends may change the rank afterwards.
    return rankList(kind, scoreType).own;
}

stVornUserData* CVornGenerate::PushVornRankUserData(RankListKind kind, enumRankScoreType scoreType,
                                                    std::string_view id) {
    return pushVornUserData(rankList(kind, scoreType), id);
}

void CVornGenerate::onGetRankDataSuccess(RankListKind kind, enumRankScoreType scoreType) {
    rankList(kind, scoreType).finish();
    // The list is completed before the event is posted, so that listeners find the friends without
    // a score in it too.
    if (kind == RankListKind::Friend) addUnrankedFriends(scoreType);
    postEvent(rowOf(kRankLists, kind).arrived, scoreType);
}

// The platform leaves out friends without a score; they follow the others.
void CVornGenerate::addUnrankedFriends(enumRankScoreType scoreType) {
    RankList& list = rankList(RankListKind::Friend, scoreType);
    // A rank beyond the users received, such as 9 in a list of 5, is reset to 0. This has to come
    // before the loop, which makes the list longer and could let that rank pass.
    if (list.own.rank > std::ssize(list.users)) list.own.rank = 0;
    for (stVornUserData* user : m_friends.users) {
        // append returns false for friends who are ranked already, which keeps their real score
        // from being set to 0 below. The installed test comes first, so friends without the game
        // are not added.
        if (!user->installed || !list.append(user)) continue;
        user->setScore(scoreType, 0);
        // The user has just been appended, so the size is its place: after five ranked users the
        // player becomes number 6.
        if (IsMySelf(user->id)) list.own.rank = static_cast<int>(list.users.size());
    }
}

void CVornGenerate::onRequestRankUserDataFail(RankListKind kind, enumRankScoreType scoreType, int code,
                                              std::string_view message) {
    if (kind == RankListKind::World) engine::log::debug("request rank world data fail...");
    // Clears the loading mark, without which onRequestRankData would refuse this list from then
    // on.
    rankList(kind, scoreType).finish();
    postFailure(rowOf(kRankLists, kind).failed, code, message, scoreType);
}

// Shares and the device

bool CVornGenerate::onShareToSheet(std::string_view text, enumCameraShareType picture) {
    // A promotion uses the downloaded copy of dzshare.jpg; any other picture type uses the share
    // image file.
    CVornMiddleware::onShareToSheet(text, picture == enumCameraShareType::Promotion
                                              ? CDownLoadFile::getOutputFileName(getResBaseUrl() + "/dzshare.jpg")
                                              : Utilities::getShareImageFile());
    m_pendingShares.push_back(enumShareType::Share);
    analytics()->onEventShareToSheet(text);
    return true;
}

bool CVornGenerate::onShareToUser(std::string_view ids, std::string_view text, bool withPicture) {
    CVornMiddleware::onShareToUser(ids, text, screenshotIf(withPicture));
    m_pendingShares.push_back(enumShareType::Share);
    analytics()->onEventShareToUser(text);
    return true;
}

bool CVornGenerate::onIniviteUser(std::string_view ids, std::string_view text, bool withPicture) {
    // Goes out by the same middleware call as onShareToUser; the kind put in the queue is what
    // lets the result be reported as an invitation.
    CVornMiddleware::onShareToUser(ids, text, screenshotIf(withPicture));
    m_pendingShares.push_back(enumShareType::Invitation);
    analytics()->onEventRequestInvateVornFriend();
    return true;
}

enumShareType CVornGenerate::takeOldestShare() {
    // The platform's result does not say which share it belongs to, so results are taken in the
    // order of sending. After a share and then an invitation, the first result counts as Share and
    // the second as Invitation. A result with nothing waiting counts as Share.
    if (m_pendingShares.empty()) return enumShareType::Share;
    const enumShareType oldest = m_pendingShares.front();
    m_pendingShares.pop_front();
    return oldest;
}

void CVornGenerate::onShareSuccess() {
    postEvent(Event::ShareSucceeded, takeOldestShare());
}

void CVornGenerate::onShareFail() {
    postEvent(Event::ShareFailed, takeOldestShare());
}

void CVornGenerate::saveShareFile2PhotoAlbum() {
    // Saves the same file that the share methods send, so the picture must have been written there
    // beforehand.
    CVornMiddleware::saveShareFile2PhotoAlbum(Utilities::getShareImageFile());
    analytics()->onEventSavePhoto();
}

void CVornGenerate::saveShareFile2PhotoAlbumSuccess() {
    postEvent(Event::PhotoSaved);
}

void CVornGenerate::saveShareFile2PhotoAlbumError() {
    postEvent(Event::PhotoSaveFailed);
}

void CVornGenerate::onShake() {
    CVornMiddleware::onShake();
}

void CVornGenerate::onMoveTaskToBack() {
    CVornMiddleware::onMoveTaskToBack();
}

void CVornGenerate::onGotoTieBa() {
    CVornMiddleware::onGotoTieBa();
    analytics()->onEventOpenTieBa();
}

void CVornGenerate::onGotoFeedBack() {
    CVornMiddleware::onGotoFeedBack();
    analytics()->onEventOpenFeedBackDlg();
}

void CVornGenerate::onFeedBack(std::string_view /*text*/, int /*feedbackType*/) {
    analytics()->onEventOpenFeedBackDlg();
}

void CVornGenerate::onFeedBackSuccess() {
    postEvent(Event::FeedbackSent);
}

void CVornGenerate::onFeedBackFail() {
    postEvent(Event::FeedbackFailed);
}

// Payments

void CVornGenerate::onRequestPayment(std::string_view productId, bool easy) {
    // Picks one of two functions by pointer, which compiles only while both have the same
    // signature and no overloads.
    const auto pay = easy ? CVornMiddleware::onRequestEasyPayment : CVornMiddleware::onRequestPayment;
    pay(productId, orderText(m_ownUser.id));
    analytics()->onEventClickPay(productId);
}

void CVornGenerate::onRequestH5Payment(std::string_view productId) {
    CVornMiddleware::onH5Payment(productId, orderText(m_ownUser.id));
}

void CVornGenerate::onRequestPaymentWithThidParty(std::string_view productId, std::string_view platformId,
                                                  std::string_view account, std::string_view price,
                                                  std::string_view description, int method) {
    // The order text is built from the platformId passed in, not from m_ownUser.id as in the other
    // payments.
    CVornMiddleware::onRequestPaymentWithThidParty(productId, platformId, account, price, orderText(platformId),
                                                   description, method);
    analytics()->onEventClickPay(productId);
}

void CVornGenerate::onPaySuccess() {
    postEvent(Event::PaymentSucceeded);
    analytics()->onEventPaySuccess();
    // Follows both success and failure, after the event that names the outcome, so a listener that
    // only waits for the end needs just this one.
    postEvent(Event::PaymentFinished);
}

void CVornGenerate::onPayFail() {
    postEvent(Event::PaymentFailed);
    analytics()->onEventPayFail();
    postEvent(Event::PaymentFinished);
}

void CVornGenerate::onRequestProductsFail() {
    postEvent(Event::ProductListFailed);
}

void CVornGenerate::onBuyProductFail() {
    postEvent(Event::PurchaseFailed);
}
