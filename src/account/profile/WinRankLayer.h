// The profile of a big winner of the main menu's list. It is the other player's profile, but finds the player by his
// character id alone and, for the phone-number account, takes his record from a web script and his head from the list.
// headPicture() names that head, where a texture would otherwise be kept.
#pragma once

#include "account/profile/OthersInfoLayer.h"

class WinRankLayer : public OthersInfoLayer {
public:
    /// The same refusals as the other player's profile.
    static void showWinRankLayer(engine::Node* parent, const stVornUserData* user, std::uint32_t charId);
    /// The panel opened last, while it lives.
    static inline engine::Weak<WinRankLayer> INSTANCE;

    WinRankLayer(const stVornUserData* user, std::uint32_t charId);

    void onEventDone(Event id, const EventData& data) override;

    /// Null for an answer that does not parse; its record has the fields of the keys that are there.
    static std::optional<Proto::stRoleMainData> readDetail(std::string_view answer);

private:
    void fetchRole() override;
    void showIdentity(const Proto::stRoleMainData* role) override;
    void freshHeadList() override;
    void updateSentChipTimes() override;
    void freshDashifen2() override;
    void sendphp() override;
    void parseRtn(std::string_view answer) override;
    void linkPropStrip(engine::Node*) override {}

    void splitWinRankPlayerData(std::string_view answer);
    std::string headPicture() const;

    int m_masterRank = -1;
    int m_rankTrend = -1;
};
