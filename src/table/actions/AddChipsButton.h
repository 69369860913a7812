// The raise panel: an upright slider that snaps to the raise ladder, four shortcuts and a confirm button.
#pragma once

#include <vector>

#include "engine/nodes/BitmapLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "state/table/GameData.h"
#include "ui/base/Screen.h"

class AddChipsButton : public Screen {
public:
    /// The open panel, or null. While it shows, the seats and the corner buttons ignore taps.
    static inline engine::Weak<AddChipsButton> s_pAddChipsButtonLayer;

    static bool isOpen() { return s_pAddChipsButtonLayer && s_pAddChipsButtonLayer->isVisible(); }
    /// Leaves the ladder as it is when the player has no seat.
    static void PushAddScoreValueData(std::vector<Chips>& aValueData);
    static void show(engine::Node* parent);

    AddChipsButton();

    /// Event::RaisePanelClosed follows.
    void hide();
    void onButtonOk();

    void onEventDone(Event id, const EventData& data) override;
    bool touchBegan(const engine::Touch& touch) override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;
    void ClearMe();

    void onSliderMoved();
    /// Moves the slider to exactly that amount, or to the end that is nearest.
    void slideTo(Chips amount);
    void choose(Chips amount);
    /// From the thumb to the amount, or back when the amount shrinks.
    void flyChips(Chips change);
    void showAmount();
    void playFireworks();

    engine::Ref<engine::Node> m_backSprite;
    engine::Ref<engine::Slider> m_pSlider;
    engine::Ref<engine::Node> m_allinBack;
    engine::Ref<engine::BitmapLabel> m_bmNum;
    engine::Ref<engine::Button> m_raiseAllin;
    engine::Ref<engine::Sprite> m_pFireWorks;

    std::vector<Chips> m_aValueData;  ///< The ladder.
    Chips m_nAddChip = 0;
    bool m_closing = false;
};
