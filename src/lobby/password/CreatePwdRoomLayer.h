// Lets the owner of a room card pick the level, blinds, buy-in and kind of table of his password room.
#pragma once

#include "engine/nodes/Label.h"
#include "lobby/password/InputPwdLayer.h"
#include "state/props/PasswordRoomConfig.h"
#include "ui/base/Popup.h"

class CreatePwdRoomLayer : public Popup {
public:
    /// For the caller to open. Null unless a room card is in use and the configuration offers something to pick.
    static engine::Ref<CreatePwdRoomLayer> createPwdRoom();

    explicit CreatePwdRoomLayer(PasswordRoomConfig choices);

private:
    struct Picker {
        int index = 0;
        int last = 0;
        engine::Ref<engine::Label> label;

        void pick(int wanted) { index = std::clamp(wanted, 0, last); }
    };

    void bind(LayoutBindings& layout) override;
    void couplePickers();
    void refreshText();
    InputPwdLayer::NewRoom pickedRoom() const;
    void onOk();

    PasswordRoomConfig m_choices;
    Picker m_level;
    Picker m_blind;
    Picker m_carry;
    Picker m_desk;
};
