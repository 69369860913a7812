// The first scene. It shows the logo until the sheets of the next scene are in.
#pragma once

#include "engine/scene/Scene.h"
#include "ui/base/Screen.h"

class LogoLayer : public Screen {
public:
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(engine::make<LogoLayer>()); }

    LogoLayer() { loadLayout("logo"); }

    void onEventDone(Event id, const EventData& data) override;

private:
    void entered() override;
};
