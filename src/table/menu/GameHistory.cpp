#include "table/menu/GameHistory.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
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
    layout.member("empty", m_empty);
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
    // A screenshot is a picture of the whole window from outside the bundle, which is decoded whole to tell that it is
    // not damaged: 9 to 13 ms of the game thread in the frame that opened the history. It is decoded on the loader's
    // thread and shown once GL has it, a few frames later; the page shows nothing meanwhile, not its empty text.
    const std::string path = clientState().battleHistory().rbegin()[m_page - 1];
    const int loading = ++m_loadings;
    m_picture->setTexture(nullptr);
    m_empty->setVisible(false);
    engine::TextureCache::shared().loadAhead({path}, [window = engine::Weak<GameHistory>(this), loading, path] {
        if (!window || window->m_loadings != loading) return;
        engine::Texture* picture = engine::TextureCache::shared().find(path);
        window->m_empty->setVisible(!picture);
        if (!picture) return;
        window->m_picture->setTexture(engine::Ref<engine::Texture>(picture), path);
        window->m_picture->setSize(window->m_whiteLayer->size());
    });
}

void GameHistory::onSave() const {
    if (!m_picture->texture()) return;
    CVornMiddleware::saveShareFile2PhotoAlbum(m_picture->pictureName());
    CUmengGenerate::sharedUmengGenerate()->onEventSavePhoto();
}
