/*
 * Runs the callbacks of the Java side on the game thread. Any thread may push a record; once
 * start() has been called, each frame takes the waiting records and visits them one by one. The
 * type of a record selects its dispatch() overload, which updates the user records held by
 * CVornGenerate and then announces the result through the same object, or turns to the channel,
 * the update dialogs or the application state. User lists arrive in pieces: a ListUser for each
 * person, then a ListEnded or a ListFailed.
 */
#include "platform/bridge/CCallBackData.h"

#include "common/SceneManager.h"
#include "common/device/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "platform/channel/ChannelManager.h"
#include "platform/update/CDownloadLayer.h"
#include "platform/update/GameUpdateDialog.h"
#include "platform/vorn/CVornMiddleware.h"
#include "ui/dialogs/QxDialog.h"

using namespace CallData;

namespace {

constexpr int kNearbyPlayersAfterLogin = 20;
constexpr std::string_view kUnknownListLine = "Load Vorn User Data error !!!!!!!!!!!!!!!!!!";

CVornGenerate* facade() {
    return CVornGenerate::sharedVornGenerate();
}

/// The rank list that is meant. Without one, logs `unknownKindLine` or that the score type is unknown.
std::optional<RankListKind> rankListOf(const List& list, std::string_view unknownKindLine) {
    // The check relies on the rank kinds standing next to each other in the enumeration, from the
    // friend list to the area list.
    if (list.kind < eCallBackUserDataType_RankFriendList || list.kind > eCallBackUserDataType_RankAreaList) {
        engine::log::warning("{}", unknownKindLine);
        return std::nullopt;
    }
    if (list.scoreType == enumRankScoreType::Unknown) {
        engine::log::warning("a rank callback with an unknown score type is dropped");
        return std::nullopt;
    }
    // RankListKind must keep the order of the callback kinds: the friend list becomes 0 and the
    // kind after it 1.
    return static_cast<RankListKind>(list.kind - eCallBackUserDataType_RankFriendList);
}

/// What the platform says of every user. The rest of a record comes from the channel and the web.
void copyProfile(stVornUserBaseData& to, const stVornUserBaseData& from) {
    to.id = from.id;
    to.nickname = from.nickname;
    to.signText = from.signText;
    to.constellation = from.constellation;
    to.sex = from.sex;
    to.age = from.age;
    to.platformValue = from.platformValue;
    to.smallPhotos = from.smallPhotos;
    to.largePhotos = from.largePhotos;
}

// Finds the place for a user by the kind of list. Null means that the list is not known, and the
// caller then drops the entry.
stVornUserData* addToList(const List& list, std::string_view id) {
    switch (list.kind) {
        case eCallBackUserDataType_FriendList: return facade()->PushVornFriendUserData(id);
        case eCallBackUserDataType_NearbyList: return facade()->PushVornNearByUserData(id);
        case eCallBackUserDataType_User: return facade()->AddVornUserData(id);
        default:
            const auto kind = rankListOf(list, kUnknownListLine);
            return kind ? facade()->PushVornRankUserData(*kind, list.scoreType, id) : nullptr;
    }
}

void dispatch(Signal signal) {
    switch (signal) {
        // A signal is a bare value without details, so the failure handlers get code 0 and an
        // empty text.
        case Signal::LoginFailed: engine::log::debug("is you login fail erro"); return facade()->onLoginFail(0, "");
        case Signal::LoggedOut: return facade()->onLogoutSuccess();
        case Signal::FriendAdded: return facade()->onRequestAddFriendSuccess();
        case Signal::FriendNotAdded: return facade()->onRequestAddFriendFail(0, "");
        case Signal::Shared: return facade()->onShareSuccess();
        case Signal::NotShared: return facade()->onShareFail();
        case Signal::PhotoSaved: return facade()->saveShareFile2PhotoAlbumSuccess();
        case Signal::PhotoNotSaved: return facade()->saveShareFile2PhotoAlbumError();
        case Signal::UpdateStarted: return CDownloadLayer::showDowloadLayer();
        case Signal::UpdateEnded: return CDownloadLayer::hideCDownloadLayer();
        case Signal::Paid: return facade()->onPaySuccess();
        case Signal::NotPaid: return facade()->onPayFail();
        case Signal::CloseDialog: return QxDialog::hide();
    }
}

void dispatch(const OwnLogin& login) {
    stVornMainUserData* own = facade()->GetVornMainUserData();
    copyProfile(*own, login.user);
    own->city = login.user.city;
    own->vip = login.user.vip;
    own->ownExtra = login.user.ownExtra;
    // A guest's profile is completed by the channel, and the new data is announced here just when
    // that succeeds at once.
    if (own->isGuestUser() && ChannelManager::getIntance()->resetVornUserData(own))
        facade()->onRequestUserDataSuccess();

    // The token has to be in place before onLoginSuccess(), whose handlers may need it.
    facade()->setLoginToken(login.token);
    facade()->onLoginSuccess();
    CVornMiddleware::onRequestFriendList();
    CVornMiddleware::onRequestNearByList(0, kNearbyPlayersAfterLogin);
}

void dispatch(const OwnRank& rank) {
    const auto kind = rankListOf(rank.list, "Load Vorn MySelf Rank Data error !!!!!!!!!!!!!!!!!!");
    // Writes through the returned reference and announces nothing; the ListEnded of a rank list
    // does that.
    if (kind) facade()->GetMySelfRankData(*kind, rank.list.scoreType) = rank.own;
}

void dispatch(const ListUser& entry) {
    stVornUserData* user = addToList(entry.list, entry.user.id);
    if (!user) return;
    copyProfile(*user, entry.user);
    // Adds the flag without clearing one that the record already has, as a plain assignment could.
    user->vip |= entry.user.vip;
    user->distance = entry.user.distance;
    // Touches the score of this list's type alone, so scores from other rank lists stay.
    user->setScore(entry.list.scoreType, entry.user.getScore(entry.list.scoreType));
    // Only the friend list has people who do not play.
    user->installed |= entry.user.installed || entry.list.kind != eCallBackUserDataType_FriendList;
    // Other users are announced right away, a guest after the channel has filled in the record.
    if (!user->isGuestUser() || ChannelManager::getIntance()->resetVornUserData(user))
        facade()->onRequestUserDataSuccess();
}

void dispatch(const ListEnded& end) {
    switch (end.list.kind) {
        case eCallBackUserDataType_FriendList: return facade()->onGetFriendUserDataEnd();
        case eCallBackUserDataType_NearbyList: return facade()->onGetNearbyUserDataEnd();
        // Single users do not form a list, so their end has nobody to tell.
        case eCallBackUserDataType_User: return;
        default:
            if (const auto kind = rankListOf(end.list, kUnknownListLine))
                facade()->onGetRankDataSuccess(*kind, end.list.scoreType);
    }
}

void dispatch(const ListFailed& failure) {
    const auto& [list, code, message] = failure;
    switch (list.kind) {
        case eCallBackUserDataType_FriendList: return facade()->onRequestFriendListDataFail(code, message);
        case eCallBackUserDataType_NearbyList: return facade()->onRequestNearbyListDataFail(code, message);
        case eCallBackUserDataType_User: return facade()->onRequestUserDataFail(code, message);
        default:
            const auto kind = rankListOf(list, "Vorn User Data Call Back Error !!!!!!!!!!!!!!!!!!");
            if (kind) facade()->onRequestRankUserDataFail(*kind, list.scoreType, code, message);
    }
}

void dispatch(const UpdateProgress& progress) {
    CDownloadLayer::setDownLoadProgress(progress.percent);
}

void dispatch(const DeviceToken& device) {
    if (device.token.empty()) {
        engine::log::debug("get DeviceToken fail !");
    } else {
        facade()->onGetDeviceTokenSuccess(device.token);
    }
}

void dispatch(const AppVersion& app) {
    if (!app.version.empty()) facade()->onGetAppVersionSuccess(app.version);
}

void dispatch(const UpdateOffer& offer) {
    GameUpdateDialog::offer(offer.version, offer.size, offer.notes);
}

void dispatch(const ApplicationActive& application) {
    // Going inactive also calls off the wait of an activation just before, which would turn the sound back on.
    Utilities::onChangeApplicationActive(application.active);
    // Has to follow the call above, so that the flag is false at once when the application goes
    // inactive.
    if (!application.active) Utilities::s_bApplicationActive = false;
}

void dispatch(const ChannelLoginResult& result) {
    // A failed channel login ends here without a message to the facade.
    if (result.succeeded) ChannelManager::getIntance()->vornLogin();
}

void dispatch(const CVornGenerate::ChannelLogin& login) {
    // Stored before the success is announced. Unlike an OwnLogin, this path requests neither
    // friends nor nearby players.
    facade()->setChannelLogin(login);
    facade()->onLoginSuccess();
}

}  // namespace

CCallBackData* CCallBackData::shareCallBackData() {
    // Initialisation of a local static is thread-safe, so a Java thread may be the first to ask.
    // The object is not deleted, which keeps the pointer valid for threads that call late.
    static auto* instance = new CCallBackData;
    return instance;
}

void CCallBackData::PushCallBackData(stCallDataBase record) {
    const std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(record));
}

void CCallBackData::start() {
    m_timers.everyFrame("run", [this](float) { RunCallBackDatas(); });
}

void CCallBackData::RunCallBackDatas() {
    std::vector<stCallDataBase> records;
    {
        const std::lock_guard lock(m_mutex);
        // Swapping keeps the lock short and leaves m_pending empty for new records. The handlers
        // run after it is released: one that pushes a record would otherwise block on the mutex
        // its own thread holds. With three records waiting and the first pushing a fourth, this
        // call runs three and the fourth waits for the next.
        records.swap(m_pending);
    }
    for (const stCallDataBase& record : records) SwitchCallBackDatas(record);
}

void CCallBackData::SwitchCallBackDatas(const stCallDataBase& record) {
    // A new kind of record needs a dispatch() overload above, or this visit does not compile
    // unless the record converts to another kind.
    std::visit([](const auto& data) { dispatch(data); }, record);
}
