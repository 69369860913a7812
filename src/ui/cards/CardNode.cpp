/*
 * Draws one playing card from a layout and animates its flip, its greying and its lift when
 * picked. The card that the node holds and the card that is drawn are kept apart, so that it can
 * lie face down while its value is known. paint() is where the drawn card changes, and the flip
 * calls it twice.
 */
#include "ui/cards/CardNode.h"

#include <fmt/format.h>

#include "common/sound/Sounds.h"
#include "engine/action/Actions.h"
#include "state/DataManager.h"
#include "state/table/ExchangeManager.h"

using namespace engine;

namespace {

constexpr int kFlipTag = 15442;
constexpr int kHighlightTag = 15443;
constexpr float kHalfFlipSeconds = 0.1f;
constexpr float kLift = 11;
constexpr Color kGrey{128, 128, 128};

// Indexed by suitOf(), so the order must follow the values of Suit.
constexpr std::array kSuitNames{"fangkuai", "caohua", "taoxin", "heitao"};
constexpr std::array kRankNames{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

bool isAmong(Card card, const FiveCards& cards) {
    return card != kNoCard && std::ranges::count(cards, card) != 0;
}

}  // namespace

CardNode::CardNode() {
    m_body = QxLayoutReader::readLayoutFile("card", [this](LayoutBindings& layout) { bind(layout); });
    addChild(m_body);
    setSize(m_body->size());
    setAnchor({0.5f, 0.5f});
    m_face->setCascadeColor(true);
    paint(kNoCard);
}

void CardNode::bind(LayoutBindings& layout) {
    layout.member("face", m_face);
    layout.member("m_bgSprite", m_bgSprite);
    layout.member("m_smallColor", m_smallColor);
    layout.member("m_num", m_num);
    layout.member("m_bigColor", m_bigColor);
    layout.member("m_active", m_active);
    layout.member("m_active2", m_active2);
}

void CardNode::makePoker() {
    paint(m_card);
    setFlipAngle(0);
}

void CardNode::showCard(Card card) {
    setCard(card);
    makePoker();
}

// Draws the given card without touching m_card; kNoCard gives the back, whose picture depends on
// whether an exchange card exists.
void CardNode::paint(Card card) {
    m_drawnCard = card;
    const char* back =
        ExchangeManager::getIntance()->isCardExist() ? "heartexchange_cardbig.png" : "cards_card_back_big.png";
    m_bgSprite->setPicture(card == kNoCard ? back : "cards_paimiankongbai.png");

    // A byte that is no card of the deck gives a blank face.
    const auto suit = static_cast<std::size_t>(suitOf(card));
    // Rank 11 gives index 10, "J"; rank 0 gives -1, which turns huge and fails the check below.
    const auto rank = static_cast<std::size_t>(rankOf(card) - 1);
    const bool isOfDeck = suit < kSuitNames.size() && rank < kRankNames.size();
    for (Sprite* part : {m_smallColor.get(), m_num.get(), m_bigColor.get()}) part->setVisible(isOfDeck);
    if (isOfDeck) {
        const bool isRed = suitOf(card) == Suit::Diamonds || suitOf(card) == Suit::Hearts;
        m_bigColor->setPicture(fmt::format("cards_{}1.png", kSuitNames[suit]));
        m_smallColor->setPicture(fmt::format("cards_{}2.png", kSuitNames[suit]));
        m_num->setPicture(fmt::format("cards_{}{}.png", isRed ? 'r' : 'b', kRankNames[rank]));
    }
    refrenshActiveCard();
}

void CardNode::flipPoker(float delay) {
    stopAction(kFlipTag);
    // A flip stopped halfway would otherwise leave the card at an angle.
    setFlipAngle(0);
    paint(kNoCard);
    // The picture changes at -90 degrees, when the card is edge-on, and the second half starts
    // from 90 so that the face is not mirrored. After the delay the flip takes 0.2 seconds.
    run(act::sequence(act::delay(delay), act::show(), act::flip(kHalfFlipSeconds, 0, -90),
                      act::call([this] { paint(m_card); }), act::flip(kHalfFlipSeconds, 90, 0)),
        kFlipTag);
}

bool CardNode::isFlipping() const {
    return isRunning(kFlipTag);
}

void CardNode::showHighLight(bool isBright) {
    stopAction(kHighlightTag);
    m_face->setColor(isBright ? kWhite : kGrey);
}

void CardNode::highlightFor(int seat) {
    const PlayerData* player = clientState().getPlayer(seat);
    if (!player) return;
    // This stops the timer of an earlier highlight, so it has to come before the new one starts. A
    // card outside the player's best cards stays grey for two seconds.
    showHighLight(isAmong(m_card, player->bestCards));
    if (isGrey()) run(act::sequence(act::delay(2), act::call([this] { setNormal(); })), kHighlightTag);
}

// Goes by the drawn card, so a card lying face down does not give itself away by its highlight.
void CardNode::refrenshActiveCard() {
    m_active->setVisible(isAmong(m_drawnCard, clientState().getGameData()->highlightCards));
}

void CardNode::createSelBtn() {
    if (m_selectButton) return;
    // As a child of the body, the button rises with the card; it stays hidden until setSelBtn()
    // shows it.
    m_selectButton = m_body->add<Button>();
    m_selectButton->setSize({80, 108});
    m_selectButton->setPosition(size().center());
    m_selectButton->setVisible(false);
    m_selectButton->onTap([this] { onSelectCard(); });
}

void CardNode::setSelBtn(bool visible) {
    if (m_selectButton) m_selectButton->setVisible(visible);
}

void CardNode::setSeledState(bool selected) {
    if (selected == getSeledState()) return;
    m_active2->setVisible(selected);
    // The move's goal is absolute, so a second tap during the move turns the card round where it
    // is, and it still ends at 0 or 11.
    m_body->stopAllActions();
    m_body->run(act::moveTo(0.08f, {0, selected ? kLift : 0}));
}

void CardNode::onSelectCard() {
    clientState().m_nClickSoundId = static_cast<int>(enumCommonSound::CardPicked);
    setSeledState(!getSeledState());
}
