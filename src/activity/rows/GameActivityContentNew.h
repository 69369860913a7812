// A row of the poker tab: a card-party prize, the hand it asks for, how far the player has come and the claim.
#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "state/activity/GameActivity.h"
#include "ui/base/Screen.h"

class GameActivityContentNew : public View {
public:
    static constexpr float kWidth = 884;
    static constexpr float kHeight = 95;

    GameActivityContentNew();

    /// The row keeps only the item's id and looks it up again, as every report of the room server may append to the
    /// list. An item that is no longer stored shows nothing. `flag` is not used.
    void setProperty(const GameActivityProperty* item, bool flag = false);
    void setCardsNums(std::string_view text);
    int itemId() const { return m_id; }

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    /// Null once the item has gone.
    const GameActivityProperty* item() const;
    void fill(const GameActivityProperty& item);
    void onGet();
    void onRule();

    engine::Ref<engine::Button> m_get;
    engine::Ref<engine::Button> m_cannotGet;
    engine::Ref<engine::Sprite> m_reward;
    engine::Ref<engine::Sprite> m_hand;
    engine::Ref<engine::Node> m_cards;
    engine::Ref<engine::Label> m_left;
    int m_id = 0;
    bool m_hasItem = false;
};

/// The frame that pictures a card-party hand; empty for a kind that has none.
std::string_view handPicture(HandType kind);
/// Draws digits and "/" side by side as pictures, the node centred on its position.
void showActivityDigits(engine::Node& into, std::string_view text);
/// Sends the claim of a card-party item, or opens the contact form that it asks for.
void claimCardPartyItem(const GameActivityProperty& item);
bool activityNeedsContactForm(const GameActivityProperty& item);
/// The card-party item of that id as the store holds it now; null once it has gone.
const GameActivityProperty* findCardPartyItem(int id);
/// What a row that shows the item `id` does on an event: an item that changed, or its claim that came back (a claim
/// paid directly is toasted), refills it through `refill` with the item as the store holds it now. An item that has
/// gone changes nothing.
void followCardPartyItem(int id, Event event, const EventData& data,
                         const std::function<void(const GameActivityProperty&)>& refill);
