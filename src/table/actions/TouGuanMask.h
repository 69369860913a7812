// The veil over the table while the server plays for the player, with a button on their seat that takes play back.
#pragma once

#include "ui/base/Screen.h"

class TouGuanMask : public Screen {
public:
    /// Hidden at first.
    TouGuanMask();

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void setShown(bool shown);
    void followOwnSeat();
    void touchDownAction();

    engine::Ref<engine::Node> m_cancelButton;
};
