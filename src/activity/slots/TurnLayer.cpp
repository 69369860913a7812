/*
 * Moves a ring of symbol nodes downwards and times the braking so that a chosen symbol ends on the
 * centre line. The table is filled with addSprite() and laid out by resetPosition() before
 * doBegin() starts a spin. step() then drives the states each frame: it gathers speed, holds the
 * top speed until doEnd() has named a target, waits for the right symbol to reach the line, and
 * brakes over a distance computed beforehand. stop() runs the callback given to doEnd().
 */
#include "activity/slots/TurnLayer.h"

#include <algorithm>
#include <cmath>

#include "common/config/ServerUrls.h"
#include "engine/core/Log.h"
#include "engine/nodes/Sprite.h"
#include "net/CDownLoadFile.h"

using namespace engine;

namespace {

constexpr float h = TurnLayer::kItemSize;

// The upper edge counts and the lower one does not, so where two nodes meet exactly on the line
// only the lower one covers it.
bool coversLine(const Node& node, float line) {
    return node.position().y + node.height() >= line && node.position().y < line;
}

}  // namespace

TurnLayer::TurnLayer(Size size) {
    setSize(size);
}

void TurnLayer::addSprite(int id, std::string picture) {
    m_items.push_back({id, std::move(picture)});
}

// Read upwards, the ids follow the table in a repeating cycle. With three entries the indexes from
// the bottom are 0, 1, 2, 0, 1, 2, the second 0 being centred. findBrakingPoint() and tiaoTi()
// depend on this order.
void TurnLayer::resetPosition() {
    for (const auto& node : m_nodes) node->removeFromParent();
    m_nodes.clear();
    const float x = (width() - h) / 2;
    const float line = height() / 2;
    const std::size_t n = m_items.size();
    for (std::size_t j = 0; j < n; ++j) {
        m_nodes.push_back(createItem(j));
        m_nodes.back()->setPosition({x, line - h / 2 + static_cast<float>(j) * h});
    }
    for (std::size_t k = 1; k <= n; ++k) {
        m_nodes.push_back(createItem(n - k));
        m_nodes.back()->setPosition({x, line - (static_cast<float>(k) + 0.5f) * h});
    }
    for (const auto& node : m_nodes) addChild(node);
}

Ref<Node> TurnLayer::createItem(std::size_t index) const {
    const itemInfo& item = m_items.at(index);
    auto node = make<Node>();
    node->setSize({h, h});
    node->setTag(item.id);  // The tag is the symbol's id.
    node->add<Sprite>("pic_fangku.png")->setPosition(node->size().center());
    auto* picture = node->add<Sprite>();
    picture->setPosition(node->size().center());
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(getResBaseUrl() + "/tiger/" + item.picture, picture);
    return node;
}

void TurnLayer::entered() {
    Layer::entered();
    timers().everyFrame("reel", [this](float seconds) { step(seconds); });
}

// Only the timer ends here; the state stays, so a reel that comes back on stage goes on where it
// was.
void TurnLayer::exited() {
    timers().cancel("reel");
    Layer::exited();
}

void TurnLayer::reset() {
    m_state = State::Idle;
    m_targetId = 0;
    m_hasTarget = false;
    m_acceleration = 0;
    m_topSpeed = 0;
    m_elapsed = 0;
}

void TurnLayer::doBegin(int acceleration, int topSpeed) {
    if (m_state != State::Idle && m_state != State::Stopped) return;
    // These checks also protect the later divisions by the acceleration and the modulo by the
    // table's length.
    if (acceleration <= 0 || topSpeed <= 0 || m_items.empty()) {
        log::warning("a reel cannot turn with acceleration {} and top speed {}", acceleration, topSpeed);
        return;
    }
    reset();
    m_state = State::SpinningUp;
    m_acceleration = acceleration;
    m_topSpeed = topSpeed;
}

// Until the top speed is reached the target is only noted, and step() makes the change of state. A
// second call in that time replaces both target and callback.
void TurnLayer::doEnd(int targetId, std::function<void()> callback) {
    if (m_state != State::SpinningUp) return;
    m_targetId = targetId;
    m_hasTarget = true;
    if (std::ranges::find(m_items, targetId, &itemInfo::id) == m_items.end()) {
        log::warning("a reel was told to stop on the unknown symbol {}; it stops on the first", targetId);
    }
    if (static_cast<double>(m_acceleration) * m_elapsed >= m_topSpeed) {
        m_state = State::WaitingToBrake;
        m_elapsed = 0;
    }
    m_stopCallback = std::move(callback);
}

void TurnLayer::step(float seconds) {
    switch (m_state) {
        case State::Idle:
        case State::Stopped: return;
        case State::SpinningUp: {
            m_elapsed += seconds;
            double speed = std::floor(m_elapsed * static_cast<double>(m_acceleration));
            if (speed >= m_topSpeed) {
                speed = m_topSpeed;
                if (m_hasTarget) {
                    m_state = State::WaitingToBrake;
                    m_elapsed = 0;
                }
            }
            // A first frame too short to gather speed moves nothing, and the reel turns on: only braking ends a spin.
            move(seconds * speed);
            tiaoTi();
            return;
        }
        case State::WaitingToBrake: return findBrakingPoint(seconds);
        case State::Braking:
            if (brake(seconds) <= 0) stop();
            return;
    }
}

// Picks the symbol that must be on the line when braking starts. At top speed 1000 and
// acceleration 500, braking takes 2 seconds and 1000 units. With 8 symbols the cycle is 880,
// leaving 120: one whole symbol and 10 units. So braking starts with the symbol one before the
// target, placed 10 units above centre.
void TurnLayer::findBrakingPoint(float seconds) {
    // The braking time is the top speed over the acceleration, in real numbers: braking runs that very time.
    const double brakingTime = static_cast<double>(m_topSpeed) / m_acceleration;
    m_brakingDistance = static_cast<int>(0.5 * brakingTime * m_topSpeed);
    const int n = static_cast<int>(m_items.size());
    const int cycle = static_cast<int>(h) * n;
    const int rest = m_brakingDistance % cycle;
    const int k = rest / static_cast<int>(h);
    auto target = std::ranges::find(m_items, m_targetId, &itemInfo::id);
    if (target == m_items.end()) target = m_items.begin();
    const int f = static_cast<int>(target - m_items.begin());
    // The second modulo keeps the index from going negative: with f = 0, k = 1 and n = 8 it gives
    // 7.
    const int brakingId = m_items[static_cast<std::size_t>(((f - k) % n + n) % n)].id;
    const float line = height() / 2;
    const auto found = std::ranges::find_if(
        m_nodes, [&](const Ref<Node>& node) { return idOf(*node) == brakingId && coversLine(*node, line); });
    // The symbol is not on the line yet, so the reel runs on at top speed and looks again next
    // frame.
    if (found == m_nodes.end()) {
        move(static_cast<double>(seconds) * m_topSpeed);
        return tiaoTi();
    }
    m_state = State::Braking;
    m_travelled = 0;
    m_elapsed = 0;
    // Exactly, not to the whole unit: the symbol is to rest on the line, not a fraction of a unit beside it.
    move((*found)->position().y - (line - h / 2 + static_cast<float>(rest % static_cast<int>(h))));
}

// Works from the total distance since braking began and moves by the difference, so rounding does
// not add up over the frames. At 1000 and 500, one second gives 750 units, and the end at two
// seconds adds the last 250.
double TurnLayer::brake(float seconds) {
    m_elapsed += seconds;
    const double brakingTime = static_cast<double>(m_topSpeed) / m_acceleration;
    const double time = std::min<double>(m_elapsed, brakingTime);
    const double speed = std::max(0.0, m_topSpeed - time * m_acceleration);
    // Braking ends exactly at the braking distance, however long the last frame.
    const int distance =
        time >= brakingTime
            ? m_brakingDistance
            : std::min(m_brakingDistance, static_cast<int>(m_topSpeed * time - 0.5 * m_acceleration * time * time));
    move(distance - m_travelled);
    m_travelled = distance;
    tiaoTi();
    return time >= brakingTime ? 0 : speed;
}

void TurnLayer::move(double distance) {
    for (const auto& node : m_nodes) node->setY(node->position().y - static_cast<float>(distance));
}

// Wraps once the strip's middle lies 55 units or more below the layer's origin. Eight nodes with
// top edge 385 and lowest position -495 sum to -110, so the lowest goes on top. The loop covers
// long frames that pass several symbols.
void TurnLayer::tiaoTi() {
    if (m_nodes.size() < 2) return;
    const auto sortByHeight = [this] {
        std::ranges::stable_sort(m_nodes, std::greater{}, [](const Ref<Node>& node) { return node->position().y; });
    };
    sortByHeight();
    while (m_nodes.front()->position().y + m_nodes.front()->height() + m_nodes.back()->position().y <= -h) {
        const Node& top = *m_nodes.front();
        m_nodes.back()->setPosition({top.position().x, top.position().y + top.height()});
        sortByHeight();
    }
}

void TurnLayer::stop() {
    m_state = State::Stopped;
    if (m_stopCallback) {
        // The callback may close the window that holds this reel.
        const Ref<TurnLayer> keep(this);
        // Taken out of the member before the call, so that a callback which starts a new spin does
        // not have its new handler erased.
        const auto callback = std::move(m_stopCallback);
        m_stopCallback = nullptr;
        callback();
    }
    // Removes the small remainder that the float positions may have gathered.
    if (const Node* node = nodeOnCentreLine()) move(node->position().y - (height() / 2 - h / 2));
}

// Sorts a copy, so a query leaves the strip's own order alone.
Node* TurnLayer::nodeOnCentreLine() const {
    auto sorted = m_nodes;
    std::ranges::stable_sort(sorted, std::greater{}, [](const Ref<Node>& node) { return node->position().y; });
    const auto found =
        std::ranges::find_if(sorted, [&](const Ref<Node>& node) { return coversLine(*node, height() / 2); });
    return found == sorted.end() ? nullptr : found->get();
}

int TurnLayer::centredId() const {
    const Node* node = nodeOnCentreLine();
    return node ? idOf(*node) : 0;
}

float TurnLayer::centreOffset() const {
    const Node* node = nodeOnCentreLine();
    // A covering node lies at most half an item off centre, so a whole item can only mean that
    // none was found.
    return node ? node->position().y - (height() / 2 - h / 2) : h;
}
