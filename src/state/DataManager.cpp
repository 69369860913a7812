/*
 * Joins the stores into one object, made at first use and never deleted, and clears them in steps.
 * A reset empties the table and, when full, the session too, while onLoginOut drops account data
 * such as token, phone number and mail.
 */
#include "state/DataManager.h"

#include <ctime>

#include "common/Routes.h"
#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "state/props/PropManager.h"

DataManager* DataManager::sharedDataManager() {
    static auto* instance = new DataManager;
    return instance;
}

DataManager::DataManager() : HandHistoryStore(roomInfo()), TournamentStore(*this, *this), ClubStore(role()) {}

void DataManager::reset(bool full) {
    clearPlayers();
    getGameData()->reset();
    clearOtherRoles();
    if (!full) return;

    roomList.ClearData();
    routes().lobby.clearGameHallPlayData();
    clearTournamentSession();
    clearUserAccount();
    clearShopSession();
    clearAchievements();
    clearBookedLuckyPools();
    PropManager::getIntance()->clear();
    goMasterAdvised = false;
    holeCardHint = {};
    tasteCard = 0;
}

void DataManager::onLoginOut() {
    // The next account must not be charged for this one's side bet.
    guessHand = {};
    cardPartyId = kNoCardParty;
    setKwToken("");
    setPhoneNumber("");
    clearMail();
}

std::int64_t DataManager::GetTimeStampByStr(std::string_view text) {
    if (text.size() < std::string_view("MM-DD hh:mm").size()) return 0;
    const auto twoDigits = [&](int at) { return engine::leadingNumber<int>(text.substr(at, 2)).value_or(0); };

    const std::time_t now = engine::Clock::unixSeconds();
    std::tm time{};
    localtime_r(&now, &time);
    // tm counts months from 0, so "03-05 18:30" gives month 2, day 5, hour 18 and minute 30. The
    // year stays the one localtime_r has filled in.
    time.tm_mon = twoDigits(0) - 1;
    time.tm_mday = twoDigits(3);
    time.tm_hour = twoDigits(6);
    time.tm_min = twoDigits(9);
    time.tm_sec = 0;
    // A negative value lets mktime work out daylight saving for that date instead of reusing
    // today's setting.
    time.tm_isdst = -1;
    return std::mktime(&time);
}
