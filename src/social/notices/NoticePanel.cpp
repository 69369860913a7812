/*
 * Turns the client's recent notices into table rows. reload() breaks each notice into pieces for
 * the table's width and keeps them in m_rows, from which the row heights and cells are made; a
 * press looks up the row's sender. bind() has to come first, as it creates the table and fills the
 * nodes that the other methods use.
 */
#include "social/notices/NoticePanel.h"

#include "common/Routes.h"
#include "engine/layout/Layout.h"
#include "platform/vorn/CVornGenerate.h"
#include "social/notices/BroadcastText.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

namespace {

constexpr float kMargin = 10;
constexpr float kOneLineHeight = 40;
constexpr float kLineSpacing = 30;

}  // namespace

void NoticePanel::bind(LayoutBindings& layout) {
    layout.member("noticeBg", m_panel);
    layout.member("listBtn", m_arrow);
    layout.member("noNotices", m_emptyState);
    layout.handler("noticelist", [this] { setNoticeVisible(true); });

    m_table = m_panel->add<TableView>(this, Size{m_panel->width() - 2 * kMargin, m_panel->height() - 2 * kMargin});
    m_table->setAnchor({0, 0});
    m_table->setPosition({kMargin, kMargin});
}

void NoticePanel::setNoticeVisible(bool visible) {
    // Visibility first: reload() returns at once while the panel is hidden.
    m_panel->setVisible(visible);
    m_arrow->setFlipY(visible);
    reload();
}

void NoticePanel::reload() {
    if (!isOpen()) return;
    m_rows.clear();
    for (const DropConfig& notice : clientState().getNoticeList()) {
        m_rows.push_back({notice.vornID, breakNotice(notice, m_table->width())});
    }
    m_emptyState->setVisible(m_rows.empty());
    m_table->reload();
}

Size NoticePanel::cellSize(TableView& table, int index) {
    const auto& pieces = m_rows[index].pieces;
    // Pieces come in reading order, so the last one tells whether there is a second line; the row
    // is then 70 high instead of 40.
    const bool twoLines = !pieces.empty() && pieces.back().onSecondLine;
    return {table.width(), kOneLineHeight + (twoLines ? kLineSpacing : 0)};
}

Ref<Node> NoticePanel::cellAt(TableView& table, int index) {
    const auto cell = table.reusableCell<Node>();
    // A reused cell may still hold the separator and texts of its former row.
    cell->removeAllChildren();
    cell->setSize(cellSize(table, index));

    const auto separator = Layout::create<Node>("color", "divider");
    separator->setSize({cell->width(), 1});
    separator->setPosition({cell->width() / 2, 0.5f});
    cell->addChild(separator);
    for (const NoticePiece& piece : m_rows[index].pieces) {
        const Ref<Node> text = makeBroadcastText(piece.run);
        // In a row of 70 the lines stand at 50 and 20; in one of 40, at 20.
        text->setPosition({piece.x, cell->height() - kOneLineHeight / 2 - (piece.onSecondLine ? kLineSpacing : 0)});
        cell->addChild(text);
    }
    return cell;
}

void NoticePanel::cellTouched(TableView&, int index) {
    if (index >= std::ssize(m_rows)) return;
    CVornGenerate* platform = CVornGenerate::sharedVornGenerate();
    const stVornUserData* sender = platform->onRequestUserData(m_rows[index].senderId);
    // Without data of the sender there is no id to open a profile with.
    if (!sender) return MyToast::sendeToast("获取玩家信息失败");
    if (platform->IsMySelf(sender->id)) return routes().account.openOwnProfile();
    routes().account.openProfile(sender->id);
}
