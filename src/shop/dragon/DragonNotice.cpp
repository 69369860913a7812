/*
 * Shows the layout's explanation until setPic hides that text and queues a ball's picture for the
 * notice sprite. The constructor turns on touches and keys, and either a touch or the back key
 * removes the notice.
 */
#include "shop/dragon/DragonNotice.h"

#include "common/config/ServerUrls.h"
#include "engine/core/Log.h"
#include "net/CDownLoadFile.h"

using namespace engine;

DragonNotice::DragonNotice() {
    loadLayout("dragonNotice");
    enableTouches();
    setKeysEnabled(true);
}

void DragonNotice::bind(LayoutBindings& layout) {
    layout.member("notice", m_notice);
    layout.member("ttfNode", m_ttfNode);
}

void DragonNotice::setPic(std::uint16_t propID) {
    m_ttfNode->setVisible(false);
    // The id is the file's name: prop id 12 ends the address with /res/dragon/12.jpg.
    const std::string url = fmt::format("{}{}{}{}", getConfigUrl(), "/res/dragon/", propID, ".jpg");
    log::debug("strIconUrl:{}", url);
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(url, m_notice);
}

bool DragonNotice::touchBegan(const Touch&) {
    log::debug("DragonNotice: touched");
    removeFromParent();
    return true;
}
