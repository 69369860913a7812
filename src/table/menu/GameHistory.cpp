#include "table/menu/GameHistory.h"

#include "engine/core/Log.h"
#include "platform/analytics/CUmengGenerate.h"
#include "platform/vorn/CVornMiddleware.h"
#include "state/DataManager.h"

namespace {

constexpr int kMaxPages = 5;

}  // namespace

GameHistory::GameHistory(int page) {
    loadLayout("GameHistory");
    turnTo(page);
}

void GameHistory::bind(LayoutBindings& layout) {
    bindFrame(layout);
    layout.member("m_whiteLayer", m_whiteLayer);
    layout.member("picture", m_picture);
    layout.member("pageIndex", m_pageIndex);
    layout.member("lastPage", m_lastPage);
    layout.member("nextPage", m_nextPage);
    layout.handler("onClose", [this] { close(); });
    layout.handler("onLast", [this] { turnTo(m_page - 1); });
    layout.handler("onNext", [this] { turnTo(m_page + 1); });
    layout.handler("onPhoto", [this] { onSave(); });
}

void GameHistory::turnTo(int page) {
    const int pages = std::min(kMaxPages, static_cast<int>(clientState().battleHistory().size()));
    if (pages == 0) return;
    m_page = std::clamp(page, 1, pages);
    m_pageIndex->setText(fmt::format("{}/{}", m_page, pages));
    m_lastPage->setEnabled(m_page > 1);
    m_nextPage->setEnabled(m_page < pages);
    showCurrent();
}

void GameHistory::showCurrent() {
    const std::string& path = clientState().battleHistory().rbegin()[m_page - 1];
    m_picture->setPicture(path);
    m_picture->setSize(m_whiteLayer->size());
}

void GameHistory::onSave() const {
    if (!m_picture->texture()) return;
    CVornMiddleware::saveShareFile2PhotoAlbum(m_picture->pictureName());
    CUmengGenerate::sharedUmengGenerate()->onEventSavePhoto();
}
