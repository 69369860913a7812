// Everything about props: their catalogue, the player's bag, the dragon balls, and what a room card can open.
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/events/EventObserver.h"
#include "proto/Props.h"
#include "state/props/PasswordRoomConfig.h"

namespace PropId {
inline constexpr int kRoomCard = 70;
inline constexpr int kHorn = 90;
/// The balls of one to seven stars.
inline constexpr int kFirstDragonBall = 2001;
inline constexpr int kLastDragonBall = 2007;
inline constexpr int kWish = 2008;
}  // namespace PropId

/// What using a prop does. A kind without a name asks for contact data first.
enum class PropKind : std::uint32_t { Unusable = 0, Instant = 3, Horn = 4, RichManCard = 5, DragonBall = 6 };

struct PropItemInfo {
    std::uint16_t id = 0;
    std::string picture;  ///< A file of "/res/item/" on the configuration server, or a sprite frame.
    std::string name;
    std::string explanation;
    std::string useText;  ///< Unless it is empty, the player confirms it before using the prop.
    bool pictureIsFrame = false;
    PropKind kind = PropKind::Unusable;
};

using tBagItem = Proto::tBagItem;

/// What the player types into the contact form of a prop that is delivered outside the game.
struct PropContact {
    std::string name;
    std::string address;  ///< Or the wish, for the wish prop.
    std::string mobile;
};

class PropManager : public EventObserver {
public:
    static PropManager* getIntance();

    /// Requests the catalogue unless it is held.
    void requestConfig() const;
    bool hasRequestConfig() const { return !m_catalogue.empty(); }
    /// Null for an unknown prop. An entry stays where it is for good.
    const PropItemInfo* getConfig(int propId) const;

    const std::vector<tBagItem>& bag() const { return m_bag; }
    /// All zero for a prop that is not in the bag.
    tBagItem get(int propId) const;
    bool isEnough(int propId, int count) const;
    /// An item that is in the bag keeps its expiry.
    void set(const tBagItem& item);
    void add(const tBagItem& item);
    /// An item of which none are left leaves the bag.
    void remove(int propId, int count);
    void del(int propId);
    void clear() { m_bag.clear(); }

    /// How many items of the bag are room cards that can be used.
    int getPWCardNum() const;
    /// Uses a room card, or says that there is none.
    void onRequestPWRoom();
    /// The catalogue entry of the room card in use; null until one has been used.
    const PropItemInfo* getitemInfo() const { return m_roomCard; }
    void setitemInfo(const PropItemInfo* roomCard) { m_roomCard = roomCard; }
    /// An empty text changes nothing.
    void parseConfig(std::string_view passwordRoomXml);
    const PasswordRoomConfig& passwordRoomConfig() const { return m_passwordRooms; }

    /// How many dragon balls the player holds.
    int getdragonNum() const { return m_ownBalls; }
    void setdragonNum(int count) { m_ownBalls = count; }
    const std::vector<Proto::ball_Player>& dragonballInfos() const { return m_ballHolders; }
    /// Also asks for the role of a holder who is not the player.
    void addDragonballInfo(const Proto::ball_Player& holder);
    void clearDragonballInfo() { m_ballHolders.clear(); }
    int getDragonballNumByCharID(Proto::CharID charId) const;
    /// The players who wear the dragon frame.
    bool isDragon(Proto::CharID charId) const { return m_dragonHeads.contains(charId); }
    void setDragonHeadID(Proto::CharID charId) { m_dragonHeads.insert(charId); }
    void clearDragonHeads() { m_dragonHeads.clear(); }

    void onEventDone(Event id, const EventData& data) override;

private:
    PropManager();

    void readCatalogue(std::string_view xml);
    tBagItem* findItem(int propId);

    std::deque<PropItemInfo> m_catalogue;
    std::vector<tBagItem> m_bag;
    const PropItemInfo* m_roomCard = nullptr;
    PasswordRoomConfig m_passwordRooms;
    int m_ownBalls = 0;
    std::vector<Proto::ball_Player> m_ballHolders;
    std::set<Proto::CharID> m_dragonHeads;
};
