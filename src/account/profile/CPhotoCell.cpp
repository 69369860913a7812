/*
 * Shows a photo page in two stages. The constructor stacks a framed placeholder, a hidden large
 * sprite and a spinner at the middle of the window; setData stores both addresses and fetches the
 * small photo, and the large one waits for onDisplayLargePhoto. When the download event names the
 * large sprite, it takes the place of the frame and the spinner. setData has to come before the
 * large request, which reads the stored address and goes out once.
 */
#include "account/profile/CPhotoCell.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "net/CDownLoadFile.h"
#include "ui/dialogs/Waitting.h"

using namespace engine;

CPhotoCell::CPhotoCell() {
    const Size window = windowSize();
    setSize(window);
    const Point middle{window.width / 2, window.height / 2};
    m_smallPhoto = make<Sprite>("head_unknown.png");
    m_headCell = HeadCell::create();
    m_headCell->reset(m_smallPhoto, true, false, false);
    m_headCell->hideBorder();
    m_headCell->setAnchor({0.5f, 0.5f});
    m_headCell->setPosition(middle);
    addChild(m_headCell);
    m_largePhoto = make<Sprite>();
    m_largePhoto->setName("largePhoto");
    m_largePhoto->setPosition(middle);
    m_largePhoto->setVisible(false);
    addChild(m_largePhoto);
    m_spinner = Waitting::create();
    m_spinner->setPosition(middle);
    addChild(m_spinner);
}

void CPhotoCell::setData(std::string_view small, std::string_view large) {
    m_small = small;
    m_large = large;
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(m_small, m_smallPhoto);
}

void CPhotoCell::onDisplayLargePhoto() {
    if (std::exchange(m_largeRequested, true)) return;
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(m_large, m_largePhoto);
}

void CPhotoCell::entered() {
    Node::entered();
    EventManager::sharedEventManager()->addObserver(this);
}

void CPhotoCell::exited() {
    Node::exited();
    EventManager::sharedEventManager()->removeObserver(this);
    // Large photos are not kept once the viewer has closed.
    if (m_largePhoto->isVisible()) TextureCache::shared().remove(m_largePhoto->pictureName());
}

void CPhotoCell::onEventDone(Event id, const EventData& data) {
    // The event tells of other sprites' downloads too, so the sprite's pointer decides whether it
    // is this page's.
    if (id != Event::DownloadedPictureApplied || data.as<Node>() != m_largePhoto.get()) return;
    // An empty picture leaves the spinner up and keeps the scale below from dividing by zero.
    if (m_largePhoto->size().width <= 0 || m_largePhoto->size().height <= 0) return;
    m_spinner->setVisible(false);
    m_headCell->setVisible(false);
    m_largePhoto->setVisible(true);
    const Size window = windowSize();
    // The smaller ratio fits the whole photo: 2560 by 1080 in a window of 1280 by 720 gives 0.5
    // and 0.67, so 0.5.
    m_largePhoto->setScale(std::min(window.width / m_largePhoto->width(), window.height / m_largePhoto->height()));
}
