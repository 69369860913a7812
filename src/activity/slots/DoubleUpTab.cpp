#include "activity/slots/DoubleUpTab.h"

#include "activity/slots/Game1.h"
#include "common/sound/Sounds.h"
#include "common/text/Money.h"
#include "engine/core/Clock.h"
#include "engine/nodes/ClipNode.h"
#include "net/ServerLinks.h"
#include "state/DataManager.h"
#include "state/config/tableConfig.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

namespace {

/// Far enough ahead that the automatic collect does not fire again.
constexpr std::int64_t kNeverAgain = 9'999'999;

std::int64_t now() {
    return Clock::unixSeconds();
}

}  // namespace

void DoubleUpTab::bind(LayoutBindings& layout) {
    layout.member("spriteTab2Middle", m_wheelFrame);
    const char* names[] = {"Two", "Thr", "Five"};
    for (std::size_t i = 0; i < m_rates.size(); ++i) {
        layout.member(fmt::format("btnRate{}1", names[i]), m_rates[i].unselected);
        layout.member(fmt::format("btnRate{}2", names[i]), m_rates[i].selected);
        layout.handler(fmt::format("onBtnRate{}1", names[i]), [this, i] { onClickBtnRate(m_rates[i].rate); });
        layout.handler(fmt::format("onBtnRate{}2", names[i]), [this] { onClickBtnRate(1); });
        layout.member(fmt::format("tab2lblRate{}", i + 1), m_rateLabels[i]);
    }
    layout.member("labelBMFontValue", m_stake);
    layout.member("_nodeStarCnt", m_starRow);
    for (std::size_t i = 0; i < m_stars.size(); ++i) layout.member(fmt::format("tab2Star{}", i + 1), m_stars[i]);
    for (std::size_t i = 0; i < m_history.size(); ++i)
        layout.member(fmt::format("spriteHistory{}", i + 1), m_history[i]);
    layout.member("btnRateGet", m_collect);
    layout.handler("onHong", [this] { guess(TurnLayer2::kRed); });
    layout.handler("onBlue", [this] { guess(TurnLayer2::kBlue); });
    layout.handler("onBtnRateGet", [this] { onBtnRateGet(); });
}

void DoubleUpTab::setRateLabels() {
    const TigerSettings& settings = tableConfig::getInstance()->tigerSettings();
    const int rates[] = {settings.Tab2Rate1, settings.Tab2Rate2, settings.Tab2Rate3};
    for (std::size_t i = 0; i < m_rateLabels.size(); ++i) m_rateLabels[i]->setText(std::to_string(rates[i]));
}

void DoubleUpTab::prepare() {
    m_collect->enableTouches();
    m_collect->setEnabled(true);
    for (RatePair& pair : m_rates) {
        pair.unselected->setVisible(true);
        pair.selected->setVisible(false);
    }
    m_stake->setText(Utilities::numberConvertToThousands(static_cast<std::int64_t>(m_window.values().winnings)));
    m_window.values().lastActionTime = now();
    tab2RefreshInfo();
}

void DoubleUpTab::tab2Refresh() {
    if (!m_wheel) attachTurnLayer2();
    tab2RefreshInfo();
}

void DoubleUpTab::attachTurnLayer2() {
    const Size size = m_wheelFrame->size();
    auto clip = make<ClipNode>(size);
    clip->setPosition(m_wheelFrame->position() -
                      Point{m_wheelFrame->anchor().x * size.width, m_wheelFrame->anchor().y * size.height});
    m_wheel = clip->add<TurnLayer2>(size);
    m_wheel->initABC();
    m_wheelFrame->parent()->addChild(clip, 1);
}

void DoubleUpTab::tab2RefreshInfo() {
    onClickBtnRate(1);
    const auto& values = m_window.values();
    m_stake->setText(Utilities::numberConvertToThousands(static_cast<std::int64_t>(values.winnings)));

    const int places = std::clamp(tableConfig::getInstance()->tigerSettings().tab2StarMax, 0, kStarPlaces);
    for (int i = 0; i < kStarPlaces; ++i) {
        Sprite& star = *m_stars[static_cast<std::size_t>(i)];
        star.setVisible(false);
        star.setPicture(i < values.stars ? "pic_star_yellow.png" : "pic_star_black.png");
        if (i < places) {
            star.setVisible(true);
            star.setX(static_cast<float>(i + 1) * m_starRow->width() / static_cast<float>(places + 1));
        }
    }
    for (std::size_t k = 0; k < m_history.size(); ++k) {
        m_history[k]->setVisible(k < values.history.size());
        if (k < values.history.size()) {
            m_history[k]->setPicture(values.history[k] == TurnLayer2::kRed ? "pic_red.png" : "pic_blue.png");
        }
    }
}

void DoubleUpTab::onClickBtnRate(int rate) {
    const std::uint64_t winnings = m_window.values().winnings;
    const std::int64_t chips = clientState().role().chips;
    const auto extra = static_cast<std::int64_t>(static_cast<std::uint64_t>(rate - 1) * winnings);
    if (chips < extra) return MyToast::sendeToast("钱不够");
    for (RatePair& pair : m_rates) {
        pair.unselected->setVisible(true);
        pair.selected->setVisible(false);
    }
    // A preview: nothing is taken before the server says so.
    m_window.showChips(chips - extra);
    m_stake->setText(
        Utilities::numberConvertToThousands(static_cast<std::int64_t>(static_cast<std::uint64_t>(rate) * winnings)));
    for (RatePair& pair : m_rates) {
        if (pair.rate != rate) continue;
        pair.unselected->setVisible(false);
        pair.selected->setVisible(true);
    }
}

int DoubleUpTab::selectedRate() const {
    for (const RatePair& pair : m_rates) {
        if (pair.selected->isVisible()) return pair.rate;
    }
    return 1;
}

void DoubleUpTab::guess(int colour) {
    m_window.values().lastActionTime = now();
    Proto::stSlotGuessC request;
    request.rate = static_cast<std::uint8_t>(selectedRate());
    request.colour = static_cast<std::uint8_t>(colour);
    SendLoginServerData(request);
}

void DoubleUpTab::onGuessed(const Proto::stSlotDoubleUp& answer) {
    auto& values = m_window.values();
    values.stars = answer.stars;
    values.addHistory(answer.drawnColour);
    if (m_wheel) m_wheel->pushId(answer.drawnColour);
    values.winnings = static_cast<std::uint64_t>(answer.winnings);
    tab2RefreshInfo();
    if (answer.drawnColour != answer.guessedColour && m_miss) {
        m_miss->setVisible(true);
        m_miss->play("Play");
    }
}

void DoubleUpTab::onBtnRateGet() {
    if (m_collectSent) return;
    SendLoginServerData(Proto::stSlotCollectC());
    m_collectSent = true;
}

void DoubleUpTab::collectWhenIdle() {
    auto& values = m_window.values();
    if (!values.doubleUp || now() - values.lastActionTime <= tableConfig::getInstance()->tigerSettings().tab2Stay) {
        return;
    }
    SendLoginServerData(Proto::stSlotCollectC());
    values.lastActionTime = now() + kNeverAgain;
}

void DoubleUpTab::tab2onEnd() {
    auto& values = m_window.values();
    values.stars = 0;
    values.doubleUp = false;
    m_window.tab1Refresh();
    if (!m_coins) return;
    Utilities::PlayCommonSound(enumCommonSound::SlotCollect);
    m_coins->setVisible(true);
    m_coins->play("Play");
}
