// The splash scene. It stays for six seconds, and longer if the sheets of the login scene are not in by then.
#pragma once

#include "engine/scene/Scene.h"
#include "ui/base/Screen.h"

class SplashLayer : public Screen {
public:
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(engine::make<SplashLayer>()); }

    SplashLayer();
    ~SplashLayer() override;

    void onEventDone(Event id, const EventData& data) override;

private:
    void entered() override;
    void onTimerCallBack();
    void gotoNextScene() const;

    bool m_delayPassed = false;
};
