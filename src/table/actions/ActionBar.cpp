/*
 * Lays out three buttons and three tick boxes in the same place, according to whose turn it is.
 * OnSetUserActived decides: grey buttons without a running hand, boxes while another seat acts,
 * and on the player's turn either live buttons or the ticked action at once. The tick lives in
 * m_preAction, and m_agreedCall holds the price it was made at. Amounts come from Betting and
 * actions leave through TurnActions.
 */
#include "table/actions/ActionBar.h"

#include "common/Saturating.h"
#include "common/text/Money.h"
#include "engine/core/Log.h"
#include "state/DataManager.h"
#include "table/actions/AddChipsButton.h"
#include "table/actions/Betting.h"
#include "table/actions/TurnActions.h"

namespace {

constexpr std::string_view kCheck = "让 牌";
constexpr std::string_view kCall = "跟注";
constexpr std::string_view kRaise = "加 注";
constexpr std::string_view kBet = "下 注";
constexpr std::string_view kAllIn = "全 下";

constexpr int kAmountDigits = 4;
constexpr std::size_t kLongestOneLineAmount = 3;  // In bytes.
/// Over a box, the call text makes room for the tick.
constexpr float kBoxTextShift = 16;
constexpr engine::Color kDisabledText{150, 150, 150};

bool isPlayingHand(const PlayerData* player) {
    return player && player->status == PlayerStatus::Playing && clientState().isGaming();
}

/// Whether no opponent could put in more than a call does.
bool callCoversEveryone(const PlayerData& self) {
    // A call of 200 on top of 300 already in makes 500: a richest opponent with 500 is covered,
    // one with 501 is not.
    const Chips richest = Betting::richestOpponent(self, [](const PlayerData& other) { return other.chips; });
    return richest <= saturating::plus(Betting::amountToCall(self), self.chipInGame);
}

}  // namespace

// The formatted figure is measured, not the amount: 3 bytes fit beside the word, 4 go to the two
// labels, and the empty result then blanks the control's own text. The one-line case leaves the
// labels alone, so showButtons has to have cleared them.
std::string ActionBar::TwoLines::show(std::string_view word, Chips amount) const {
    const std::string figure = Utilities::GetMoneyString(amount, kAmountDigits);
    if (figure.size() <= kLongestOneLineAmount) return fmt::format("{} {}", word, figure);
    up->setText(word);
    down->setText(figure);
    return "";
}

void ActionBar::TwoLines::clear() const {
    up->setText("");
    down->setText("");
}

ActionBar::ActionBar() {
    loadLayout("action_bar");
    showIdle();
}

void ActionBar::bind(LayoutBindings& layout) {
    layout.member("m_foldButton", m_foldButton);
    layout.member("m_checkButton", m_checkButton);
    layout.member("m_raiseButton", m_raiseButton);
    layout.member("check_label_up", m_callLines.up);
    layout.member("check_label_down", m_callLines.down);
    layout.member("addscore_label_up", m_raiseLines.up);
    layout.member("addscore_label_down", m_raiseLines.down);
    m_foldBox.bind(layout, "onCheckFold", "m_foldUnchecked", "m_foldChecked", "m_foldLabel");
    m_callBox.bind(layout, "onCheckAddScore", "m_AddScoreUnchecked", "m_AddScorechecked", "m_AddScoreLabel");
    m_callAnyBox.bind(layout, "onCheckAlwaysCall", "m_allwayscallUnchecked", "m_allwayscallchecked",
                      "m_allwayscallLabel");

    layout.handler("onFold", TurnActions::onFold);
    layout.handler("onCheck", TurnActions::OnSendAlwaysCall);
    layout.handler("onRaise", [this] { onRaise(); });
    layout.handler("onCheckFold", [this] { toggle(PreAction::FoldOrCheck); });
    layout.handler("onCheckAddScore", [this] { toggle(PreAction::CallThisAmount); });
    layout.handler("onCheckAlwaysCall", [this] { toggle(PreAction::CallAnyAmount); });
}

void ActionBar::onEventDone(Event id, const EventData&) {
    switch (id) {
        case Event::PlayerStoodUp:
        case Event::HandEnded: return InitControlDisplay();
        case Event::HandStarted:
        case Event::BetsSwept: return OnTurnFinished();
        case Event::ActionTaken:
        case Event::ActiveSeatChanged: return OnSetUserActived();
        case Event::OwnTurnTimedOut: return TurnActions::OnSendCheckOrFold(true);
        // After a raise the boxes have taken the buttons' place.
        case Event::RaisePanelClosed: return m_raiseButton->setVisible(m_foldButton->isVisible());
        default: break;
    }
}

// Another seat standing up must not take the controls from a player who is still in the hand, so
// nothing changes then.
void ActionBar::InitControlDisplay() {
    if (!isPlayingHand(clientState().getSelfPlayer())) showIdle();
}

void ActionBar::OnSetUserActived() {
    const PlayerData* self = clientState().getSelfPlayer();
    if (!self) return showIdle();
    // Ticked at 100 to call, the box loses its tick once a raise makes it 300. This has to come
    // before the tick is carried out below, or the player would call at a price never agreed to.
    // The other two pre-actions hold at any price.
    if (m_preAction == PreAction::CallThisAmount && m_agreedCall != Betting::amountToCall(*self)) {
        choose(PreAction::None);
    }
    if (clientState().getActiveSeat() != self->seatID) return isPlayingHand(self) ? showPreActions(*self) : showIdle();
    if (m_preAction != PreAction::None) return carryOutPreAction();
    showOwnTurn(*self);
}

// Every layout starts here. The two-line labels are separate from the buttons, so they are emptied
// each time, or an old amount would stay over the new text.
void ActionBar::showButtons(bool buttons) {
    for (engine::Button* button : {m_foldButton, m_checkButton, m_raiseButton}) {
        button->setVisible(buttons);
        button->setEnabled(buttons);
    }
    for (auto* box : {&m_foldBox, &m_callBox, &m_callAnyBox}) box->setVisible(!buttons);
    m_callLines.clear();
    m_raiseLines.clear();
}

void ActionBar::showIdle() {
    showButtons(true);
    // Has to follow showButtons, which has just enabled them.
    for (engine::Button* button : {m_foldButton, m_checkButton, m_raiseButton}) button->setEnabled(false);
    m_checkButton->setTitle(kCheck);
    m_raiseButton->setTitle(kRaise);
}

void ActionBar::showOwnTurn(const PlayerData& self) {
    showButtons(true);
    showCallButton(self);
    showRaiseButton(self);
}

void ActionBar::showCallButton(const PlayerData& self) {
    const Chips call = Betting::amountToCall(self);
    if (call == 0) return m_checkButton->setTitle(kCheck);
    m_checkButton->setTitle(m_callLines.show(kCall, call));
    // A call that takes the whole stack is left to the all-in button: with 500 left, a call of 499
    // is offered here and one of 500 is not.
    m_checkButton->setEnabled(Betting::stackOf(self) > call);
    placeCallLines(0, m_checkButton->isEnabled());
}

// No raise possible means all-in, a single stop is named on the button, and several stops open the
// panel. onRaise tests the same cases in the same order, and the two must agree for the button to
// do what it says.
void ActionBar::showRaiseButton(const PlayerData& self) {
    const auto ladder = Betting::raiseLadder(self);
    if (!Betting::canRaise(self) || ladder.empty()) {
        m_raiseButton->setTitle(kAllIn);
        // Reads what showCallButton has just set, so that must run first. All-in is refused only
        // when the player can call and the call already matches the richest opponent; with the
        // call button grey, it stays on.
        m_raiseButton->setEnabled(!(m_checkButton->isEnabled() && callCoversEveryone(self)));
    } else if (ladder.size() == 1) {
        m_raiseButton->setTitle(m_raiseLines.show(kRaise, ladder.front()));
    } else {
        m_raiseButton->setTitle(clientState().getGameData()->turnMaxChip != 0 ? kRaise : kBet);
    }
}

void ActionBar::showPreActions(const PlayerData& self) {
    const Chips stack = Betting::stackOf(self);
    // A player with nothing left in the stack has no decision to prepare.
    if (stack <= 0) return showIdle();
    showButtons(false);
    const bool allInTable = Betting::isAllInTable();
    const Chips call = Betting::amountToCall(self);
    m_foldBox.label->setText(allInTable || call > 0 ? "弃牌" : "弃/让牌");
    m_callBox.label->setText(allInTable || call == 0 ? std::string(kCheck) : m_callLines.show(kCall, call));
    // The limit is inclusive, unlike the call button's: with 500 left, a call of 500 can be agreed
    // to in advance.
    m_callBox.setEnabled(!allInTable && call <= stack);
    m_callAnyBox.label->setText(allInTable ? kAllIn : "跟任何注");
    placeCallLines(kBoxTextShift, m_callBox.button->isEnabled());
}

void ActionBar::placeCallLines(float shift, bool enabled) {
    for (engine::Label* line : {m_callLines.up, m_callLines.down}) {
        // The check button serves as the anchor even while it is hidden behind the boxes.
        line->setX(m_checkButton->position().x + shift);
        line->setColor(enabled ? engine::kWhite : kDisabledText);
    }
}

void ActionBar::onRaise() {
    const PlayerData* self = clientState().getSelfPlayer();
    if (!self) return;
    // Worked out again at the press, so the amount sent follows the current state and not the
    // button's text.
    const auto ladder = Betting::raiseLadder(*self);
    if (!Betting::canRaise(*self) || ladder.empty()) return TurnActions::goAllIn();
    if (ladder.size() == 1) return TurnActions::sendRaise(ladder.front());
    AddChipsButton::show(parent());
    // Stays hidden until the panel reports RaisePanelClosed.
    m_raiseButton->setVisible(false);
}

void ActionBar::toggle(PreAction action) {
    // A second press on the same box takes the tick away; a press on another moves it.
    choose(m_preAction == action ? PreAction::None : action);
    if (const PlayerData* self = clientState().getSelfPlayer()) m_agreedCall = Betting::amountToCall(*self);
}

void ActionBar::choose(PreAction action) {
    m_preAction = action;
    m_foldBox.setChecked(action == PreAction::FoldOrCheck);
    m_callBox.setChecked(action == PreAction::CallThisAmount);
    m_callAnyBox.setChecked(action == PreAction::CallAnyAmount);
}

void ActionBar::carryOutPreAction() {
    // Read before the tick is cleared, and cleared before sending, so that one tick acts only
    // once. Both call choices may share one request, because OnSetUserActived has already dropped
    // an outdated CallThisAmount.
    const bool folds = m_preAction == PreAction::FoldOrCheck;
    choose(PreAction::None);
    folds ? TurnActions::OnSendCheckOrFold(false) : TurnActions::OnSendAlwaysCall();
}
