// The figure at the head of the table. She speaks a live dealer's chat lines, thanks for tips, and opens the dealer's
// card when she is tapped.
#pragma once

#include "table/desk/DeskLayout.h"
#include "table/shared/ChatVoice.h"

class Croupier {
public:
    explicit Croupier(DeskLayout& layout) : m_layout(layout) {}
    void bind(LayoutBindings& layout);

    /// Takes the look of the room's live dealer or of the season, if there is one.
    void dress();
    /// A live dealer's picture may come in any size.
    void fitPicture();
    /// For a point of the desk.
    bool isAt(engine::Point point) const { return m_dealerRect.contains(point); }
    void onTapped();

    void onChatLine(const ChatLine& line);
    void onTip(const Proto::stDealerTip& tip);

private:
    void enterHgInfo();
    void giftChipEndFunc(ChipsSprite& stack, std::string_view thanks);

    DeskLayout& m_layout;
    std::array<engine::Ref<engine::Node>, 2> m_eyes;
    engine::Size m_figureSize;
    engine::Rect m_dealerRect;
    ChatVoice m_voice;
};
