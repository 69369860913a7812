// A cell of the blind strip. Its text grows and turns blue while it has the focus.
#pragma once

#include "engine/nodes/Label.h"

class CScoreViewCell : public engine::Node {
public:
    /// Text that is wider than `fitWidth` shrinks.
    CScoreViewCell(engine::Point labelPosition, float fitWidth);

    /// Shows the text without the focus.
    void onInitControl(std::string_view text);
    /// Either turns back from where the other has got to.
    void onFocusIn() { m_hasFocus = true; }
    void onFocusOut() { m_hasFocus = false; }
    void updateScoreView(float seconds);

private:
    void showFocus(float share);

    engine::Ref<engine::Label> m_label = engine::make<engine::Label>();
    bool m_hasFocus = false;
    float m_shownFocus = 0;  // 0 is plain, 1 focused.
};
