/*
 * Plays the end of a hand on a seat: the two cards, the winner's lights and badge, the name of the
 * hand and the amount won. The cards, lights and badge come from the layout through bind() and are
 * reused, so each showing first resets what the last one left, and clear() hides them. The hand's
 * name, the flowers and the amount are made anew as children of the seat and remove themselves
 * when their actions end. celebrate() starts the lights and goes on to the name and, for high
 * hands, the flowers.
 */
#include "table/seat/SeatShowdown.h"

#include <fmt/format.h>

#include "common/text/Money.h"
#include "table/shared/DeskEffects.h"

using namespace engine;

namespace {

constexpr int kHandTypeTag = 12036;
constexpr int kHandTypeZOrder = 110;
constexpr int kFlowerZOrder = -97;

/// From a high card up.
constexpr std::array kHandTypePictures{"gaopai",  "yidui", "liangdui", "santiao",     "shunzi",
                                       "tonghua", "hulu",  "sitiao",   "tonghuashun", "huangjiatonghuashun"};

// One flower of the burst: the seconds it waits, how far it flies from the seat's centre, and the
// angle it turns to.
struct Flower {
    float delay;
    Point offset;
    float degrees;
};

// The last flower starts after 1 second and flies for 2, so the burst is over after 3 seconds.
constexpr Flower kFlowers[] = {
    {0.1f, {0, 150}, 225},    {0.5f, {-150, 0}, 270},     {0.3f, {0, -150}, 330},    {0.15f, {150, 0}, 350},
    {0.8f, {-40, 150}, 225},  {1.0f, {-170, -60}, 270},   {0.75f, {100, -160}, 330}, {0.23f, {130, 150}, 350},
    {0.45f, {-40, 200}, 225}, {0.68f, {-180, -120}, 270}, {0.35f, {90, -140}, 330},  {0.89f, {160, -60}, 350},
};

/// Shows the node for as long as the action runs.
void play(Node& node, Action action, float scale = 1) {
    // An action left from an earlier win would end in its own hide() and take the node away in the
    // middle of this one. Scale and opacity are reset too, since spreadAndFade() leaves a node at
    // double size and fully transparent.
    node.stopAllActions();
    node.setVisible(true);
    node.setScale(scale);
    node.setOpacity(255);
    node.run(act::sequence(std::move(action), act::hide()));
}

Action spreadAndFade(float seconds) {
    return act::spawn(act::fadeOut(seconds), act::scaleTo(seconds, 2));
}

}  // namespace

void SeatShowdown::bind(LayoutBindings& layout) {
    layout.member("card1", m_cards[0]);
    layout.member("card2", m_cards[1]);
    layout.member("m_winBack", m_winBack);
    layout.member("m_winParticle", m_winParticle);
    layout.member("m_winCover1", m_winCover1);
    layout.member("m_winCover2", m_winCover2);
    layout.member("m_winner", m_winner);
}

void SeatShowdown::clear() {
    for (Node* node : std::initializer_list<Node*>{m_cards[0], m_cards[1], m_winBack, m_winParticle, m_winCover1,
                                                   m_winCover2, m_winner}) {
        // Stopped as well as hidden, so that no flip or light goes on working on a node that has
        // been put away.
        node->stopAllActions();
        node->setVisible(false);
    }
}

// The common start of turnUp() and showChosen(). It ends a running flip, so they must call it
// before they start their own.
void SeatShowdown::layOpen(const HoleCards& cards) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        m_cards[i]->stopAllActions();
        m_cards[i]->setNormal();
        m_cards[i]->showCard(cards[i]);
        m_cards[i]->setVisible(cards[i] != kNoCard);
    }
}

void SeatShowdown::turnUp(const HoleCards& cards) {
    layOpen(cards);
    if (cards[0] != kNoCard) m_cards[0]->flipPoker(0.3f);
    if (cards[1] != kNoCard) m_cards[1]->flipPoker(0.5f);
}

void SeatShowdown::showChosen(const HoleCards& cards) {
    layOpen(cards);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // layOpen() has hidden the cards that are not known; here they come back, but are not
        // flipped.
        m_cards[i]->setVisible(true);
        if (cards[i] != kNoCard) m_cards[i]->flipPoker(0.1f * (i + 1));
    }
}

void SeatShowdown::highlightFor(int seat) {
    for (const Ref<CardNode>& card : m_cards) card->highlightFor(seat);
}

// The timings are matched: the particles, both covers and the badge each run for 3 seconds, the
// badge as 0.1 + 0.2 + 0.4 + 2.3. Only the back light ends sooner, after 2.6. A change to one step
// should keep its sum.
void SeatShowdown::celebrate(HandType hand, Point badge) {
    m_winner->setPosition(badge);
    play(*m_winBack, spreadAndFade(2.6f));
    play(*m_winParticle, spreadAndFade(3));
    play(*m_winCover1, act::repeat(act::sequence(act::fadeIn(0.5f), act::fadeOut(0.5f)), 3));
    play(*m_winCover2, act::sequence(act::fadeIn(0.8f), act::fadeOut(0.8f), act::fadeIn(0.8f), act::fadeOut(0.6f)));
    play(*m_winner,
         act::sequence(act::spawn(act::fadeIn(0.1f), act::scaleTo(0.1f, 1)),
                       deskEffects::scaleThrough({1.3f, 0.9f}, 0.1f),
                       deskEffects::scaleThrough({1.2f, 1, 1.1f, 1, 1.1f, 1, 1.02f, 1}, 0.05f), act::delay(2.3f)),
         0.7f);
    // A flush itself brings no flowers, only the hands ranked above it.
    if (hand > HandType::Flush) onPlayBombEffect();
    showHandType(hand);
}

void SeatShowdown::showAmount(Chips won) {
    // It rises between the plate of the stack and the ranks of the cards.
    constexpr float kRise = 12;
    // With no hold, the amount is gone after 1.4 seconds: 0.2 to fade in, 1 to rise, 0.2 to fade
    // out.
    deskEffects::showRisingAmount(m_seat, m_seat.size().center() - Point{0, 22},
                                  "+" + Utilities::GetMoneyString(won, 3), 0, kRise);
}

void SeatShowdown::showHandType(HandType hand) {
    // Taken away before the check below, so an old name goes even if the new hand has no picture.
    m_seat.removeChildByTag(kHandTypeTag);
    // Hand 1 takes picture 0. A hand of 0 wraps round to the largest index, so the one comparison
    // below turns away values on both sides of the range.
    const std::size_t index = static_cast<std::size_t>(hand) - 1;
    if (index >= kHandTypePictures.size()) return;
    const auto name = make<Sprite>(fmt::format("paixing_{}.png", kHandTypePictures[index]));
    name->setPosition(m_seat.size().center() + Point{0, 60});
    deskEffects::addPlate(*name, {std::max(name->width(), 108.f), 40});
    name->run(deskEffects::bannerShow(1, 0.2f));
    m_seat.addChild(name, kHandTypeZOrder, kHandTypeTag);
}

void SeatShowdown::onPlayBombEffect() {
    for (const Flower& flower : kFlowers) {
        const auto sprite = make<Sprite>("cards_caohua1a.png");
        sprite->setPosition(m_seat.size().center());
        // Transparent until its delay has passed, when it fades in while it shrinks from triple
        // size and flies out.
        sprite->setOpacity(0);
        sprite->setScale(3);
        sprite->run(
            act::sequence(act::delay(flower.delay),
                          act::spawn(act::easeInOut(act::moveBy(2, flower.offset), 3), act::rotateTo(2, flower.degrees),
                                     act::scaleTo(1, 1), act::sequence(act::fadeIn(1), act::fadeOut(1))),
                          act::removeSelf()));
        m_seat.addChild(sprite, kFlowerZOrder);
    }
}
