// Asks for the three digits that lock a new password room, or that open one which the player wants to join.
#pragma once

#include "engine/nodes/Label.h"
#include "proto/Message.h"
#include "ui/base/Popup.h"
#include "ui/input/TextFiled.h"

class InputPwdLayer : public Popup, private Veziv::UI::TextFiledEvent {
public:
    struct NewRoom {
        std::uint32_t type = 0;  ///< As the server counts them.
        std::uint32_t smallBlind = 0;
        std::uint64_t minMulti = 0;
        std::uint64_t maxMulti = 0;
        std::uint64_t ante = 0;
        bool isHeadsUp = false;
    };

    /// Opens the dialog in join mode on the running scene.
    static void askToJoin(Proto::RoomID roomId);

    /// In create mode.
    InputPwdLayer();

    void setInfo(const NewRoom& room) { m_newRoom = room; }
    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void exited() override;
    void onInputPwd();
    void onTextEditFinish() override;
    void onOk();
    /// The hall compares the server's answer with what was typed. False while the room's server is unknown.
    bool askServerForPassword() const;
    void createRoom() const;

    bool m_bJoinMode = false;
    Proto::RoomID m_nRoomID = 0;
    NewRoom m_newRoom;
    std::string m_password;
    bool m_hasAnsweredDetails = false;
    engine::Ref<engine::Label> m_hint;
};
