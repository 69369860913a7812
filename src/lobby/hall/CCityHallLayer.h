// The scene of the rooms of the player's city and area.
#pragma once

#include "engine/scene/Scene.h"
#include "lobby/console/CCityHallConsole.h"
#include "lobby/hall/HallLayer.h"

class CCityHallLayer : public HallLayer {
public:
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(engine::make<CCityHallLayer>()); }

    // The console takes a reference to this hall, whose HallLayer part is complete by then.
    CCityHallLayer() : HallLayer({.restBeforeFadeIn = 0.3f, .longestWait = 6}) {
        addChild(engine::make<CCityHallConsole>(*this), kConsoleOrder);
    }

private:
    // Empty rooms pass without the quotas of the main hall; the blind and the filter alone decide.
    RoomPages choosePages(const CRoomListData::RoomMap& listed, const RoomFilter& filter) const override {
        return RoomPages::forCity(listed, filter);
    }
};
