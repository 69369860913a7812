/*
 * Switches a seat between its empty look and a player's. A player arrives in two steps: setUserSit
 * shows the head at once, and updateDisplayUser requests the picture when his data is there.
 * m_userId names the user whose picture was last requested, and clearing it lets the same user be
 * loaded again.
 */
#include "lobby/tables/CHeadNode.h"

#include "net/CDownLoadFile.h"
#include "platform/vorn/VornUser.h"

namespace {

/// At the smaller scale a frame lies hidden behind the empty seat.
constexpr float kEmptyFrameScale = 0.8f;
constexpr float kTakenFrameScale = 0.9f;

}  // namespace

CHeadNode::CHeadNode() {
    loadLayout("hall_head");
}

void CHeadNode::bind(LayoutBindings& layout) {
    layout.member("m_nullImage", m_nullImage);
    layout.member("m_headImage", m_headImage);
    layout.member("m_coverImage_boy", m_coverImage_boy);
    layout.member("m_coverImage_girl", m_coverImage_girl);
}

void CHeadNode::forgetUser() {
    // Without this, a picture still on its way could land on a seat that has since changed hands.
    CDownLoadFile::sharedDownLoadHandle()->RemoveDownLoadingFile(m_headImage);
    m_userId.clear();
}

void CHeadNode::setNone() {
    forgetUser();
    m_nullImage->setVisible(true);
    m_headImage->setVisible(false);
    m_headImage->setPicture("gamehall_head_none.png");
    scaleFrames(kEmptyFrameScale);
}

void CHeadNode::setUserSit() {
    m_nullImage->setVisible(false);
    m_headImage->setVisible(true);
}

void CHeadNode::updateDisplayUser(const stVornUserData* user) {
    // Callers may repeat this call freely: a known id neither restarts the download nor brings
    // back the placeholder picture.
    if (!user || user->id == m_userId) return;
    m_userId = user->id;
    m_headImage->setPicture("gamehall_head_unload.png");
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(user->getHeadImageUrl(), m_headImage,
                                                            "Images/commons/gamehall_head_back.png");
    scaleFrames(kTakenFrameScale);
    m_coverImage_boy->setVisible(user->isBoy());
    m_coverImage_girl->setVisible(user->isGirl());
}

void CHeadNode::scaleFrames(float scale) {
    m_coverImage_boy->setScale(scale);
    m_coverImage_girl->setScale(scale);
}
