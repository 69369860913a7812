/*
 * Lays the tutorial's text, its next and back buttons and the practice controls over the table.
 * TutorialStepChanged leads to onStepChanged, which reads the script's state and flag and picks
 * the text, the caption and the button that moves the script on. m_activeButton holds that button:
 * next as a rule, check or raise where the player practises, confirm once the raise panel is open.
 * Presses end in onNext or onUp, which pass them to CGuideManager.
 */
#include "table/tutorial/GuideLayer.h"

#include <array>

#include "common/text/JsonText.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/nodes/Progress.h"
#include "table/tutorial/CGuideManager.h"
#include "table/tutorial/CGuideTipLayer.h"
#include "ui/dialogs/TwoBtnDialog.h"

using namespace engine;

namespace {

constexpr std::string_view kTextsFile = "Text/guide_desc.json";
constexpr std::array<std::string_view, 4> kAmountTitles = {"100", "300", "600", "ALLIN"};

// The texts whose step the player takes with a practice button.
constexpr int kFirstBoardText = 1;
// These are also the script's states in which the player acts: call at 6, check at 12, call at 16,
// all in at 19. Renumbering them in CGuideManager::onPlayerStep means doing the same here.
constexpr int kCallText = 6;
constexpr int kCheckText = 12;
constexpr int kSecondCallText = 16;
constexpr int kAllInText = 19;
/// Up to it, back starts the tutorial again; after it, back replays the second deal.
constexpr int kLastFirstDealText = 4;
constexpr int kBestFiveState = 2;

constexpr float kArrowHeight = 124;
constexpr float kArrowRightOfRaise = 20;
constexpr float kArrowBob = 20;
constexpr float kArrowBobSeconds = 0.5f;
constexpr float kPanelSeconds = 0.3f;
// Three changes of 0.1 seconds fill the panel's 0.3, so ALLIN appears as the panel comes to rest.
constexpr float kAmountSeconds = 0.1f;
constexpr Color kGrey{128, 128, 128};

// The order in the file is the text index, so the entry at 6, counted from 0, goes with state 6.
std::vector<std::string> readTexts() {
    std::vector<std::string> texts;
    for (const JsonValue& entry : Utilities::getJsonFromFile(kTextsFile).items()) texts.push_back(entry.text());
    if (texts.empty()) log::warning("{} holds no texts", kTextsFile);
    return texts;
}

// All three states are set, because the buttons switch between enabled and disabled and would show
// an old title in a state left out.
void setTitleForBtn(Button& button, std::string_view text) {
    for (const auto state : {Button::State::Normal, Button::State::Selected, Button::State::Disabled}) {
        button.setTitle(text, state);
    }
}

CGuideManager& script() {
    return *CGuideManager::shareGuideManager();
}

}  // namespace

GuideLayer::GuideLayer() {
    // From now on: the table feeds itself again as it enters the stage, before the overlay does.
    s_current = this;
    loadLayout("guide");
    m_texts = readTexts();
    m_arrow = make<Sprite>("deskNew_arrow.png");
    m_arrow->setPosition({m_checkButton->position().x, kArrowHeight});
    m_arrowBase = kArrowHeight;
    m_arrow->setVisible(false);
    // Shares the check button's parent, so a button's position serves the arrow unchanged, as long
    // as that button has the same parent.
    m_checkButton->parent()->addChild(m_arrow, 1);

    m_addChips->setVisible(false);
    m_relookLabel->setVisible(false);
    m_upLabel->setVisible(false);
    // The bar only lends its picture to the fill that grows over it.
    m_colorBar->setOpacity(0);
    m_colorBar->setCascadeOpacity(false);
    setColorForBtnByEnable(*m_checkButton, false);
    setColorForBtnByEnable(*m_raiseButton, false);
    setColorForBtnByEnable(*m_callButton, false);
    resetActiveNextBtn(*m_nextBtn);
    // Called by hand, as the script may have reached its state before this overlay existed to hear
    // the event.
    onStepChanged();
    setKeysEnabled(true);
}

void GuideLayer::bind(LayoutBindings& layout) {
    layout.member("m_labelDesc", m_labelDesc);
    layout.member("m_nextBtn", m_nextBtn);
    layout.member("m_nextLabel", m_nextLabel);
    layout.member("m_upBtn", m_upBtn);
    layout.member("m_upLabel", m_upLabel);
    layout.member("m_relookLabel", m_relookLabel);
    layout.member("m_checkButton", m_checkButton);
    layout.member("m_raiseButton", m_raiseButton);
    layout.member("m_callButton", m_callButton);
    layout.member("m_bottom", m_bottom);
    layout.member("m_cardType", m_cardType);
    layout.member("m_tree", m_tree);
    layout.member("m_addChips", m_addChips);
    layout.member("m_raiseAllin", m_raiseAllin);
    layout.member("m_moveBtn", m_moveBtn);
    layout.member("m_colorBar", m_colorBar);
    layout.member("confirm_button", m_confirmButton);
    layout.handler("onRaise", [this] { onRaise(); });
    layout.handler("onCheck", [this] { onCheck(); });
    layout.handler("onFold", [] {});
    layout.handler("onUp", [this] { onUp(); });
    layout.handler("onNext", [this] { onNext(); });
    layout.handler("onMenu", [this] { onExitGuild(); });
    layout.handler("onOk", [this] { onOk(); });
}

void GuideLayer::entered() {
    Screen::entered();
    SetTouchActive(true, true);
}

void GuideLayer::exited() {
    Screen::exited();
    // A newer overlay may have taken the place already, and must not be wiped out.
    if (s_current == this) s_current = nullptr;
}

void GuideLayer::onEventDone(Event id, const EventData&) {
    if (id == Event::TutorialStepChanged) onStepChanged();
}

void GuideLayer::onStepChanged() {
    const CGuideManager& guide = script();
    // During a timed sequence the next text already shows: state 6 with the flag gives 7, and
    // state 7 without it gives 7 again, so the text holds still as the state moves on.
    m_textIndex = guide.state() + (guide.stepFlag() ? 1 : 0);
    m_cardType->setVisible(m_textIndex == kFirstBoardText);
    resetActiveUpLabel(m_textIndex <= kLastFirstDealText ? *m_upLabel : *m_relookLabel);

    // Next takes over first, which switches off the last practice button; pointArrowAt then passes
    // the role on if this text asks for practice.
    resetActiveNextBtn(*m_nextBtn);
    m_arrow->stopAllActions();
    m_arrow->setVisible(false);
    if (m_textIndex == kAllInText) {
        pointArrowAt(*m_raiseButton, kArrowRightOfRaise);
    } else if (m_textIndex == kCheckText) {
        pointArrowAt(*m_checkButton, 0);
        // One button serves both check and call, so its title is set anew at each such text.
        setTitleForBtn(*m_checkButton, "让牌");
    } else if (m_textIndex == kCallText || m_textIndex == kSecondCallText) {
        pointArrowAt(*m_checkButton, 0);
        setTitleForBtn(*m_checkButton, "跟注");
    }

    const bool waiting = !guide.stepFlag();
    setColorForBtnByEnable(*m_activeButton, waiting);
    setColorForBtnByEnable(*m_upBtn, waiting && m_textIndex != 0);
    m_tree->setVisible(guide.state() == kBestFiveState);
    if (!m_texts.empty()) {
        // An index past the end shows the last text: with 20 texts, index 23 shows the one at 19.
        m_labelDesc->setText(m_texts[std::min<std::size_t>(m_textIndex, m_texts.size() - 1)]);
    }
}

void GuideLayer::pointArrowAt(Button& button, float rightOfCentre) {
    resetActiveNextBtn(button);
    using namespace act;
    // Placed afresh each time, since a bob that was cut short leaves the arrow up to 20 below its
    // base.
    m_arrow->setPosition({button.position().x + rightOfCentre, m_arrowBase});
    m_arrow->setVisible(true);
    m_arrow->run(
        forever(sequence(moveBy(kArrowBobSeconds, {0, -kArrowBob}), moveBy(kArrowBobSeconds, {0, kArrowBob}))));
}

void GuideLayer::setColorForBtnByEnable(Button& button, bool enabled) {
    button.setEnabled(enabled);
    const Color color = enabled ? kWhite : kGrey;
    button.setColor(color);
    if (&button == m_upBtn.get() && m_activeUpLabel) m_activeUpLabel->setColor(color);
    if (&button == m_nextBtn.get()) m_nextLabel->setColor(color);
}

// Switches off the button that held the role before, so that two of them cannot both move the
// script on.
void GuideLayer::resetActiveNextBtn(Button& button) {
    if (m_activeButton && m_activeButton != &button) setColorForBtnByEnable(*m_activeButton, false);
    m_activeButton = &button;
    setColorForBtnByEnable(button, true);
}

void GuideLayer::resetActiveUpLabel(Sprite& caption) {
    if (m_activeUpLabel) m_activeUpLabel->setVisible(false);
    m_activeUpLabel = &caption;
    caption.setVisible(true);
    // The caption may change while the back button is grey, so it takes over the present colour.
    caption.setColor(m_upBtn->color());
}

void GuideLayer::onNext() {
    // Greyed before the script is told: its event may be handled within that call and light the
    // buttons again, and greying them afterwards would undo this.
    setColorForBtnByEnable(*m_nextBtn, false);
    setColorForBtnByEnable(*m_upBtn, false);
    script().onNextStep();
}

// Serves check and call alike; the script's state decides which is played.
void GuideLayer::onCheck() {
    resetActiveNextBtn(*m_nextBtn);
    onNext();
}

// Only opens the panel; the script hears nothing until onOk.
void GuideLayer::onRaise() {
    using namespace act;
    resetActiveNextBtn(*m_confirmButton);
    m_addChips->setVisible(true);
    m_arrow->stopAllActions();
    m_arrow->setVisible(false);

    m_moveBtn->stopAllActions();
    // The slide is relative, so it has to start from 0 when the panel is opened again after a step
    // back.
    m_moveBtn->setPosition({m_moveBtn->position().x, 0});
    m_moveBtn->run(moveBy(kPanelSeconds, {0, m_moveBtn->parent()->size().height}));

    m_amountTitles = 0;
    showNextAmount();
    m_raiseAllin->stopAllActions();
    m_raiseAllin->run(repeat(sequence(delay(kAmountSeconds), call([this] { showNextAmount(); })),
                             static_cast<int>(kAmountTitles.size() - 1)));

    // Removes the fill of an earlier opening, which would otherwise stay at full under the new
    // one.
    m_colorBar->removeAllChildren();
    const auto fill = make<Progress>(m_colorBar->pictureName());
    fill->setSize(m_colorBar->size());
    fill->setPosition({m_colorBar->size().width / 2, m_colorBar->size().height / 2});
    m_colorBar->addChild(fill);
    fill->run(progressTo(kPanelSeconds, 100));
}

// Called four times per opening, once at the start and three times by the timer: 100, 300, 600,
// ALLIN. The index stops at 3, the last title.
void GuideLayer::showNextAmount() {
    setTitleForBtn(*m_raiseAllin, kAmountTitles[std::min(m_amountTitles, kAmountTitles.size() - 1)]);
    m_amountTitles = std::min(m_amountTitles + 1, kAmountTitles.size() - 1);
}

void GuideLayer::onOk() {
    resetActiveNextBtn(*m_nextBtn);
    onNext();
    m_addChips->setVisible(false);
}

void GuideLayer::onUp() {
    // The raise panel may be open when the player goes back.
    m_addChips->setVisible(false);
    script().onPrevStep();
}

void GuideLayer::onExitGuild() {
    // Captures nothing, so it does not depend on this overlay while the scene changes.
    TwoBtnDialog::Handler leave = [](std::span<const std::byte>) {
        script().onFakeGuideEnd();
        CGuideTipLayer::m_bGuideLeave = true;
    };
    const auto dialog = TwoBtnDialog::create(this, {}, std::move(leave));
    dialog->setDesc("确定要离开新手教学？");
    dialog->setLeftBtnTitle("继续学习");
    dialog->setRightBtnTitle("离开");
}
