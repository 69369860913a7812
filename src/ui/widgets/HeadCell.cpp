/*
 * Dresses a small head cell from a loaded layout; reset can be called again to reuse the cell for
 * another player.
 */
#include "ui/widgets/HeadCell.h"

#include "common/Routes.h"

HeadCell::HeadCell() {
    loadLayout("headcell_small");
}

void HeadCell::bind(LayoutBindings& layout) {
    layout.member("_online", m_online);
    layout.member("_bg", m_background);
    layout.member("kuang", m_frame);
    layout.member("vipMark", m_vipMark);
    layout.member("vipHeadFrameNode", m_vipFrame);
}

void HeadCell::reset(engine::Ref<engine::Node> head, bool online, bool girl, bool vip) {
    m_online->setVisible(online && routes().platform.reportsPresence());
    m_frame->setPicture(girl ? "rolerinfo_touxiangkuang_gril.png" : "rolerinfo_touxiangkuang_boy.png");
    m_vipMark->setPicture(girl ? "VipIcongirl.png" : "VipIconboy.png");
    m_vipMark->setVisible(vip);
    // Without a new head the marks and the frame have already changed, but the old head stays in
    // place.
    if (!head) return;
    if (m_head) m_head->removeFromParent();
    m_head = head;
    head->setPosition(size().center());
    // The head becomes a sibling of the online mark, inside the layout.
    m_online->parent()->addChild(head);
}
