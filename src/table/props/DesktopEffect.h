// A thrown prop: it flies from the thrower's seat to the target's, plays there and leaves one rising number, the
// target's change of charm.
#pragma once

#include <vector>

#include "engine/nodes/Sprite.h"
#include "proto/TableExtras.h"
#include "table/props/DesktopEffectType.h"
#include "ui/widgets/ChipNode.h"

class DesktopLayer;

class DesktopEffect : public engine::Node {
public:
    static engine::Ref<DesktopEffect> create() { return engine::make<DesktopEffect>(); }
    DesktopEffect();

    /// Flies the prop of a throw that the room has told; nothing when either seat is empty or hidden.
    static void playInteract(DesktopLayer& desk, const Proto::stDesktopEffect& prop);
    /// Seconds for a flight of that length.
    static float flightSeconds(DESKTOPEFFECTTYPE kind, float distance);

    /// Makes the prop's pieces and starts what each does at the target after `flight` seconds, so that nothing is
    /// made while it plays.
    void setEffect(DESKTOPEFFECTTYPE kind, float flight = 0);

private:
    void landed();
    void end();

    void prepareFlower(float flight);
    void prepareRock(float flight);
    void prepareKiss(float flight);
    void prepareEgg(float flight);
    void placeBurst();

    DESKTOPEFFECTTYPE m_type = DESKTOPEFFECTTYPE::Flower;
    int m_step = 0;
    engine::Ref<engine::Sprite> m_sprite = engine::make<engine::Sprite>();
    engine::Ref<engine::Sprite> m_burst;
    engine::Ref<engine::Sprite> m_kiss;
    std::vector<engine::Sprite*> m_petals;
    std::vector<engine::Sprite*> m_pieces;  // An egg's, shown as it breaks.
    engine::Ref<ChipNode> m_amount;         // The target's change of charm, shown at the end.
};
