/*
 * Fills the room request from two pickers and a set of check marks, then sends it if the player's
 * chips cover the chosen level. The constructor loads the layout first, because the pickers and
 * marks need its nodes, and then presets a locked table with nine seats. Each choice writes
 * straight into s_roomData, so onCreate has nothing left to collect.
 */
#include "lobby/create/CreateRoomDialog.h"

#include "common/text/Money.h"
#include "engine/core/Log.h"
#include "net/ServerLinks.h"
#include "platform/vorn/CVornGenerate.h"
#include "shop/CShopLayer.h"
#include "state/DataManager.h"
#include "ui/dialogs/TwoBtnDialog.h"

namespace {

constexpr int kDigits = 4;
constexpr std::uint8_t kCarryMultiple = 100;
constexpr std::uint32_t kSecondsPerHour = 3600;
constexpr int kMaxTakePerMinTake = 5;

std::string money(Proto::Chips amount) {
    return Utilities::GetMoneyString(amount, kDigits);
}

}  // namespace

CreateRoomDialog::CreateRoomDialog() {
    loadLayout("create_room_dialog");
    m_showRoomOwner->setText(CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->nickname);
    initBlind();
    initTime();
    setLock(1);
    setPersonNum(9);
}

void CreateRoomDialog::bind(LayoutBindings& layout) {
    bindFrame(layout, "background", "dim");
    layout.member("m_showRoomOwner", m_showRoomOwner);
    layout.member("m_upDataBg", m_upDataBg);
    layout.member("m_bottomDataBg", m_bottomDataBg);
    layout.member("m_yesUnchecked", m_yesUnchecked);
    layout.member("m_yesChecked", m_yesChecked);
    layout.member("m_noUnchecked", m_noUnchecked);
    layout.member("m_noChecked", m_noChecked);
    layout.member("m_2personUnchecked", m_2personUnchecked);
    layout.member("m_2personChecked", m_2personChecked);
    layout.member("m_5personUnchecked", m_5personUnchecked);
    layout.member("m_5personChecked", m_5personChecked);
    layout.member("m_9personUnchecked", m_9personUnchecked);
    layout.member("m_9personChecked", m_9personChecked);
    layout.handler("onClose", [this] { close(); });
    layout.handler("onCreate", [this] { onCreate(); });
    layout.handler("onCheck", [this](engine::Node& sender) { onCheck(sender.tag()); });
}

// Lays the cells side by side in a menu and wraps it in a picker centred on the frame. The fill
// function writes a cell's texts; apply gets the index back from the tag when a cell reports
// itself chosen. The last cell's size serves as the window, so the cells must all be equally
// large.
engine::Ref<JumpMenu> CreateRoomDialog::makePicker(engine::Node& frame, std::size_t count,
                                                   const std::function<void(RoomDataCell&, int index)>& fill,
                                                   const std::function<void(int index)>& apply) {
    const auto menu = engine::make<engine::Menu>();
    engine::Size cellSize;
    for (std::size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        const auto cell = RoomDataCell::create([apply](RoomDataCell& chosen) { apply(chosen.tag()); });
        cellSize = cell->size();
        cell->setAnchor({0.5f, 0.5f});
        cell->setTag(index);
        // The picker shows one cell at a time, so each needs both of its lines; a neighbour's is never on show.
        cell->showLeftLine(true);
        fill(*cell, index);
        // Cells are anchored at their centre: index 2 sits at 2.5 cell widths.
        cell->setPosition({(static_cast<float>(index) + 0.5f) * cellSize.width, cellSize.height / 2});
        menu->addChild(cell);
    }
    menu->setSize({static_cast<float>(count) * cellSize.width, cellSize.height});
    const auto picker = JumpMenu::create(cellSize, menu);
    picker->setAnchor({0.5f, 0.5f});
    picker->setPosition({frame.size().width / 2, frame.size().height / 2});
    frame.addChild(picker);
    picker->jumpToPage(0, false);
    return picker;
}

void CreateRoomDialog::initBlind() {
    m_blinds = makePicker(
        *m_upDataBg, minTake.size(),
        [](RoomDataCell& cell, int index) {
            // For 400 the top line shows the buy-ins 400 and 2000, the bottom one the blinds 10
            // and 20.
            const Proto::Chips least = minTake[index];
            cell.setTopShow(fmt::format("{}/{}", money(least), money(least * kMaxTakePerMinTake)));
            cell.setBottomShow(fmt::format("{}/{}", money(least / 40), money(least / kBigBlindsNeeded)));
        },
        [](int index) {
            // The request carries the big blind, not the buy-in: 8000 / 20 gives 400.
            s_roomData.bigBlind = static_cast<std::uint32_t>(minTake[index] / kBigBlindsNeeded);
            s_roomData.carryMultiple = kCarryMultiple;
        });
}

// The chosen hours go into the request as seconds, 5 hours as 18000. The price is only shown, not
// written into the request.
void CreateRoomDialog::initTime() {
    m_times = makePicker(
        *m_bottomDataBg, timeCoast.size(),
        [](RoomDataCell& cell, int index) {
            cell.setTopShow(money(timeCoast[index].price));
            cell.setBottomShow(fmt::format("{}小时", money(timeCoast[index].hours)));
        },
        [](int index) { s_roomData.seconds = static_cast<std::uint32_t>(timeCoast[index].hours) * kSecondsPerHour; });
}

// Any value but 0 counts as locked. One mark of each pair shows: a locked table has yes checked
// and no unchecked.
void CreateRoomDialog::setLock(unsigned char locked) {
    s_roomData.locked = locked;
    m_yesChecked->setVisible(locked != 0);
    m_noUnchecked->setVisible(locked != 0);
    m_yesUnchecked->setVisible(locked == 0);
    m_noChecked->setVisible(locked == 0);
}

// Only 5 and 9 have marks; another number would be stored with no mark showing. The marks for two
// seats stay hidden.
void CreateRoomDialog::setPersonNum(int seats) {
    s_roomData.capacity = static_cast<std::uint8_t>(seats);
    m_5personChecked->setVisible(seats == 5);
    m_9personUnchecked->setVisible(seats == 5);
    m_9personChecked->setVisible(seats == 9);
    m_5personUnchecked->setVisible(seats == 9);
    m_2personChecked->setVisible(false);
    m_2personUnchecked->setVisible(false);
}

void CreateRoomDialog::onCheck(int tag) {
    switch (static_cast<Option>(tag)) {
        case Option::Unlocked: return setLock(0);
        case Option::Locked: return setLock(1);
        case Option::FiveSeats: return setPersonNum(5);
        case Option::NineSeats: return setPersonNum(9);
        // A known option without effect; returning here keeps it from the warning below.
        case Option::TwoSeats: return;
    }
    engine::log::warning("create room: no option has the tag {}", tag);
}

void CreateRoomDialog::onCreate() {
    // Exactly the needed amount is enough: a big blind of 20 needs 400 chips, the level's smallest
    // buy-in. The blind is converted first, so the product is computed in Chips.
    if (clientState().role().chips >= kBigBlindsNeeded * Proto::Chips{s_roomData.bigBlind}) {
        SendLoginServerData(s_roomData);
        return;
    }
    // Offers the shop instead; s_roomData keeps the choices, so the player can try again.
    const auto shortOfChips = TwoBtnDialog::create(this, {}, [](std::span<const std::byte>) {
        CShopLayer::showShopLayer(nullptr, "CreateRoom", enumShopType::Charge, false);
    });
    shortOfChips->setDesc("所带筹码不足！");
    shortOfChips->setLeftBtnTitle("取消");
    shortOfChips->setRightBtnTitle("充值");
}
