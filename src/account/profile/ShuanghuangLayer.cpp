/*
 * Lists the seated players in a table, lets the player tick some of them and sends their ids to
 * the room server as one collusion report. The constructor copies the players, so a row index
 * keeps its meaning while the dialog is open. Ticks live in m_selection as row indexes: cellAt
 * draws from it, cellTouched changes it, and onOk turns it into ids before closing this dialog and
 * the open profile.
 */
#include "account/profile/ShuanghuangLayer.h"

#include "account/profile/OthersInfoLayer.h"
#include "net/ServerLinks.h"
#include "proto/Social.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

namespace {

constexpr Size kCell{300, 85};
constexpr int kRowTag = 100;
constexpr int kLeastReported = 2;

}  // namespace

Ref<ShuanghuangLayer> ShuanghuangLayer::createShuanghuangLayer(std::uint32_t reportedId) {
    return make<ShuanghuangLayer>(reportedId);
}

ShuanghuangLayer::ShuanghuangLayer(std::uint32_t reportedId) : m_reportedId(reportedId) {
    loadLayout("jubao_interface2");
    setSize(getShowSize());
    enableTouches();
    const auto ownId = static_cast<std::uint32_t>(clientState().role().charID);
    bool ownDropped = false;
    for (const PlayerData& player : clientState().getPlayerList()) {
        if (!ownDropped && player.charID == ownId) {
            ownDropped = true;
            continue;
        }
        const ReportedPlayer copy{player.charID, player.nickName, player.platformID};
        if (player.charID == reportedId) {
            // Putting him at the front gives him index 0, which the starting tick relies on:
            // listed ids 5, 8, 9 with 9 reported become rows 9, 5, 8.
            m_players.insert(m_players.begin(), copy);
        } else {
            m_players.push_back(copy);
        }
    }
    // The player on view starts ticked, once; the rows never tick him again.
    if (!m_players.empty() && m_players.front().charId == reportedId) m_selection.push_back(0);
    m_table = make<TableView>(this, m_list->size());
    m_table->setAnchor({0, 0});
    m_table->setPosition({0, 0});
    m_list->addChild(m_table);
    m_table->reload();
}

void ShuanghuangLayer::bind(LayoutBindings& layout) {
    layout.member("m_backGroud", m_backGround);
    layout.member("bgSprite", m_list);
    layout.handler("onOk", [this] { onOk(); });
    layout.handler("onCancle", [this] { onCancle(); });
}

Size ShuanghuangLayer::getShowSize() const {
    return m_backGround->size();
}

void ShuanghuangLayer::entered() {
    Screen::entered();
    SetTouchActive(false, true);
}

int ShuanghuangLayer::cellCount(TableView&) {
    return static_cast<int>(m_players.size());
}

Size ShuanghuangLayer::cellSize(TableView&, int) {
    return kCell;
}

Ref<Node> ShuanghuangLayer::cellAt(TableView& table, int index) {
    const auto cell = table.reusableCell<Node>();
    // A reused cell may still hold the row of another index, so it is emptied and the row built
    // afresh, its tick restored from m_selection.
    cell->removeAllChildren();
    cell->setSize(kCell);
    const auto row = make<ShuanghuangCell>();
    row->setAnchor({0, 0});
    row->setPosition({5, 0});
    row->setPorperty(m_players[index]);
    row->setSelStatus(std::ranges::find(m_selection, index) != m_selection.end());
    cell->addChild(row, 0, kRowTag);
    return cell;
}

void ShuanghuangLayer::cellTouched(TableView& table, int index) {
    auto* row = dynamic_cast<ShuanghuangCell*>(table.cellInView(index)->childByTag(kRowTag));
    if (!row) return;
    const auto chosen = std::ranges::find(m_selection, index);
    // The call flips the row and returns its new state; m_selection follows that state, so an
    // index is never in it twice.
    if (row->setSelStatus()) {
        if (chosen == m_selection.end()) m_selection.push_back(index);
    } else if (chosen != m_selection.end()) {
        m_selection.erase(chosen);
    }
}

void ShuanghuangLayer::onOk() {
    if (std::ssize(m_selection) < kLeastReported) return MyToast::sendeToast("对不起，请选择至少两名玩家进行举报！");
    std::string ids;
    // Ids go in the order of ticking, each followed by a comma, the last one too: 9 then 5 gives
    // "9,5,".
    for (const int index : m_selection) ids += fmt::format("{},", m_players[index].charId);
    Proto::stReportC request;
    request.reason = Proto::ReportReason::Collusion;
    request.ids = ids;
    SendRoomServerData(request);
    m_selection.clear();
    removeFromParent();
    if (OthersInfoLayer* profile = OthersInfoLayer::INSTANCE) profile->HideLayer();
}
