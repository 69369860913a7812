// The tournaments as their two downloaded files define them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/config/RichTextFormat.h"

/// In costs and prizes, the prop id that stands for chips.
inline constexpr std::uint32_t kChipsPropId = 1;

/// The prize of one finishing place.
struct Game_Data_Reward {
    struct Game_Data_Reward_Item {
        std::uint32_t nId = 0;
        std::uint32_t nCount = 0;
    };

    /// How many of that prop the prize holds.
    std::uint32_t getNums(std::uint32_t id) const;

    int nRank = 0;
    int nMasterExp = 0;
    std::vector<Game_Data_Reward_Item> vecItems;
    std::vector<RichTextFormat> vecReslut;
};

/// A blind level. The big blind is twice the small one.
struct Game_Data_IncBlind {
    int nSmallBlind = 0;
    int nPreBlind = 0;  ///< The ante.
};

/// One part of what signing up costs.
struct Game_Mtt_PropInfo {
    std::uint32_t nPropId = 0;
    std::uint32_t nCount = 0;
};

/// A multi-table tournament.
struct Game_Mtt_Data {
    /// The high bounds are the small blinds of the last levels that offer an add-on and a rebuy.
    struct BuyIn {
        int nAddonHiBound = 0;
        int nMaxAddOn = 0;
        int nNeedChip = 0;
        int nMaxBuyIn = 0;
        int nBuyInHiBound = 0;
        int nBuyInLowBound = 0;
    };

    int nId = -1;
    int nNeedChip = 0;
    std::string strPic;            ///< A file of "/res/mtt/" on the configuration server.
    std::string strBeginTime;      ///< "%Y-%m-%d %H:%M:%S"
    std::string strEndTime;        ///< When its listing ends.
    std::string strShowBeginTime;  ///< Not from the file: the hall writes it and sorts by it.
    int nInterval = 0;             ///< Seconds between blind rises.
    std::vector<Game_Data_Reward> vecRewards;
    std::vector<Game_Data_IncBlind> vecIncBlinds;
    std::vector<RichTextFormat> vecExplanation;
    std::vector<Game_Mtt_PropInfo> vecEnrollItems;
    BuyIn buyIn;
    std::string strName;
    std::string strStartTip;
    std::string strEnrollDescp;
    int nTipChip = 1;
    int nMaxUser = 0;
    std::uint32_t nInitChip = 2000;
};

/// A sit-and-go tournament.
struct Game_Sng_Data {
    int nId = -1;
    int nNeedNum = 0;  ///< The players that start a table.
    std::string strName;
    std::string strNamePic;  ///< A sprite frame.
    int nNeedChip = 0;
    int nInterval = 0;  ///< Seconds between blind rises.
    std::vector<Game_Data_Reward> vecRewards;
    std::vector<Game_Data_IncBlind> vecIncBlinds;
};
