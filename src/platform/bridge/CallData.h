// The records in which the callbacks of the Java side wait for the game thread.
#pragma once

#include <string>
#include <variant>

#include "platform/vorn/CVornGenerate.h"

/// The list that a user callback belongs to. Java may send any number.
enum eCallBackUserDataType : int {
    eCallBackUserDataType_FriendList = 1,
    eCallBackUserDataType_NearbyList = 2,
    eCallBackUserDataType_RankFriendList = 3,
    eCallBackUserDataType_RankWorldList = 4,
    eCallBackUserDataType_RankAreaList = 5,
    eCallBackUserDataType_User = 6,
};

namespace CallData {

/// The callbacks that carry nothing.
enum class Signal {
    LoginFailed,
    LoggedOut,
    FriendAdded,
    FriendNotAdded,
    Shared,
    NotShared,
    PhotoSaved,
    PhotoNotSaved,
    UpdateStarted,
    UpdateEnded,
    Paid,
    NotPaid,
    CloseDialog,
};

struct List {
    eCallBackUserDataType kind;
    enumRankScoreType scoreType;
};

struct OwnLogin {
    stVornMainUserData user;
    std::string token;
};

struct OwnRank {
    List list;
    stMySelfRankDataInfo own;
};

struct ListUser {
    List list;
    stVornUserData user;
};

struct ListEnded {
    List list;
};

struct ListFailed {
    List list;
    int code;
    std::string message;
};

struct UpdateProgress {
    int percent;
};

struct DeviceToken {
    std::string token;
};

struct AppVersion {
    std::string version;
};

struct UpdateOffer {
    std::string version;
    std::string size;
    std::string notes;
};

struct ApplicationActive {
    bool active;
};

struct ChannelLoginResult {
    bool succeeded;
};

}  // namespace CallData

using stCallDataBase =
    std::variant<CallData::Signal, CallData::OwnLogin, CallData::OwnRank, CallData::ListUser, CallData::ListEnded,
                 CallData::ListFailed, CallData::UpdateProgress, CallData::DeviceToken, CallData::AppVersion,
                 CallData::UpdateOffer, CallData::ApplicationActive, CallData::ChannelLoginResult,
                 CVornGenerate::ChannelLogin>;
