/*
 * Holds a rebuy offer back for three seconds, then shows it with a countdown that declines for the
 * player if he does not answer. setProperty starts this: it stores the numbers and sets a one-shot
 * timer to lazyShow, which fills the labels and starts the ticks of lazyClose. Accepting,
 * declining or a result event cancels the timers and takes the popup away.
 */
#include "tournament/match/GameSystemNeedBuy.h"

#include <fmt/format.h>

#include "common/text/Money.h"
#include "net/ServerLinks.h"
#include "proto/Seats.h"
#include "proto/Tournament.h"
#include "state/DataManager.h"

namespace {

constexpr float kShowAfterSeconds = 3.0f;
constexpr int kCountdownSeconds = 10;

std::string countdownText(int seconds) {
    return fmt::format("{}秒后关闭", seconds);
}

}  // namespace

GameSystemNeedBuy::GameSystemNeedBuy() {
    loadLayout("MTTbuy");
}

void GameSystemNeedBuy::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    layout.member("chip", m_chip);
    layout.member("score", m_score);
    layout.member("countDown", m_countDown);
    layout.member("canBuyNum", m_canBuyNum);
    layout.handler("onOk", [this] { accept(); });
    layout.handler("onClose", [this] { decline(); });
}

void GameSystemNeedBuy::entered() {
    Popup::entered();
    SetTouchActive(false, true);
}

void GameSystemNeedBuy::setProperty(std::uint32_t chips, std::uint32_t score, std::uint32_t rebuysLeft) {
    m_chips = chips;
    m_scoreValue = score;
    m_rebuysLeft = rebuysLeft;
    setVisible(false);
    timers().after("lazyShow", kShowAfterSeconds, [this] { lazyShow(); });
}

void GameSystemNeedBuy::lazyShow() {
    m_chip->setText(Utilities::GetMoneyString(m_chips, 4));
    m_score->setText(fmt::format("{}", m_scoreValue));
    m_canBuyNum->setText(fmt::format("{}", m_rebuysLeft));
    m_countdown = kCountdownSeconds;
    m_countDown->setText(countdownText(m_countdown));
    timers().every("lazyClose", 1.0f, [this] { lazyClose(); });
    setVisible(true);
}

void GameSystemNeedBuy::lazyClose() {
    // Ticks 1 to 10 show 9 down to 0 and the eleventh declines, so the popup leaves 11 s after it
    // appears.
    if (m_countdown > 0) return m_countDown->setText(countdownText(--m_countdown));
    decline();
}

void GameSystemNeedBuy::accept() {
    Proto::stRebuyC request;
    request.matchUniqueID = clientState().currentMatchUniqueId;
    SendRoomServerData(request);
    // Without this the countdown could still reach decline and send a leave after the rebuy.
    timers().cancelAll();
    removeFromParent();
}

void GameSystemNeedBuy::decline() {
    timers().cancelAll();
    removeFromParent();
    // Uses no member, since the removal before it may have freed the popup.
    SendRoomServerData(Proto::stUserLeave());
}

void GameSystemNeedBuy::onEventDone(Event id, const EventData&) {
    // The result ends the offer unanswered: neither a rebuy nor a leave is sent.
    if (id != Event::SngResult) return;
    timers().cancelAll();
    removeFromParent();
}
