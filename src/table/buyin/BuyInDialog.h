// What sitting down and topping up share: a slider between the room's buy-in limits, and the automatic top-up.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "state/table/GameData.h"
#include "ui/base/Popup.h"

class BuyInDialog : public Popup {
public:
    void HideLayer() { close(); }

protected:
    /// The player's chips, on the table and off it.
    static Chips totalChips();

    void bind(LayoutBindings& layout) override;
    /// Fills the dialog in. The player can move the thumb from `lowest` to `highest`; it may start outside.
    void offer(Chips start, Chips lowest, Chips highest);
    virtual void confirm() = 0;

    /// A request with the player's choices.
    template <class Request>
    Request requestFor(int seat) const {
        Request request;
        request.seatID = static_cast<std::uint8_t>(seat);
        request.buyIn = m_nCarryChip;
        request.autoTopUp = m_bAutoCarry;
        return request;
    }

    Chips m_nCarryChip = 0;
    bool m_bAutoCarry = false;

private:
    void bindAddButton(LayoutBindings& layout, std::string_view name);
    void slideWithinReach(double value);
    void slideTo(double value);
    void setAutoCarry(bool on);
    void buyIn();

    engine::Ref<engine::Slider> m_pSlider;
    engine::Ref<engine::Node> m_slider_tip_back;
    engine::Ref<engine::Label> m_slider_tip_label;
    engine::Ref<engine::Label> m_minChip;
    engine::Ref<engine::Label> m_maxChip;
    engine::Ref<engine::Label> m_myselfChip;
    engine::Ref<engine::Node> m_autoCarry_checked;
    engine::Ref<engine::Button> m_buyButton;
    Chips m_lowest = 0;
    Chips m_highest = 0;
};
