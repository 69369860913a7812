/*
 * Ties the filter boxes to the console and runs the search by room id. What is typed is matched
 * against the list's rooms, the matches fill a small table over the input, and a tap on one turns
 * the list to that room. The results decide whether the search is open: showResults() derives the
 * frame, the table and the console's buttons from them, so it has to follow each change to them.
 */
#include "lobby/list/ListTableMenu.h"

#include "lobby/console/CGameHallPlayLayer.h"
#include "lobby/list/ListTableLayerRoom.h"
#include "state/props/PropManager.h"

using namespace engine;

namespace {

constexpr Size kClosedFrame{100, 50};
constexpr Size kOpenFrame{100, 300};
constexpr Rect kResultsArea{0, 45, 100, 250};
constexpr Size kResultSize{100, 45};
constexpr float kResultFontSize = 25;
/// Stands on the middle of the window's bottom edge.
constexpr Size kKeepOpenSize{120, 400};

}  // namespace

ListTableMenu::ListTableMenu(CGameHallPlayLayer& console, ListTableLayerRoom& list)
    : m_console(console), m_list(list), m_boxes(CGameHallPlayLayer::s_eGameHallCheckType) {
    // Comes first because bind() supplies the input node that the result table is added to.
    loadLayout("ListTableMenu");
    m_resultTable = m_input->add<TableView>(static_cast<Source*>(this), kResultsArea.size());
    m_resultTable->setPosition(kResultsArea.origin());
    m_resultTable->setVisible(false);
    enableTouches({.priority = kControlPriority - 1});
}

void ListTableMenu::bind(LayoutBindings& layout) {
    // A tap on a box is ignored until the console has settled; after that the box is switched
    // before the console rebuilds its data.
    m_boxes.bind(layout, [this](FilterBoxes::Box box) {
        if (!m_console.isSettled()) return;
        m_boxes.toggle(box);
        m_console.resetGameMainHallData();
    });
    layout.handler("roomKey", [] { PropManager::getIntance()->onRequestPWRoom(); });
    layout.member("input", m_input);
    layout.member("searchBox", m_searchBox);
    layout.handler("onSearch", [this] { search(); });
    m_searchBox->field()->onChanged = whileAlive(this, [this] { search(); });
}

// Id 1203 fits "12" but not "20". An empty text would fit every id, which is why search() turns it
// away.
bool ListTableMenu::isFitId(Proto::RoomID roomId, std::string_view text) {
    return std::to_string(roomId).starts_with(text);
}

void ListTableMenu::search() {
    if (m_searchBox->value().empty()) return;
    m_results.clear();
    for (const Proto::tRoomBase& room : m_list.rooms()) {
        // The plus yields a plain value, so push_back does not have to bind a reference to the
        // field itself.
        if (isFitId(room.roomID, m_searchBox->value())) m_results.push_back(+room.roomID);
    }
    showResults();
}

// Emptying the field cannot bring results back, since search() returns at once on an empty text.
void ListTableMenu::hideFindingRoom() {
    m_results.clear();
    m_searchBox->setValue("");
    showResults();
}

void ListTableMenu::showResults() {
    const bool isOpen = !m_results.empty();
    m_console.set_canPressButton(!isOpen);
    m_input->setSize(isOpen ? kOpenFrame : kClosedFrame);
    m_resultTable->setVisible(isOpen);
    m_resultTable->reload();
}

bool ListTableMenu::touchBegan(const Touch& touch) {
    // In a menu 960 wide, the strip that keeps the results open runs from x = 420 to 540 and up to
    // y = 400.
    const Rect keepOpen = Rect::of({(width() - kKeepOpenSize.width) / 2, 0}, kKeepOpenSize);
    if (m_results.empty() || keepOpen.contains(toLocal(touch.location))) return false;
    hideFindingRoom();
    return true;
}

Size ListTableMenu::cellSize(TableView&, int) {
    return kResultSize;
}

Ref<Node> ListTableMenu::cellAt(TableView& table, int index) {
    const auto label = table.reusableCell<Label>("", kResultFontSize);
    label->setFitWidth(kResultSize.width);
    label->setText(std::to_string(m_results[index]));
    return label;
}

void ListTableMenu::cellTouched(TableView&, int index) {
    // The id is read before hideFindingRoom() empties the results that the index points into.
    m_list.resetRoomDataByID(m_results[index]);
    hideFindingRoom();
}
