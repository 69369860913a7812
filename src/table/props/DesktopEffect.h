// A thrown prop: it flies from the thrower's seat to the target's, plays there and leaves one rising number, the
// target's change of charm.
#pragma once

#include "engine/nodes/Sprite.h"
#include "proto/TableExtras.h"
#include "table/props/DesktopEffectType.h"

class DesktopLayer;

class DesktopEffect : public engine::Node {
public:
    static engine::Ref<DesktopEffect> create() { return engine::make<DesktopEffect>(); }
    DesktopEffect();

    /// Flies the prop of a throw that the room has told; nothing when either seat is empty or hidden.
    static void playInteract(DesktopLayer& desk, const Proto::stDesktopEffect& prop);
    /// Seconds for a flight of that length.
    static float flightSeconds(DESKTOPEFFECTTYPE kind, float distance);

    void setEffect(DESKTOPEFFECTTYPE kind);
    /// At the target.
    void runEffect();

private:
    void callback();
    void timer();
    void end();

    void runFlower();
    void runRock();
    void runKiss();
    void runEgg();

    DESKTOPEFFECTTYPE m_type = DESKTOPEFFECTTYPE::Flower;
    int m_step = 0;
    engine::Ref<engine::Sprite> m_sprite = engine::make<engine::Sprite>();
    engine::Ref<engine::Sprite> m_burst;
    engine::Ref<engine::Sprite> m_kiss;
};
