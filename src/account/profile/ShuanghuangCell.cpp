/*
 * Fills one report row with a seated player's shortened name, head and frame, looking up his
 * platform user by platformId. The tick state is held in m_selected, and both forms of
 * setSelStatus end in the one that also shows or hides the background and the tick.
 */
#include "account/profile/ShuanghuangCell.h"

#include "net/CDownLoadFile.h"
#include "platform/vorn/CVornGenerate.h"
#include "ui/text/CEmojiManager.h"

namespace {

constexpr float kNameWidth = 120;

}  // namespace

ShuanghuangCell::ShuanghuangCell() {
    loadLayout("jubao_interface1");
    m_cellBg->setVisible(false);
    m_checked->setVisible(false);
    m_name->setText("");
    setSize(m_cellBg->size());
}

void ShuanghuangCell::bind(LayoutBindings& layout) {
    layout.member("cellBg", m_cellBg);
    layout.member("headFrame", m_headFrame);
    layout.member("headIcon", m_headIcon);
    layout.member("nameTTF", m_name);
    layout.member("checkedSprite", m_checked);
}

void ShuanghuangCell::setPorperty(const ReportedPlayer& player) {
    Utilities::onCutShowText(player.name, m_name, kNameWidth);
    const stVornUserData* user = CVornGenerate::sharedVornGenerate()->GetVornUserData(player.platformId);
    // A girl, and only a girl, has the girl's frame.
    m_headIcon->setPicture(user && user->isGirl() ? "deskNew_touxiangkuang_gril.png" : "deskNew_touxiangkuang_boy.png");
    // m_headFrame receives the downloaded head, while m_headIcon above carries the frame picture,
    // whatever the names suggest. A player without a platform user gives an empty address.
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(user ? user->getHeadImageUrl() : "", m_headFrame,
                                                            "Images/commons/mainMenuhead_bg_self.png");
}

bool ShuanghuangCell::setSelStatus() {
    setSelStatus(!m_selected);
    return m_selected;
}

void ShuanghuangCell::setSelStatus(bool selected) {
    m_selected = selected;
    m_cellBg->setVisible(selected);
    m_checked->setVisible(selected);
}
