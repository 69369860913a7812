/*
 * Builds one page per photo in a scroll view over a black ground, and has the large photo loaded
 * for the page on view rather than for all pages at once. A jump of the scroll view leads to
 * onCellJumped, which asks that page for its large photo. A tap shrinks the pages before closing,
 * while the back key and the start of auto play close at once.
 */
#include "account/profile/CPhotoViewer.h"

#include "engine/action/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/scene/Director.h"
#include "platform/vorn/VornUser.h"

using namespace engine;

namespace {

constexpr float kSmallScale = 0.2f;
constexpr float kOpenSeconds = 0.3f;

}  // namespace

Ref<CPhotoViewer> CPhotoViewer::create(const stVornUserBaseData& user, int index) {
    return make<CPhotoViewer>(user, index);
}

CPhotoViewer::CPhotoViewer(const stVornUserBaseData& user, int index) : Popup(Stacking::Dialog), m_startIndex(index) {
    const Size window = windowSize();
    setSize(window);
    addChild(make<ColorLayer>(Color{0, 0, 0, 255}, window));
    m_scroll = JumpScrollView::create(window, make<Menu>(), [this] { onCellJumped(); });
    m_scroll->setName("photoPages");
    addChild(m_scroll);
    const int count = user.getPhotoImageCount();
    for (int i = 0; i < count; ++i) {
        const auto page = CPhotoCell::create();
        m_scroll->addClickCell(page, i, window, [this](MenuItem&) { onCellClick(); });
        page->setData(user.getSmallPhotoImageByIndex(i), user.getLargePhotoImageByIndex(i));
        m_pages.push_back(page);
    }
    // The inner max keeps the upper bound at 0 without photos, since clamp needs bounds in order.
    // With 3 photos an index of 7 opens page 2.
    m_scroll->jumpToPage(std::clamp(m_startIndex, 0, std::max(count - 1, 0)), false);
    // The start page asks for its large photo at once, even when the jump does not move.
    onCellJumped();
    m_scroll->setScale(kSmallScale);
    m_scroll->setOpacity(0);
    m_scroll->run(act::spawn(act::fadeIn(kOpenSeconds), act::scaleTo(kOpenSeconds, 1)));
}

void CPhotoViewer::entered() {
    Popup::entered();
}

void CPhotoViewer::onCellJumped() {
    if (m_pages.empty()) return;
    // The index is held within the pages before it is used on the vector.
    const int page = std::clamp(m_scroll->getCurPageIdx(), 0, static_cast<int>(m_pages.size()) - 1);
    m_pages[page]->onDisplayLargePhoto();
}

void CPhotoViewer::onCellClick() {
    // The close is the last step of the sequence, so the panel stays until the shrinking has
    // ended.
    m_scroll->run(act::sequence(act::scaleTo(kOpenSeconds, kSmallScale), act::call([this] { onCloseMe(); })));
}

void CPhotoViewer::onCloseMe() {
    removeFromParent();
}

void CPhotoViewer::onEventDone(Event id, const EventData&) {
    if (id == Event::AutoPlayBegan) onCloseMe();
}
