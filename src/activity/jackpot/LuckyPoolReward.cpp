/*
 * Shows the amount won on a screen of window size and removes it after 3 seconds: 0.5 fading in, 2
 * shown, 0.5 fading out.
 */
#include "activity/jackpot/LuckyPoolReward.h"

#include "common/text/Money.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kAmountDigits = 4;

}  // namespace

void LuckyPoolReward::show(Proto::Chips amount, Node* parent) {
    if (!parent) parent = runningScene();
    auto popup = make<LuckyPoolReward>();
    parent->addChild(popup);
    popup->setProperty(amount);
    // The popup runs this action itself, so the callback captures a plain pointer; a Ref would
    // make the popup hold itself.
    popup->run(act::sequence(act::fadeIn(kFadeSeconds), act::delay(kShownSeconds), act::fadeOut(kFadeSeconds),
                             act::call([popup = popup.get()] { popup->cleanMe(); })));
}

LuckyPoolReward::LuckyPoolReward() {
    setSize(windowSize());
    // Lets the fade reach the layout's nodes, not just this empty screen.
    setCascadeOpacity(true);
    m_content = loadLayout("luckpool");
    m_content->setAnchor({0.5F, 0.5F});
    m_content->setPosition(size().center());
}

void LuckyPoolReward::bind(LayoutBindings& layout) {
    layout.member("chip", m_chip);
    layout.member("luckBg", m_background);
}

void LuckyPoolReward::setProperty(Proto::Chips amount) {
    m_chip->setText(Utilities::GetMoneyString(amount, kAmountDigits));
}
