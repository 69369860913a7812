/*
 * Builds the week's panel with the configured chips under each day, then lights the current day
 * from the server's record. Days count from 1 and the arrays from 0, so each access subtracts one.
 */
#include "activity/login/NewRewardPanel.h"

#include <fmt/format.h>

#include "common/config/AppConfig.h"
#include "common/text/StringTool.h"
#include "engine/scene/Director.h"
#include "ui/effects/ChipEffect.h"
#include "ui/widgets/ChipNode.h"

using namespace engine;

namespace {

constexpr Point kAmountPlace{35, 43};
constexpr std::string_view kTodayFrame = "newreward_bg_2.png";

}  // namespace

void NewRewardPanel::showRewardPanel(Node* parent, const Proto::stLoginReward* record) {
    const auto panel = make<NewRewardPanel>();
    panel->open(parent);
    // Without a record the panel still opens with its amounts, but no day is lit.
    if (record) panel->updateDisplay(*record);
}

NewRewardPanel::NewRewardPanel() {
    loadLayout("newreward");
    for (int day = 1; day <= kDays; ++day) {
        const auto amount = ChipNode::create();
        amount->setString(StringTool::digitalNum(std::to_string(AppConfig::getInstance()->getLoginReward(day))));
        amount->setPosition(kAmountPlace);
        m_days[static_cast<std::size_t>(day - 1)]->addChild(amount);
    }
}

void NewRewardPanel::bind(LayoutBindings& layout) {
    bindFrame(layout, "m_backSprite", "m_colorLayer");
    for (std::size_t i = 0; i < kDays; ++i) {
        layout.member(fmt::format("bg{}", i + 1), m_days[i]);
        layout.member(fmt::format("m{}", i + 1), m_marks[i]);
    }
    layout.handler("_getRewardBtn", [this] { onGetReward(); });
}

void NewRewardPanel::updateDisplay(const Proto::stLoginReward& record) {
    const int today = record.day;
    if (today <= 0 || today > kDays) return;
    m_value = record.value;
    m_days[static_cast<std::size_t>(today - 1)]->setPicture(kTodayFrame);
    // On day 4 the marks of days 1 to 3 show, and day 4 has the lit frame instead.
    for (int day = 1; day <= kDays; ++day) m_marks[static_cast<std::size_t>(day - 1)]->setVisible(day < today);
    // The last day never shows a mark.
    m_marks[kDays - 1]->setVisible(false);
}

void NewRewardPanel::onGetReward() {
    // A second tap while the panel closes would start another rain of chips.
    if (isClosing()) return;
    hideMe();
    // Added to the scene, because the panel is closing and would take the effect with it.
    runningScene()->addChild(ChipEffect::create());
}
