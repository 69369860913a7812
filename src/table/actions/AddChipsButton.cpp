/*
 * Lets the player pick a raise with a slider and sends it. On entering, the panel loads the raise
 * ladder, whose first and last stops bound the slider. Slider and shortcut buttons both end in
 * choose, which keeps m_nAddChip, the flying chips and the shown figure in step, and onButtonOk
 * sends that amount. Closing goes through hide and, after a short timer, ClearMe.
 */
#include "table/actions/AddChipsButton.h"

#include "common/Saturating.h"
#include "common/sound/Sounds.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "state/DataManager.h"
#include "state/table/Seating.h"
#include "table/actions/Betting.h"
#include "table/actions/TurnActions.h"
#include "table/desk/ChipsSprite.h"

using namespace engine;

namespace {

constexpr float kCloseSeconds = 0.01f;
/// A finger that slips this far beside the panel, or any way above it, does not close it.
constexpr float kTouchMargin = 15;
constexpr float kAmountMargin = 16;

constexpr float kChipFlightSeconds = 0.1f;
constexpr Point kChipLanding{0, -10};

constexpr int kFireworkFrames = 9;
constexpr float kFireworkFrameSeconds = 0.075f;
constexpr float kFireworkSeconds = 1.8f;

Chips bigBlinds(int count) {
    return Chips{count} * clientState().roomInfo().bigBlind;
}

bool isOwnTurn() {
    const PlayerData* self = clientState().getSelfPlayer();
    return self && self->seatID == clientState().getActiveSeat();
}

}  // namespace

void AddChipsButton::PushAddScoreValueData(std::vector<Chips>& aValueData) {
    // Without a player the vector is left as it was, which for a new panel means empty.
    if (const PlayerData* self = clientState().getSelfPlayer()) aValueData = Betting::raiseLadder(*self);
}

void AddChipsButton::show(Node* parent) {
    parent->add<AddChipsButton>();
}

AddChipsButton::AddChipsButton() {
    loadLayout("addchips");
    enableTouches();
}

void AddChipsButton::bind(LayoutBindings& layout) {
    layout.member("backSprite", m_backSprite);
    layout.member("m_pSlider", m_pSlider);
    layout.member("m_allinBack", m_allinBack);
    layout.member("bmNum", m_bmNum);
    layout.member("m_raiseAllin", m_raiseAllin);
    layout.member("m_pFireWorks", m_pFireWorks);

    layout.handler("onSlide", [this] { onSliderMoved(); });
    layout.handler("onOk", [this] { onButtonOk(); });
    layout.handler("onRaiseAllin", [this] { onButtonOk(); });
    // The first two shortcuts add to the present amount: at 100 with a big blind of 20 they lead
    // to 120 and 160. The other two set it outright from the chips on the table.
    layout.handler("on2Times", [this] { slideTo(saturating::plus(m_nAddChip, bigBlinds(1))); });
    layout.handler("on3Times", [this] { slideTo(saturating::plus(m_nAddChip, bigBlinds(3))); });
    layout.handler("onHalfPool", [this] { slideTo(Betting::chipsOnTable() / 2); });
    layout.handler("onAllPools", [this] { slideTo(Betting::chipsOnTable()); });
}

void AddChipsButton::entered() {
    Screen::entered();
    s_pAddChipsButtonLayer = this;
    PushAddScoreValueData(m_aValueData);
    if (m_aValueData.empty()) return;
    // A ladder that is not empty proves that there is a player to dereference here.
    if (Seating::isHeadsUpPasswordRoom()) m_aValueData.back() = Betting::stackOf(*clientState().getSelfPlayer());
    m_pSlider->setRange(static_cast<double>(m_aValueData.front()), static_cast<double>(m_aValueData.back()));
    // Set before the slider, so that choose would find no change if the slider reported this move.
    m_nAddChip = m_aValueData.front();
    m_pSlider->setValue(m_pSlider->minimum());
    showAmount();
}

void AddChipsButton::exited() {
    Screen::exited();
    // A newer panel may have taken the pointer over already.
    if (s_pAddChipsButtonLayer == this) s_pAddChipsButtonLayer = nullptr;
}

void AddChipsButton::onEventDone(Event id, const EventData&) {
    // The turn can also go without an action: the others leave, or the player loses the seat.
    const bool turnMayBeOver = id == Event::ActiveSeatChanged || id == Event::PlayerStoodUp;
    // Anyone's action closes the panel; the other two events do so only if the turn is no longer
    // the player's.
    if (id == Event::ActionTaken || (turnMayBeOver && !isOwnTurn())) hide();
}

bool AddChipsButton::touchBegan(const Touch& touch) {
    const Rect panel = m_backSprite->worldBox();
    const bool inside =
        std::abs(touch.location.x - panel.center().x) <= panel.width / 2 + kTouchMargin && touch.location.y >= panel.y;
    if (!inside) hide();
    return inside;
}

void AddChipsButton::hide() {
    // The exchange gives the old value, so only the first call starts the timer.
    if (!std::exchange(m_closing, true)) timers().after("close", kCloseSeconds, [this] { ClearMe(); });
}

void AddChipsButton::ClearMe() {
    removeFromParent();
    // Lets ActionBar show the raise button again.
    postEvent(Event::RaisePanelClosed);
}

void AddChipsButton::onButtonOk() {
    // A press between hide and ClearMe sends nothing.
    if (!m_closing) TurnActions::raiseBy(m_nAddChip);
}

void AddChipsButton::onSliderMoved() {
    if (m_aValueData.empty()) return;
    // A double does not hold every amount, so the top is not read back from the slider.
    const bool atTop = m_pSlider->value() >= m_pSlider->maximum();
    choose(atTop ? m_aValueData.back() : Betting::nearestStop(m_aValueData, static_cast<Chips>(m_pSlider->value())));
}

void AddChipsButton::slideTo(Chips amount) {
    if (m_aValueData.empty()) return;
    // Held within the ladder's ends but not moved to a stop: from 40 to 1000, 20 becomes 40, 1500
    // becomes 1000 and 250 stays.
    amount = std::max(m_aValueData.front(), std::min(amount, m_aValueData.back()));
    m_pSlider->setValue(static_cast<double>(amount));
    choose(amount);
}

void AddChipsButton::choose(Chips amount) {
    // Many slider moves fall on the same stop; without this each would fly chips and play the
    // sound.
    if (amount == m_nAddChip) return;
    // Needs the old amount, so it comes before the assignment. Going from 100 to 160 sends 60 to
    // the figure, and going back returns 60 to the thumb.
    flyChips(saturating::minus(amount, m_nAddChip));
    m_nAddChip = amount;
    showAmount();
}

void AddChipsButton::flyChips(Chips change) {
    // The thumb's position belongs to the slider, so it goes through world coordinates into the
    // space of the back sprite, which holds the flying chips.
    const Point thumb = m_backSprite->toLocal(m_pSlider->toWorld(m_pSlider->thumb()->position()));
    const Point amount = m_allinBack->position() + kChipLanding;
    const bool grows = change > 0;
    auto* chips = m_backSprite->add<ChipsSprite>();
    chips->setChips(grows ? change : saturating::minus(0, change));
    chips->setPosition(grows ? thumb : amount);
    chips->setCallBack([](ChipsSprite& stack) { stack.removeFromParent(); });
    chips->playAnimation(grows ? amount : thumb, kChipFlightSeconds, true,
                         grows ? enumChipMoveFadeType::FadeOut : enumChipMoveFadeType::FadeIn);
}

void AddChipsButton::showAmount() {
    const PlayerData* self = clientState().getSelfPlayer();
    const bool allIn = self && m_nAddChip >= Betting::stackOf(*self);
    m_bmNum->setText(std::to_string(m_nAddChip));
    // Long figures shrink and short ones are never enlarged: with 160 of room, a width of 200
    // gives 0.8. The text is set first because its width decides.
    m_bmNum->setScale(std::min(1.f, (m_allinBack->width() - kAmountMargin) / m_bmNum->width()));
    m_allinBack->setVisible(!allIn);
    m_raiseAllin->setVisible(allIn);
    // Also stops an earlier delayed hide, which would otherwise cut a new burst short.
    m_pFireWorks->stopAllActions();
    m_pFireWorks->setVisible(allIn);
    if (allIn) playFireworks();
    Utilities::PlayCommonSound(enumCommonSound::SliderMoved);
}

void AddChipsButton::playFireworks() {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kFireworkFrames; ++frame) frames.push_back(fmt::format("Fireworks_{}.png", frame));
    m_pFireWorks->run(act::forever(act::animate(std::move(frames), kFireworkFrameSeconds)));
    // Runs beside the endless loop. One round takes 9 × 0.075 = 0.675 s, so the sprite disappears
    // during the third; the loop itself ends only with stopAllActions.
    m_pFireWorks->run(act::sequence(act::delay(kFireworkSeconds), act::hide()));
    Utilities::PlayCommonSound(enumCommonSound::SliderAllIn);
}
