// The one store of client state, made up of a small store for each subject. Message handlers write it, screens read it.
#pragma once

#include <cstdint>
#include <string_view>

#include "state/activity/AchievementStore.h"
#include "state/activity/ActivityStore.h"
#include "state/features/BroadcastStore.h"
#include "state/features/ClubStore.h"
#include "state/features/DealerStore.h"
#include "state/features/MailStore.h"
#include "state/features/ShopStore.h"
#include "state/features/SocialStore.h"
#include "state/player/GuideStore.h"
#include "state/player/LoginStore.h"
#include "state/player/RoleStore.h"
#include "state/player/VipStore.h"
#include "state/rooms/LobbyStore.h"
#include "state/table/HandHistoryStore.h"
#include "state/table/SideBetStore.h"
#include "state/table/TableStore.h"
#include "state/tournament/TournamentStore.h"

class DataManager : public RoleStore,
                    public LoginStore,
                    public GuideStore,
                    public VipStore,
                    public LobbyStore,
                    public TableStore,
                    public SideBetStore,
                    public HandHistoryStore,
                    public TournamentStore,
                    public ActivityStore,
                    public AchievementStore,
                    public MailStore,
                    public SocialStore,
                    public BroadcastStore,
                    public ShopStore,
                    public DealerStore,
                    public ClubStore {
public:
    static DataManager* sharedDataManager();

    /// Empties the table. With `full`, at a logout or before a login, also what belongs to the session.
    void reset(bool full);
    void onLoginOut();

    /// The time of "MM-DD hh:mm" in the current local year; 0 for a text that is too short.
    static std::int64_t GetTimeStampByStr(std::string_view text);

    /// The common sound of the next button click.
    int m_nClickSoundId = 1;

private:
    DataManager();
};

/// Short for the shared store.
inline DataManager& clientState() {
    return *DataManager::sharedDataManager();
}
