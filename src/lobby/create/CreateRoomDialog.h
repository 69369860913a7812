// Opens a table of the player's own: a blind level, a running time, a lock and a seat count, sent as one request when
// the player's chips cover the level. The request is one record for the whole process, which also keeps the room that
// the player was last sent into, because the server asks for it.
// The pickers are plain JumpMenus: the kit's paged menu already clips to its window and takes touches only there, so a
// picker class of its own would add nothing.
#pragma once

#include <array>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "lobby/create/RoomDataCell.h"
#include "proto/RoomEntry.h"
#include "ui/base/DialogLayer.h"
#include "ui/lists/JumpMenu.h"

class CreateRoomDialog : public DialogLayer {
public:
    /// The blind levels by their smallest buy-in. A level's big blind is a twentieth of it, its largest buy-in five
    /// times.
    static constexpr std::array<Proto::Chips, 7> minTake{400, 1000, 2000, 4000, 8000, 20000, 40000};
    struct Duration {
        int hours;
        int price;
    };
    static constexpr std::array<Duration, 5> timeCoast{{{1, 150}, {2, 300}, {3, 450}, {5, 650}, {10, 1000}}};
    /// The chips a table asks of its owner, in big blinds.
    static constexpr Proto::Chips kBigBlindsNeeded = 20;

    static engine::Ref<CreateRoomDialog> create() { return engine::make<CreateRoomDialog>(); }

    static void setRoomId(Proto::RoomID roomId) { s_roomData.lastRoomID = roomId; }
    static Proto::RoomID getRoomId() { return s_roomData.lastRoomID; }
    static const Proto::stCreateRoomC& getCreateRoomData() { return s_roomData; }

    CreateRoomDialog();

    void setLock(unsigned char locked);
    void setPersonNum(int seats);
    JumpMenu* blindPicker() const { return m_blinds; }
    JumpMenu* timePicker() const { return m_times; }

    void backKeyPressed() override { close(); }

private:
    enum class Option { Unlocked = 0, Locked = 1, TwoSeats = 2, FiveSeats = 3, NineSeats = 4 };

    void bind(LayoutBindings& layout) override;
    void initBlind();
    void initTime();
    engine::Ref<JumpMenu> makePicker(engine::Node& frame, std::size_t count,
                                     const std::function<void(RoomDataCell&, int index)>& fill,
                                     const std::function<void(int index)>& apply);
    void onCheck(int tag);
    void onCreate();

    static inline Proto::stCreateRoomC s_roomData;

    engine::Ref<engine::Label> m_showRoomOwner;
    engine::Ref<engine::Node> m_background;
    engine::Ref<engine::Node> m_upDataBg;
    engine::Ref<engine::Node> m_bottomDataBg;
    engine::Ref<engine::Sprite> m_yesUnchecked, m_yesChecked, m_noUnchecked, m_noChecked;
    engine::Ref<engine::Sprite> m_2personUnchecked, m_2personChecked;
    engine::Ref<engine::Sprite> m_5personUnchecked, m_5personChecked;
    engine::Ref<engine::Sprite> m_9personUnchecked, m_9personChecked;
    engine::Ref<JumpMenu> m_blinds;
    engine::Ref<JumpMenu> m_times;
};
