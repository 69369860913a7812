// The figure at the head of the table. She speaks a live dealer's chat lines, thanks for tips, and opens the dealer's
// card when she is tapped.
#pragma once

#include "table/desk/DeskLayout.h"
#include "table/shared/ChatVoice.h"
#include "ui/widgets/TapArea.h"

class Croupier {
public:
    explicit Croupier(DeskLayout& layout) : m_layout(layout) {}
    void bind(LayoutBindings& layout);

    /// Takes the look of the room's live dealer or of the season, if there is one.
    void dress();
    /// A live dealer's picture may come in any size.
    void fitPicture();
    void onTapped();

    void onChatLine(const ChatLine& line);
    void onTip(const Proto::stDealerTip& tip);

private:
    void enterHgInfo();
    void giftChipEndFunc(ChipsSprite& stack, std::string_view thanks);

    DeskLayout& m_layout;
    std::array<engine::Ref<engine::Node>, 2> m_eyes;
    engine::Size m_figureSize;
    /// Over the upper half of the figure, less its sides, and a button to what looks for a table's controls. It takes
    /// touches at every table: whether a live dealer sits there is asked at the tap, as the list of where the dealers
    /// sit may come while the table shows.
    engine::Ref<TapArea> m_figureArea;
    ChatVoice m_voice;
};
