/*
 * Keeps four pickers whose indexes point into one copied configuration. An arrow tap moves one
 * index, and refreshText then couples the pickers and rewrites all four labels from pickedRoom. OK
 * takes its room from pickedRoom too, so what is shown is what gets created. If the chips suffice,
 * the room goes to an InputPwdLayer that takes this dialog's place.
 */
#include "lobby/password/CreatePwdRoomLayer.h"

#include "common/text/Money.h"
#include "lobby/RoomTerms.h"
#include "state/DataManager.h"
#include "state/props/PropManager.h"
#include "ui/dialogs/MyToast.h"

namespace {

constexpr int kDigits = 4;
/// The first desk is the heads-up table, and the first blind and buy-in are kept for it.
constexpr int kHeadsUpDesk = 0;
/// From here on the desks have antes, and come in pairs for each blind.
constexpr int kFirstAnteDesk = 2;

}  // namespace

engine::Ref<CreatePwdRoomLayer> CreatePwdRoomLayer::createPwdRoom() {
    const PropManager* props = PropManager::getIntance();
    const PasswordRoomConfig& choices = props->passwordRoomConfig();
    // The pickers index these lists without checking. An empty one would also set a picker's last
    // to -1, and std::clamp must not be given an upper bound below its lower one.
    if (!props->getitemInfo() || choices.roomTypeNames.empty() || choices.smallBlinds.empty() ||
        choices.carryRanges.empty() || choices.roomTypes.empty()) {
        return nullptr;
    }
    return engine::make<CreatePwdRoomLayer>(choices);
}

CreatePwdRoomLayer::CreatePwdRoomLayer(PasswordRoomConfig choices) : m_choices(std::move(choices)) {
    // The layout comes first, because refreshText writes to the labels that bind collects.
    loadLayout("create_pwdroom");
    refreshText();
}

void CreatePwdRoomLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    const auto bindPicker = [&](Picker& picker, std::size_t count, std::string_view label, const std::string& handler) {
        picker.last = static_cast<int>(count) - 1;
        layout.member(label, picker.label);
        for (const int step : {-1, 1}) {
            layout.handler(handler + (step < 0 ? "L" : "R"), [this, &picker, step] {
                // pick clamps, so an arrow at either end changes nothing: with 5 entries last is
                // 4, and a step right from 4 asks for 5 and gets 4.
                picker.pick(picker.index + step);
                refreshText();
            });
        }
    };
    bindPicker(m_level, m_choices.roomTypeNames.size(), "indexTTF", "onIndex");
    bindPicker(m_blind, m_choices.smallBlinds.size(), "mangzhuTTF", "onMangZhu");
    bindPicker(m_carry, m_choices.carryRanges.size(), "xiedaiTTF", "onXieDai");
    bindPicker(m_desk, m_choices.roomTypes.size(), "dTypeTTF", "onDeskType");
    layout.handler("onOK", [this] { onOk(); });
    layout.handler("onClose", [this] { close(); });
}

// The desk rules the other two pickers. Heads-up forces blind and buy-in to entry 0, and any other
// desk lifts them to at least 1. A list with a single entry stays at 0 even then, since pick
// clamps.
void CreatePwdRoomLayer::couplePickers() {
    for (Picker* picker : {&m_blind, &m_carry}) {
        picker->pick(m_desk.index == kHeadsUpDesk ? 0 : std::max(picker->index, 1));
    }
    // Integer division pairs the desks: 2 and 3 give blind 1, 4 and 5 give blind 2. This comes
    // after the loop and overrides whatever the blind arrows chose.
    if (m_desk.index >= kFirstAnteDesk) m_blind.pick(m_desk.index / 2);
}

void CreatePwdRoomLayer::refreshText() {
    couplePickers();
    const InputPwdLayer::NewRoom room = pickedRoom();
    m_level.label->setText(m_choices.roomTypeNames[m_level.index].name);
    m_blind.label->setText(RoomTerms::blindsText(room.smallBlind, kDigits));
    m_carry.label->setText(
        RoomTerms::carryText(RoomTerms::carry(room.smallBlind, room.minMulti, room.maxMulti), kDigits));
    m_desk.label->setText(
        fmt::format("{}({})", m_choices.roomTypes[m_desk.index].name, Utilities::GetMoneyString(room.ante, kDigits)));
}

InputPwdLayer::NewRoom CreatePwdRoomLayer::pickedRoom() const {
    return {.type = m_choices.roomTypeNames[m_level.index].type,
            .smallBlind = m_choices.smallBlinds[m_blind.index],
            .minMulti = m_choices.carryRanges[m_carry.index].minMulti,
            .maxMulti = m_choices.carryRanges[m_carry.index].maxMulti,
            .ante = m_choices.roomTypes[m_desk.index].preChip,
            .isHeadsUp = m_desk.index == kHeadsUpDesk};
}

void CreatePwdRoomLayer::onOk() {
    const InputPwdLayer::NewRoom room = pickedRoom();
    // The chips are measured against the lower end of the buy-in range. On refusal the dialog
    // stays open with its picks, so that a cheaper room can be chosen.
    if (clientState().role().chips < RoomTerms::bigBlinds(room.smallBlind, room.minMulti)) {
        return MyToast::sendeToast("对不起，筹码不足以创建房间！");
    }
    const auto passwordDialog = engine::make<InputPwdLayer>();
    passwordDialog->setInfo(room);
    // Parent and z order are read from this dialog, so the next one must open before this one is
    // removed.
    passwordDialog->open(parent(), zOrder());
    removeFromParent();
}
