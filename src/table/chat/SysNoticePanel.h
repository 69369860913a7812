// The notices page of the chat dialog: who won the last hands, the rating of the best hand and whether a record fee
// was taken. The five newest open the screenshots of their hands.
#pragma once

#include "table/chat/ChatPage.h"

struct SysNoticeData {
    std::string winners;
    std::string rating;
    std::string closing;
};

class SysNoticePanel : public ChatPage {
public:
    /// Only so many of the newest notices keep a screenshot.
    static constexpr int kOpenable = 5;

    /// The notices of the hand reviews, the newest first; a hand that nobody won gives none.
    static std::vector<SysNoticeData> notices();

    explicit SysNoticePanel(engine::Size size);

    void refresh();
    void onEventDone(Event id, const EventData& data) override;
    void onShowHistoryCard(int index) const;
};
