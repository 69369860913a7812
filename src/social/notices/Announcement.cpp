/*
 * Shows the notices as a list of titles, with the headline and picture of the selected one and its
 * text on demand. Opening fills the list through entered() and refreshUI(), which selects the
 * first notice; a tap on a title goes through selectBtn() too. m_notices and m_cells are filled
 * together in the same order, so one index serves both.
 */
#include "social/notices/Announcement.h"

#include "common/config/ServerUrls.h"
#include "common/text/Encoding.h"
#include "net/CDownLoadFile.h"
#include "state/DataManager.h"
#include "state/features/BBSDataManager.h"
#include "ui/lists/ListContainer.h"
#include "ui/text/Paragraphs.h"

Announcement* Announcement::show(engine::Node* parent) {
    // A board that is on stage is handed out again rather than opened twice.
    if (m_instance && m_instance->isOnStage()) return m_instance;
    if (BBSDataManager::shareBBSDataManager()->getBBSList().empty()) return nullptr;
    const auto board = engine::make<Announcement>();
    m_instance = board;
    board->open(parent);
    // If open() left the board without a parent, there is none to hand out.
    return board->parent() ? board.get() : nullptr;
}

Announcement::Announcement() : Popup(Stacking::Panel) {
    loadLayout("announcement");
}

void Announcement::bind(LayoutBindings& layout) {
    bindFrame(layout);
    layout.member("_scrollview", m_titles);
    layout.member("headline", m_headline);
    layout.member("noticePicture", m_picture);
    layout.member("_nodedesc", m_details);
    layout.member("_scrolldesc", m_body);
    layout.handler("onClose", [this] { HideLayer(); });
    layout.handler("onDesc", [this] { showDesc(); });
    layout.handler("onCloseDesc", [this] { m_details->setVisible(false); });
}

void Announcement::entered() {
    Popup::entered();
    refreshUI();
    clientState().setnoticeShow(true);
}

void Announcement::refreshUI() {
    m_notices = BBSDataManager::shareBBSDataManager()->getBBSList();
    m_cells.clear();
    const auto list = ListContainer::create();
    for (const auto& notice : m_notices) {
        // The size is read before the cell is pushed, so the first title gets index 0, the second
        // 1.
        m_cells.push_back(engine::make<AnnouncementCell>(Utilities::eitherToUTF8(notice.title.view()),
                                                         [this, index = m_cells.size()] { selectBtn(index); }));
        list->addNode(m_cells.back());
    }
    list->updateList(1);
    m_titles->setContainer(list);
    m_titles->scrollToTop();
    selectBtn(0);
}

void Announcement::selectBtn(std::size_t index) {
    // Also covers refreshUI() selecting 0 when there are no notices.
    if (index >= m_notices.size()) return;
    m_selected = index;
    for (const auto& cell : m_cells) cell->setSelected(cell == m_cells[index]);
    m_headline->setText(m_cells[index]->title());
    // The open text, if any, belongs to the notice selected before.
    m_details->setVisible(false);

    m_picture->setPicture("");  // A download that fails must not leave another notice's picture up.
    const std::string url = getConfigUrl() + "notice/" + std::string(m_notices[index].picture.view());
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(url, m_picture);
}

void Announcement::showDesc() {
    if (m_selected >= m_notices.size()) return;
    m_details->setVisible(true);
    showParagraphs(*m_body, parseNoticeMarkup(Utilities::eitherToUTF8(m_notices[m_selected].body.view())));
}
