/*
 * Moves an endless strip of discs down past a centre line. The per-frame timer set in entered
 * calls step, which normally shifts the discs through move and lets tiaoTi carry the lowest back
 * to the top. When the first waiting colour is on the line, step centres that disc instead and
 * sets m_resting, and the strip stands still until the rest timer calls changeStatus.
 */
#include "activity/slots/TurnLayer2.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Sprite.h"
#include "state/config/tableConfig.h"

using namespace engine;

namespace {

constexpr float kItemSize = 110;
constexpr int kDiscs = 10;
constexpr float kTopOfWheel = 495;

}  // namespace

TurnLayer2::TurnLayer2(Size size) {
    setSize(size);
}

void TurnLayer2::initABC() {
    for (const auto& node : m_nodes) node->removeFromParent();
    m_nodes.clear();
    for (int i = 0; i < kDiscs; ++i) {
        const bool red = i % 2 == 0;
        m_nodes.push_back(createItem(red ? kRed : kBlue, red ? "btn_red.png" : "btn_blue.png"));
        // The discs start at y 495 down to -495. Their count must stay even, or two discs of one
        // colour would meet where the strip wraps.
        m_nodes.back()->setPosition({(width() - kItemSize) / 2, kTopOfWheel - static_cast<float>(i) * kItemSize});
        addChild(m_nodes.back());
    }
}

Ref<Node> TurnLayer2::createItem(int id, std::string_view pictureFrameName) const {
    auto node = make<Node>();
    node->setSize({kItemSize, kItemSize});
    node->setTag(id);  // The tag is the colour.
    node->add<Sprite>(pictureFrameName)->setPosition(node->size().center());
    return node;
}

void TurnLayer2::entered() {
    Layer::entered();
    timers().everyFrame("wheel", [this](float seconds) { step(seconds); });
}

void TurnLayer2::exited() {
    timers().cancel("wheel");
    Layer::exited();
}

void TurnLayer2::step(float seconds) {
    if (m_resting) return;
    const float speed = static_cast<float>(tableConfig::getInstance()->tigerSettings().tab2Speed);
    if (!m_pendingIds.empty()) {
        if (Node* node = nodeOnCentreLine(); node && node->tag() == m_pendingIds.front()) {
            m_pendingIds.pop_front();
            // The shift is at most half a disc, either way: in a layer 600 high the target is 245,
            // so a disc at 280 goes down 35 and one at 200 goes up 45.
            move(std::trunc(node->position().y - (height() / 2 - kItemSize / 2)));
            m_resting = true;
            timers().after("rest", tableConfig::getInstance()->tigerSettings().tab2TimeStop,
                           [this] { changeStatus(); });
            return;
        }
    }
    move(seconds * speed);
    tiaoTi();
}

void TurnLayer2::move(float distance) {
    for (const auto& node : m_nodes) node->setY(node->position().y - distance);
}

void TurnLayer2::tiaoTi() {
    const auto sortByHeight = [this] {
        std::ranges::stable_sort(m_nodes, std::greater{}, [](const Ref<Node>& node) { return node->position().y; });
    };
    sortByHeight();
    // The sum starts at 495 + 110 - 495 = 110 and loses two for each unit moved, so it reaches
    // -110 after one disc height. A long frame may wrap several discs.
    while (m_nodes.size() > 1 &&
           m_nodes.front()->position().y + m_nodes.front()->height() + m_nodes.back()->position().y <= -kItemSize) {
        const Node& top = *m_nodes.front();
        m_nodes.back()->setPosition({top.position().x, top.position().y + top.height()});
        sortByHeight();
    }
}

Node* TurnLayer2::nodeOnCentreLine() const {
    const float line = height() / 2;
    for (const auto& node : m_nodes) {
        // Of two discs that touch exactly on the line, only the lower one passes.
        if (node->position().y + node->height() >= line && node->position().y < line) return node;
    }
    return nullptr;
}

int TurnLayer2::centredId() const {
    const Node* node = nodeOnCentreLine();
    return node ? node->tag() : 0;
}
