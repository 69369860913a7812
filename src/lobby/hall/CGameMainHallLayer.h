// The scene in which the player picks a cash table, from paged tables or from a list.
#pragma once

#include "engine/scene/Scene.h"
#include "lobby/hall/HallLayer.h"
#include "lobby/hall/HallMemory.h"
#include "proto/RoomEntry.h"

class CGameHallPlayLayer;
class ListTableLayerRoom;
class ListTableMenu;

class CGameMainHallLayer : public HallLayer {
public:
    static inline OffsetsByRoomType s_nTableViewOffset;

    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(engine::make<CGameMainHallLayer>()); }

    CGameMainHallLayer();

    /// Remembers where the tables of the current room type stand, before another type is chosen.
    void ResetRoomType();

    /// Both end with Event::HallModeSwitched, unless stopSwitchMode() comes in between.
    void switchMode(enumGameHallModeType mode);
    void switchModeFast(enumGameHallModeType mode);
    void stopSwitchMode() { m_isSwitchStopped = true; }
    void hideTables() { pager().setVisible(false); }

    /// Null outside list mode.
    ListTableLayerRoom* listView() const { return m_list; }

    void onEventDone(Event id, const EventData& data) override;

private:
    void entered() override;
    void exited() override;
    RoomPages choosePages(const CRoomListData::RoomMap& listed, const RoomFilter& filter) const override;
    void pagesChosen(enumGameRoomType type, const std::vector<Proto::tRoomBase>& rooms) override;
    int rememberedOffset() const override;

    void beginSwitch(enumGameHallModeType mode);
    void showList();
    void showTables();
    void finishSwitch();

    void offerPasswordRoom(std::string_view configuration);
    static void checkPassword(const Proto::stRoomPassword& answer);

    enumGameHallModeType m_mode = enumGameHallModeType::Normal;
    bool m_isSwitching = false;
    bool m_isSwitchStopped = false;
    engine::Ref<CGameHallPlayLayer> m_console;
    engine::Ref<ListTableLayerRoom> m_list;
    engine::Ref<ListTableMenu> m_filterMenu;
};
