// One playing card, face up or down. Layouts name it as <CardNode/>.
#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "state/cards/Card.h"
#include "ui/base/QxLayoutReader.h"

class CardNode : public engine::Node {
public:
    CardNode();

    /// Shows at the next makePoker() or flipPoker().
    void setCard(Card card) { m_card = card; }
    Card card() const { return m_card; }
    /// Draws the face, or the back for no card.
    void makePoker();
    /// Both at once.
    void showCard(Card card);
    /// No card while the back shows.
    Card drawnCard() const { return m_drawnCard; }

    /// Shows the back at once. After the delay the node shows and turns over.
    void flipPoker(float delay);
    bool isFlipping() const;

    void setNormal() { showHighLight(true); }
    void setGary() { showHighLight(false); }
    void showHighLight(bool isBright);
    bool isGrey() const { return m_face->color() != engine::kWhite; }
    /// Greys the card for two seconds unless it is among the best five of the player at that seat.
    void highlightFor(int seat);
    /// Marks the card if it helps to make the own hand.
    void refrenshActiveCard();

    // A tap picks the card to be shown to the table, and lifts it.
    void createSelBtn();
    void setSelBtn(bool visible);
    void setSeledState(bool selected);
    bool getSeledState() const { return m_active2->isVisible(); }

private:
    void bind(LayoutBindings& layout);
    void paint(Card card);
    void onSelectCard();

    engine::Ref<engine::Node> m_body;
    engine::Ref<engine::Node> m_face;
    engine::Ref<engine::Sprite> m_bgSprite;
    engine::Ref<engine::Sprite> m_smallColor;
    engine::Ref<engine::Sprite> m_num;
    engine::Ref<engine::Sprite> m_bigColor;
    engine::Ref<engine::Sprite> m_active;
    engine::Ref<engine::Sprite> m_active2;
    engine::Ref<engine::Button> m_selectButton;
    Card m_card = kNoCard;
    Card m_drawnCard = kNoCard;
};
