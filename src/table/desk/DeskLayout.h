// What the parts of the desk share: the nodes around the table and where they rest, which seat each position shows,
// and the times that chain the animations of a hand.
#pragma once

#include <array>
#include <vector>

#include "table/desk/ChipPile.h"
#include "table/desk/ChipsSprite.h"
#include "table/seat/PlayerStatusNode.h"

/// A node that moves about, and the place that the layout gave it.
template <class T>
struct Homed {
    void bind(LayoutBindings& layout, std::string_view name) {
        layout.member(name, node);
        home = node->position();
        rotation = node->rotation();
    }
    /// Stops the node and puts it back.
    void rest(bool visible) const {
        node->stopAllActions();
        node->setPosition(home);
        node->setRotation(rotation);
        node->setOpacity(255);
        node->setVisible(visible);
    }
    T* operator->() const { return node; }

    engine::Ref<T> node;
    engine::Point home;
    float rotation = 0;
};

/// Everything that belongs to one position.
struct DeskPlace {
    int position = 0;
    Homed<PlayerStatusNode> seat;
    std::array<Homed<engine::Sprite>, 2> faceDown;
    Homed<engine::Sprite> dealerButton;
    ChipPile bet;
    /// Carries this position's bets, sweeps and winnings.
    engine::Ref<ChipsSprite> flyChips;
};

class DeskLayout {
public:
    static int positionsForRoom();
    static std::string_view fileForRoom();

    explicit DeskLayout(engine::Node& owner) : desk(owner) {}
    void bind(LayoutBindings& layout);

    int count() const { return static_cast<int>(places.size()); }
    int getPosForSeat(int seat) const;
    int getSeatAtPos(int position) const;
    bool isSelfOnTable() const;
    /// Null for a number that the desk does not have.
    DeskPlace* placeAt(int position);
    DeskPlace* placeOf(int seat) { return placeAt(getPosForSeat(seat)); }
    PlayerData* playerAt(const DeskPlace& place) const;
    bool isOwn(const DeskPlace& place) const;

    /// The seconds from now until a time of the desk's clock; 0 once it has passed.
    float secondsUntil(double time) const { return static_cast<float>(std::max(0., time - runTime)); }
    /// Unless a new hand starts first.
    void later(float seconds, std::function<void()> callback, int tag = engine::kNoTag);

    engine::Node& desk;
    std::vector<DeskPlace> places;
    engine::Ref<engine::Sprite> dealer;
    /// The own seat less one. It stays when the player stands up.
    int rotation = 0;

    // The desk's clock, and when the latest community card and the latest sweep come to rest.
    double runTime = 0;
    double boardEndTime = 0;
    double potEndTime = 0;
};
