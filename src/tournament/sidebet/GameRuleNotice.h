// The side bet's rules, over its panel.
#pragma once

#include <string>
#include <vector>

#include "ui/base/Screen.h"

class GameRuleNotice : public Screen {
public:
    GameRuleNotice();

    /// Ignores an empty list.
    void setNoticeInfo(std::vector<std::string> lines);
    void onShow(bool shown);

    /// Takes every touch that begins while it shows, so that nothing beneath reacts.
    bool touchBegan(const engine::Touch&) override { return true; }
    void backKeyPressed() override { onShow(false); }

private:
    void bind(LayoutBindings& layout) override;
    /// Shares the height below the top mark evenly among the lines.
    void onShowNotice();

    std::vector<std::string> m_lines;
    engine::Ref<engine::Node> m_panel;
    engine::Ref<engine::Node> m_top;
};
