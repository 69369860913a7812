// The console of the main hall: room type, seats, blind and mode. Its choices last until the player logs out.
#pragma once

#include "engine/widgets/Button.h"
#include "lobby/console/HallConsole.h"
#include "lobby/hall/HallMemory.h"

class CGameMainHallLayer;

class CGameHallPlayLayer : public HallConsole {
public:
    static inline enumGameRoomType s_eCurGameRoomType = enumGameRoomType::None;
    static inline FilterBoxes::States s_eGameHallCheckType{};
    static inline OffsetsByRoomType s_nScoreViewTableOffset;
    static inline enumGameHallModeType defalutModeType = enumGameHallModeType::List;

    /// Forgets all but the mode.
    static void clearGameHallPlayData();

    explicit CGameHallPlayLayer(CGameMainHallLayer& hall);

    /// Both do nothing while the last change is still settling.
    void switchMode(enumGameHallModeType mode);
    void switchModeFast(enumGameHallModeType mode);
    bool isSettled() const { return m_isSettled; }
    /// Locks or frees the console's buttons and the rows of the list.
    void set_canPressButton(bool can);

    void onEventDone(Event id, const EventData& data) override;

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;
    enumGameRoomType roomType() const override { return s_eCurGameRoomType; }
    void resetBlindData() override;
    void applyFilter(const RoomFilter& filter) override;
    RoomTerms::Carry carryAt(std::uint32_t smallBlind) const override;
    bool acceptsButtons() const override { return m_canPressButton; }

    static void resetDefaultRoomType();
    void chooseRoomType(enumGameRoomType type);
    void onResetGameRoomTypeBtn();
    void onGameRoomTypeChanged();
    void InitScoreTableViewPosition() { strip().showChoiceAt(s_nScoreViewTableOffset.of(roomType())); }
    void rememberStrip() { s_nScoreViewTableOffset.store(roomType(), strip().wholeOffset()); }

    bool takeMode(enumGameHallModeType mode);
    void onModeSwitched(enumGameHallModeType mode);
    void settleFor(float seconds);
    void updateUsersNum();

    CGameMainHallLayer& m_hall;
    enumGameHallModeType m_mode = enumGameHallModeType::Normal;
    bool m_canPressButton = true;
    bool m_canChangeRoomType = true;
    bool m_isSettled = true;

    std::map<enumGameRoomType, engine::Ref<engine::Button>> m_roomTypeButtons;
    engine::Ref<engine::Node> m_listModeButton;
    engine::Ref<engine::Node> m_normalModeButton;
    engine::Ref<engine::Node> m_menuNode;
    engine::Ref<engine::Label> m_onlineCount;
};
