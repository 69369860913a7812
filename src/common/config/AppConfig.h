// The application configuration that is downloaded at the start: feature switches, buy-in bounds, rewards and odds.
// It takes effect once both the file and the app's version have arrived.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/events/EventObserver.h"

namespace engine {
class XmlElement;
}

enum class AppSwitch {
    Recharge,
    Sound,
    Activity,
    ShareFriend,
    ShareMes,
    AddFriend,
    Share,
    InvateFriend,
    Help,
    Notify,
    Server,
    Vorn,
    SvcChip,
    VipDes,
    CardType,
    Exchange,
    SpecialReward,
    Snow,
    MttOpen,
    MsgPay,
    RoomAutoSel,
    GuessHandCard,
    JubaoVis,
    ClubLogoNum,
    Union,
    Club,
    BtnSetLayer2,
    BtnMoneyBank,
    TableFriend,
};

/// The hole cards that the side bet can be placed on.
enum class enumGuessHandType {
    Aces = 0,
    SuitedAceKing = 1,
    SuitedAceQueenOrJack = 2,
    OffsuitAceKing = 3,
    KingsQueensOrJacks = 4,
    OffsuitAceQueenOrJack = 5,
    OtherPair = 6,
};

class AppConfig : public EventObserver {
public:
    struct CommonConfig {
        std::string version;  ///< The oldest client that the entry is for.
        std::string platform;
        bool value = true;
        std::string msg;
    };

    /// The buy-in of a room type, in big blinds.
    struct SetCryConfig {
        int roomType = 0;
        int min = 40;
        int max = 200;
        int value = 100;
    };

    static AppConfig* getInstance();

    /// Downloads the file unless it has arrived already.
    void request();

    const CommonConfig& getSwitch(AppSwitch which) const { return m_switches.at(which); }
    bool isOn(AppSwitch which) const { return getSwitch(which).value; }
    /// The chips for that day of logging in; 0 for a day without an entry.
    std::int64_t getLoginReward(int day) const;
    SetCryConfig getSetCryConfig(int clientRoomType) const;
    /// The multiplier that the side bet pays; 0 for an unknown type.
    int getGuessHandTimes(enumGuessHandType type) const;
    /// The URL with the configured domain in the place of the placeholder.
    std::string getReplaceDomainText(std::string_view url) const;

    /// 1, 0 or -1 as dotted version `a` is newer than, equal to or older than `b`; -1 when either has no dot.
    static int verionCompare(std::string_view a, std::string_view b);

    void onEventDone(Event id, const EventData& data) override;

private:
    struct LoginReward {
        int day;
        std::int64_t chips;
    };

    AppConfig();

    void parseAllConfig();
    void parseSwitches(const engine::XmlElement& config);
    void parseLoginRewardConfig(const engine::XmlElement& rewards);
    void parseSetCryConfig(const engine::XmlElement& buyIns);
    void parseGusHandType(const engine::XmlElement& odds);

    std::string m_text;
    bool m_textArrived = false;
    bool m_versionKnown = false;
    std::map<AppSwitch, CommonConfig> m_switches;
    std::vector<LoginReward> m_loginRewards;
    std::map<int, SetCryConfig> m_buyIns;
    std::map<enumGuessHandType, int> m_guessHandTimes;
};
