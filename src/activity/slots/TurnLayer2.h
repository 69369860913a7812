// The red-and-blue wheel of the double-up game: ten alternating discs that turn at a constant speed and rest for a
// while each time the colour that the server drew crosses the centre line.
#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Layer.h"

class TurnLayer2 : public engine::Layer {
public:
    static constexpr int kRed = 1;
    static constexpr int kBlue = 2;

    explicit TurnLayer2(engine::Size size);

    void initABC();
    engine::Ref<engine::Node> createItem(int id, std::string_view pictureFrameName) const;
    /// The wheel stops on these colours in turn, one per stop.
    void pushId(int id) { m_pendingIds.push_back(id); }
    void changeStatus() { m_resting = false; }
    bool isResting() const { return m_resting; }
    /// The colour whose disc covers the centre line, or 0.
    int centredId() const;

    void step(float seconds);

protected:
    void entered() override;
    void exited() override;

private:
    void move(float distance);
    void tiaoTi();
    engine::Node* nodeOnCentreLine() const;

    std::vector<engine::Ref<engine::Node>> m_nodes;
    std::deque<int> m_pendingIds;
    bool m_resting = false;
};
