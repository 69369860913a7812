/*
 * Turns the stored hand reviews into a list of notices and opens the hand history from the newest
 * of them. notices() walks the reviews from last to first and builds the texts, refresh() clears
 * the list and makes one item per notice, and a tap brings the item's index to
 * onShowHistoryCard(). The list is rebuilt as a whole, so index 0 is the newest notice after each
 * refresh.
 */
#include "table/chat/SysNoticePanel.h"

#include "common/text/Money.h"
#include "engine/core/Log.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "state/DataManager.h"
#include "table/menu/GameHistory.h"
#include "table/shared/DeskEffects.h"
#include "ui/dialogs/MyToast.h"
#include "ui/text/CEmojiManager.h"
#include "ui/text/RichText.h"

using namespace engine;

namespace {

constexpr float kFontSize = 21;
constexpr float kNameWidth = 100;
constexpr const char* kFont = "Arial";
constexpr std::uint8_t kRecordFee = 2;
constexpr Color kNewest{255, 0, 0};
constexpr Color kOlder{255, 255, 255};

class SysNoticeItem : public Node {
public:
    SysNoticeItem(const SysNoticeData& data, int index, float width, std::function<void()> open) {
        // The winners in white, the rating in red for the notices that open their screenshots.
        const TextType runs[] = {
            {kFontSize, kFont, data.winners, kOlder},
            {kFontSize, kFont, data.rating, index < SysNoticePanel::kOpenable ? kNewest : kOlder},
            {kFontSize, kFont, data.closing, kOlder},
        };
        // The text is made first because the button and the item take their height from it, plus
        // 12. It is 26 narrower than the item, which leaves 13 free on each side.
        const auto winners = RichText::create(runs, {width - 26, 0}, Align::Left);
        winners->setAnchor({0, 0.5f});
        const auto button = make<Button>("alpha_back.png");
        button->setName(fmt::format("notice{}", index));
        // Only the notices that open their screenshots darken under the finger.
        if (index < SysNoticePanel::kOpenable) button->setPicture("chat_notice_pressed.png", Button::State::Pressed);
        button->setPressedScale(1);
        button->setSize({width, winners->height() + 12});
        button->onTap(std::move(open));
        setSize(button->size());
        button->setPosition(size().center());
        winners->setPosition({13, size().center().y});
        addChild(button);
        addChild(winners);
    }
};

}  // namespace

std::vector<SysNoticeData> SysNoticePanel::notices() {
    std::vector<SysNoticeData> list;
    const auto& reviews = clientState().getMastOpenCard();
    const auto measure = make<Label>("", kFontSize);
    for (auto review = reviews.rbegin(); review != reviews.rend(); ++review) {
        SysNoticeData notice;
        std::string_view best = "G";
        // The rating stays G unless a listed seat has a hand type above HighCard. Between equal
        // types the earlier seat keeps it, since only a strictly greater one replaces it.
        auto bestValue = HandType::HighCard;
        for (const OpenCardChipData::Seat& seat : review->seats) {
            if (seat.name.empty() || seat.netWin == 0) continue;
            notice.winners +=
                fmt::format("{}赢入筹码{}，", Utilities::onCutShowText(seat.name, kNameWidth, measure.get()),
                            Utilities::GetMoneyString(seat.netWin, 4));
            if (seat.handType > bestValue) {
                bestValue = seat.handType;
                best = seat.rating();
            }
        }
        if (notice.winners.empty()) continue;
        notice.rating = fmt::format("被评为{}级优秀牌局", best);
        notice.closing = review->rakeType == kRecordFee ? "，记录费已从桌内扣除。" : "，恭喜获胜玩家。";
        list.push_back(std::move(notice));
    }
    return list;
}

SysNoticePanel::SysNoticePanel(Size size) : ChatPage(size) {
    refresh();
}

void SysNoticePanel::refresh() {
    m_list->clear();
    int index = 0;
    for (const SysNoticeData& notice : notices()) {
        m_list->addNode(make<SysNoticeItem>(notice, index, width() - 10, [this, index] { onShowHistoryCard(index); }));
        ++index;
    }
    relayout();
}

// A hidden page skips the rebuild. TalkDialog::showPage() refreshes the notices when their page is
// opened, so none is missed.
void SysNoticePanel::onEventDone(Event id, const EventData&) {
    if (id == Event::HandReviewAdded && isVisible()) refresh();
}

// The index counts from 0 and the history from 1, so the newest notice opens entry 1. Items from
// index 5 on have a tap handler too, and their taps end here without a message.
void SysNoticePanel::onShowHistoryCard(int index) const {
    engine::log::info("idx = {}", index);
    if (index >= kOpenable) return;
    if (Proto::isTournament(clientState().roomInfo().roomType))
        return MyToast::sendeToast("比赛牌局中不存在历史牌局！");
    if (clientState().battleHistory().empty()) return MyToast::sendeToast("不存在历史牌局！");
    if (Node* table = deskEffects::tableLayer()) GameHistory::createGameHistory(index + 1)->open(table);
}
