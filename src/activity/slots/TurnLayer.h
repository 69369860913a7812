// One reel of the slot machine: a column of symbols that speeds up, runs at its top speed until the server has named
// the symbol to stop on, and brakes so that this symbol comes to rest on the centre line.
//
// The column holds every symbol of the table twice and moves down; a node that has scrolled far enough below moves
// above the topmost one (tiaoTi), so a spin makes no nodes. Speeds are layout units a second, accelerations units a
// second a second.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

class TurnLayer : public engine::Layer {
public:
    static constexpr float kItemSize = 110;

    enum class State { Idle = 0, SpinningUp = 1, WaitingToBrake = 2, Braking = 3, Stopped = 4 };

    struct itemInfo {
        int id = 0;
        std::string picture;
    };

    /// The strip's size is that of the frame around it.
    explicit TurnLayer(engine::Size size);

    void addSprite(int id, std::string picture);
    /// Builds the strip from the table: the first entry on the centre line, the table above it and again below.
    void resetPosition();
    engine::Ref<engine::Node> createItem(std::size_t index) const;

    /// Ignored while the reel turns, and for an acceleration or top speed that is not above 0.
    void doBegin(int acceleration, int topSpeed);
    /// Names the stopping symbol. Ignored unless the reel is speeding up.
    void doEnd(int targetId, std::function<void()> callback);

    /// One frame of `seconds`; run every frame while on stage.
    void step(float seconds);

    State state() const { return m_state; }
    /// The id of the symbol whose node covers the centre line, or 0 for none.
    int centredId() const;
    /// How far that node lies from being centred, in units.
    float centreOffset() const;
    const std::vector<engine::Ref<engine::Node>>& nodes() const { return m_nodes; }

    static int idOf(const engine::Node& node) { return node.tag(); }

protected:
    void entered() override;
    void exited() override;

private:
    void reset();
    void move(double distance);
    void tiaoTi();
    void stop();
    void findBrakingPoint(float seconds);
    double brake(float seconds);
    engine::Node* nodeOnCentreLine() const;

    std::vector<itemInfo> m_items;
    std::vector<engine::Ref<engine::Node>> m_nodes;
    State m_state = State::Idle;
    int m_targetId = 0;
    bool m_hasTarget = false;  ///< A server may name any byte, 0 included.
    int m_acceleration = 0;
    int m_topSpeed = 0;
    float m_elapsed = 0;
    int m_brakingDistance = 0;
    int m_travelled = 0;
    std::function<void()> m_stopCallback;
};
