// Switches between the scenes by type, picks their music, and keeps three timers of the application.
#pragma once

#include "common/SceneType.h"
#include "common/events/EventObserver.h"
#include "engine/core/Object.h"
#include "engine/core/Timers.h"

namespace engine {
class Scene;
}

class SceneManager : public EventObserver {
public:
    static SceneManager* sharedSceneManager();

    /// The new scene exists at once and enters the stage in the next frame. Nothing happens for the type that is
    /// running already; a type without a scene is logged and changes nothing. False for a type without a scene.
    bool changeScene(SceneType type);
    void startWithScene(SceneType type);
    void pushToScene(SceneType type);
    void reloadScene();
    void playBackMusic() const;

    /// Goes to the main menu in a second, unless the scene changes first.
    void onDelayChangeMainScene();
    void cancelDelayChangeMainScene();
    /// With `on`, the application counts as active a second from now; without, that wait is called off.
    void onDelayChangeApplicationActive(bool on);

    /// The watchdog gives a login ten seconds to deliver the role data.
    void stopLoginWatchdog();

    void onEventDone(Event id, const EventData& data) override;

    SceneType m_eCurScene = SceneType::None;
    SceneType m_ePreScene = SceneType::None;

private:
    SceneManager();

    static engine::Ref<engine::Scene> createScene(SceneType type);
    bool replaceScene(SceneType type);

    engine::Timers m_timers;
};

inline SceneType currentScene() {
    return SceneManager::sharedSceneManager()->m_eCurScene;
}

namespace Utilities {

void onChangeApplicationActive(bool active);

}  // namespace Utilities
