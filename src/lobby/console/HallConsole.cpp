/*
 * Keeps the hall's rooms in step with the strip and the filter boxes. In each frame update()
 * compares the focused blind with the one last applied and, when they differ, builds a new filter,
 * which the subclass hands to its hall in applyFilter. A tapped box or a room list loaded for the
 * current type takes the same path. The strip is created in bind, so the layout must be loaded
 * before frames or events arrive.
 */
#include "lobby/console/HallConsole.h"

#include <unordered_set>

#include "common/Routes.h"
#include "common/SceneManager.h"
#include "engine/scene/Director.h"
#include "platform/CGameState.h"
#include "state/DataManager.h"
#include "ui/base/CSpriteFileManager.h"

namespace {

constexpr int kCarryDigits = 3;
constexpr int kChipsShop = 0;

}  // namespace

HallConsole::HallConsole(FilterBoxes::States& checkStates, const BlindStrip::Style& stripStyle)
    : m_boxes(checkStates), m_stripStyle(stripStyle) {
    setKeysEnabled(true);
    timers().everyFrame("follow the strip", [this](float) { update(); });
}

HallConsole::~HallConsole() {
    CSpriteFileManager::shareSpriteFileManager()->ClearSpriteTextures();
}

void HallConsole::bind(LayoutBindings& layout) {
    engine::Ref<engine::Node> stripPlace;
    layout.member("stripPlace", stripPlace);
    m_strip = stripPlace->add<BlindStrip>(stripPlace->size(), m_stripStyle);
    layout.member("m_carryLabel", m_carryLabel);

    m_boxes.bind(layout, [this](FilterBoxes::Box box) {
        if (!acceptsButtons()) return;
        m_boxes.toggle(box);
        resetGameMainHallData();
    });
    layout.handler("onBack", [this] { onBack(); });
    layout.handler("onPay", [this] {
        if (acceptsButtons()) routes().shop.open(engine::runningScene(), true, "GameHallPlay", kChipsShop, false);
    });
}

void HallConsole::entered() {
    Screen::entered();
    CGameState::shareGameState()->set(enumGameState::Hall);
}

void HallConsole::onEventDone(Event id, const EventData& data) {
    if (id == Event::RoomListLoaded && data.number<enumGameRoomType>() == roomType()) {
        resetBlindData();
        resetGameMainHallData();
    }
}

void HallConsole::resetGameMainHallData() {
    // Recorded before the filter goes out, so that update() does not apply the same blind again in
    // the next frame.
    m_appliedBlind = m_strip->focusedBlind();
    applyFilter(m_boxes.filter(roomType(), m_appliedBlind));
}

std::vector<std::uint32_t> HallConsole::listedBlinds(bool (*isLeftOut)(const Proto::tRoomBase&)) const {
    std::vector<std::uint32_t> blinds;
    // Starting with 0 keeps out rooms whose blind is 0, the value that stands for an empty strip:
    // 50, 0, 100, 50 gives 50, 100.
    std::unordered_set<std::uint32_t> seen{0};
    for (const auto& [id, room] : clientState().roomList.GetRoomBaseData(roomType())) {
        if (isLeftOut && isLeftOut(room)) continue;
        if (seen.insert(+room.smallBlind).second) blinds.push_back(+room.smallBlind);
    }
    return blinds;
}

void HallConsole::update() {
    if (m_strip->focusedBlind() != m_appliedBlind) resetGameMainHallData();
    // Comes second so that the buy-in is that of the blind just applied.
    onCarryLabelChanged();
}

void HallConsole::onCarryLabelChanged() {
    const RoomTerms::Carry carry = carryAt(m_appliedBlind);
    // Stores the new carry and compares the old one, so the text is built only on a change.
    if (std::exchange(m_shownCarry, carry) == carry) return;
    m_carryLabel->setText(m_appliedBlind == 0 ? "" : RoomTerms::carryText(carry, kCarryDigits));
}

void HallConsole::onBack() {
    if (!acceptsButtons()) return;
    SceneManager::sharedSceneManager()->changeScene(SceneType::MainMenu);
    CGameState::shareGameState()->set(enumGameState::Lobby);
}
