/*
 * Keeps the prop catalogue, the bag and the dragon ball holders in a single instance that is fed
 * mostly by events. onEventDone sends the downloaded catalogue to readCatalogue and changes of the
 * bag to set and remove. The bag holds at most one item for each prop id, because set looks for a
 * held item before it appends. Using a room card needs both sides: the item in the bag and its
 * entry in the catalogue.
 */
#include "state/props/PropManager.h"

#include "common/Routes.h"
#include "common/events/EventManager.h"
#include "engine/core/Log.h"
#include "net/ServerLinks.h"
#include "state/DataManager.h"
#include "state/Records.h"
#include "state/config/ConfigFile.h"

namespace {

constexpr std::size_t kPictureBytes = 63;
constexpr std::size_t kNameBytes = 127;
constexpr std::size_t kExplanationBytes = 255;
constexpr std::size_t kUseTextBytes = 511;

PropItemInfo readProp(const engine::XmlElement& prop) {
    // The attribute may be a word or a number: "True" and "1" both mark a sprite frame, "0" does
    // not.
    const std::string inSheet = prop.text("plist");
    return {.id = prop.number<std::uint16_t>("id"),
            .picture = fittedText(prop, "src", kPictureBytes),
            .name = fittedText(prop, "name", kNameBytes),
            .explanation = fittedText(prop, "explain", kExplanationBytes),
            .useText = fittedText(prop, "text", kUseTextBytes),
            .pictureIsFrame = inSheet == "true" || inSheet == "True" || inSheet == "TRUE" || prop.number("plist") != 0,
            .kind = static_cast<PropKind>(prop.number<std::uint32_t>("type"))};
}

auto isProp(int propId) {
    return [=](const tBagItem& item) { return item.propID == propId; };
}

}  // namespace

PropManager* PropManager::getIntance() {
    // Never deleted, so the observer that the constructor registers stays valid while the program
    // runs.
    static auto* instance = new PropManager;
    return instance;
}

PropManager::PropManager() {
    EventManager::sharedEventManager()->addObserver(this);
}

void PropManager::onEventDone(Event id, const EventData& data) {
    const auto setItems = [this](const auto* list) {
        if (!list) return;
        for (const tBagItem& item : *list) set(item);
    };
    if (id == Event::PropConfigDownloaded && data.isText()) {
        readCatalogue(data.text());
    } else if (id == Event::PropRemoved) {
        if (const auto* removed = data.as<Proto::stPropRemoved>()) remove(removed->propID, removed->count);
    } else if (id == Event::PropUpdated) {
        // The event may carry either of two lists. Both are tried, and setItems skips a null one.
        setItems(data.as<Proto::ListView<Proto::stBagList>>());
        setItems(data.as<Proto::ListView<Proto::stBagUpdate>>());
    }
}

void PropManager::requestConfig() const {
    if (!hasRequestConfig()) ConfigFile::kProps.request();
}

void PropManager::readCatalogue(std::string_view xml) {
    for (const auto& prop : ConfigFile::kProps.parse(xml).child("Props").children("Prop")) {
        // Appending to a deque leaves pointers to its elements valid. getConfig hands such
        // pointers out and m_roomCard keeps one, so a vector would not do here.
        m_catalogue.push_back(readProp(prop));
    }
}

const PropItemInfo* PropManager::getConfig(int propId) const {
    return records::find(m_catalogue, [&](const PropItemInfo& prop) { return prop.id == propId; });
}

// The pointer leads into a vector, so it must not be kept across a call that adds or erases items.
tBagItem* PropManager::findItem(int propId) {
    return records::find(m_bag, isProp(propId));
}

tBagItem PropManager::get(int propId) const {
    return records::orEmpty(records::find(m_bag, isProp(propId)));
}

bool PropManager::isEnough(int propId, int count) const {
    const tBagItem* item = records::find(m_bag, isProp(propId));
    // A prop that is not in the bag is never enough, not even for a count of 0.
    return item && item->count >= count;
}

void PropManager::set(const tBagItem& item) {
    if (tBagItem* held = findItem(item.propID)) {
        held->count = item.count;
    } else {
        m_bag.push_back(item);
    }
}

void PropManager::add(const tBagItem& item) {
    tBagItem sum = item;
    // set overwrites the count, so the sum is made first: 3 held and 2 added are stored as 5. For
    // a new prop get contributes 0.
    sum.count += get(item.propID).count;
    set(sum);
}

void PropManager::remove(int propId, int count) {
    tBagItem* held = findItem(propId);
    // Strictly more, so that no item stays with a count of 0 or less: taking 2 of 5 leaves 3,
    // while taking 5 or 7 of 5 deletes the item.
    if (held && held->count > count) {
        held->count -= count;
    } else {
        del(propId);
    }
}

void PropManager::del(int propId) {
    std::erase_if(m_bag, isProp(propId));
}

// Gives 1 or 0, not the number of cards: an item with a count of 3 still gives 1. The catalogue
// entry is required because onRequestPWRoom passes it on to setitemInfo.
int PropManager::getPWCardNum() const {
    // The bag holds one item for each prop.
    return isEnough(PropId::kRoomCard, 1) && getConfig(PropId::kRoomCard) ? 1 : 0;
}

void PropManager::onRequestPWRoom() {
    if (getPWCardNum() == 0) {
        routes().ui.toast("包裹中没有建房卡");
        return;
    }
    setitemInfo(getConfig(PropId::kRoomCard));
    ConfigFile::kPasswordRooms.request();
    Proto::stUseRoomCardC request;
    request.userCharID = clientState().role().charID;
    SendLoginServerData(request);
}

void PropManager::parseConfig(std::string_view passwordRoomXml) {
    if (passwordRoomXml.empty()) return;
    engine::log::debug("PropManager::parseConfig szDataBuffer:{}", passwordRoomXml);
    m_passwordRooms = PasswordRoomConfig::parse(passwordRoomXml);
}

void PropManager::addDragonballInfo(const Proto::ball_Player& holder) {
    m_ballHolders.push_back(holder);
    // An id of 0 names no player, and the own role is already held, so neither is asked for.
    if (holder.charID != 0 && holder.charID != clientState().role().charID) {
        clientState().OnRequestOtherRoleData(holder.account.view());
    }
}

int PropManager::getDragonballNumByCharID(Proto::CharID charId) const {
    // Counts entries, which addDragonballInfo appends without looking for duplicates: a player
    // listed three times gives 3.
    return static_cast<int>(
        std::ranges::count_if(m_ballHolders, records::withKey(&Proto::ball_Player::charID, charId)));
}
