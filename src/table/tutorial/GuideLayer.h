// The tutorial's overlay on the table: the text of each step, next and back, practice copies of the check and raise
// buttons with an arrow at the one to press, and a mock raise panel. Leaving asks first.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "ui/base/Screen.h"

class GuideLayer : public Screen {
public:
    /// Above the table's controls and its dialogs.
    static constexpr int kOrder = 100;

    static engine::Ref<GuideLayer> create() { return engine::make<GuideLayer>(); }
    /// From the overlay's construction until it leaves the stage.
    static GuideLayer* current() { return s_current; }

    GuideLayer();

    void onEventDone(Event id, const EventData& data) override;
    void backKeyPressed() override { onExitGuild(); }

    /// The index of the text shown, from 0.
    int textIndex() const { return m_textIndex; }
    /// The one control of the step that the player is asked to press, lit while the others are greyed.
    const engine::Button* pointedOut() const { return m_activeButton; }

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;

    void onStepChanged();
    void pointArrowAt(engine::Button& button, float rightOfCentre);
    void setColorForBtnByEnable(engine::Button& button, bool enabled);
    void resetActiveNextBtn(engine::Button& button);
    void resetActiveUpLabel(engine::Sprite& caption);

    void onNext();
    void onCheck();
    void onRaise();
    void showNextAmount();
    void onOk();
    void onUp();
    void onExitGuild();

    static inline engine::Weak<GuideLayer> s_current;

    engine::Ref<engine::Label> m_labelDesc;
    engine::Ref<engine::Button> m_nextBtn;
    engine::Ref<engine::Sprite> m_nextLabel;
    engine::Ref<engine::Button> m_upBtn;
    engine::Ref<engine::Sprite> m_upLabel;
    engine::Ref<engine::Sprite> m_relookLabel;
    engine::Ref<engine::Button> m_checkButton;
    engine::Ref<engine::Button> m_raiseButton;
    engine::Ref<engine::Button> m_callButton;
    engine::Ref<engine::Node> m_bottom;
    engine::Ref<engine::Sprite> m_cardType;
    engine::Ref<engine::Sprite> m_tree;
    engine::Ref<engine::Node> m_addChips;
    engine::Ref<engine::Button> m_raiseAllin;
    engine::Ref<engine::Sprite> m_moveBtn;
    engine::Ref<engine::Sprite> m_colorBar;
    engine::Ref<engine::Button> m_confirmButton;

    std::vector<std::string> m_texts;
    int m_textIndex = 0;
    engine::Ref<engine::Sprite> m_arrow;
    float m_arrowBase = 0;
    engine::Button* m_activeButton = nullptr;
    engine::Sprite* m_activeUpLabel = nullptr;
    std::size_t m_amountTitles = 0;
};
