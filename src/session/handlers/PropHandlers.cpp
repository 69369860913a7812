/*
 * Keeps the bag and the dragon balls in PropManager in step with the server and posts events that
 * carry the message itself. Bag messages are acknowledged to the login server after their event.
 * Own dragon balls arrive as a complete set that replaces the old one, and their arrival triggers
 * the request for the players who hold balls.
 */
#include "session/handlers/PropHandlers.h"

#include "common/events/EventManager.h"
#include "net/ServerLinks.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"
#include "state/props/PropManager.h"

namespace handlers {
namespace {

void postAndAcknowledge(Event id, const EventData& message) {
    postEvent(id, message);
    SendLoginServerData(Proto::stBagAckC());
}

}  // namespace

void onPropInfo(const Proto::ListView<Proto::stBagList>& bag) {
    for (const auto& item : bag) PropManager::getIntance()->set(item);
    postAndAcknowledge(Event::PropUpdated, &bag);
}

void onUpdateProp(const Proto::ListView<Proto::stBagUpdate>& update) {
    // Stores nothing here, unlike onPropInfo: the changes reach the listeners through the message
    // in the event.
    postAndAcknowledge(Event::PropUpdated, &update);
}

void onDelProp(const Proto::stPropRemoved& removal) {
    postAndAcknowledge(Event::PropRemoved, &removal);
}

void onExchangeItemInfo(const Proto::stExchangeItems& items) {
    postEvent(Event::ExchangeItemInfo, &items);
    clientState().setExchangeItemInfo(items);
}

void onRespGetBallInfoRS(const Proto::stOwnBalls& own) {
    auto* props = PropManager::getIntance();
    // All dragon balls are removed first, so that one the server no longer lists disappears from
    // the bag.
    for (int id = PropId::kFirstDragonBall; id <= PropId::kLastDragonBall; ++id) props->del(id);
    SendLoginServerData(Proto::stBallPlayersC());
    int held = 0;
    for (const auto& ball : own.balls) {
        // A propID of 0 is an empty place and is not counted: with two filled places among the
        // entries, setdragonNum gets 2.
        if (ball.propID == 0) continue;
        props->set({.propID = static_cast<std::uint16_t>(ball.propID), .count = 1, .expiry = ball.expiry});
        ++held;
    }
    props->setdragonNum(held);
    postEvent(Event::PropUpdated, &own);
}

void onRespgetBallPlayerRS(const Proto::stBallPlayers& standings) {
    auto* props = PropManager::getIntance();
    props->clearDragonballInfo();
    int slot = 0;
    // Taken by value, because ballID may be filled in below while the event must still carry the
    // message as it came.
    for (auto holder : standings.players) {
        ++slot;
        if (holder.ballID == 0) {
            // A ball without a holder gets its place in the list, counted from 1, as its ID: the
            // third entry becomes ball 3. Entries with a holder have their user data requested
            // instead.
            holder.ballID = slot;
        } else {
            CVornGenerate::sharedVornGenerate()->onRequestUserData(holder.account.view());
        }
        props->addDragonballInfo(holder);
    }
    postEvent(Event::DragonBallPlayers, &standings);
}

void onRespgetBallHead(const Proto::stBallHeads& heads) {
    auto* props = PropManager::getIntance();
    props->clearDragonHeads();
    for (std::size_t i = 0; i < std::extent_v<decltype(heads.charIDs)>; ++i) {
        if (heads.charIDs[i] != 0) props->setDragonHeadID(heads.charIDs[i]);
    }
}

}  // namespace handlers
