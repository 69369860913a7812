/*
 * Fills one row of the friend list and keeps the unread count and id that its getters return. A
 * row is filled either from plain values, which set the badge too, or from a platform user, whose
 * head picture is queued for download. The choice of row and the unread badge can be changed later
 * without filling the row again.
 */
#include "social/friendlist/CFriendCell.h"

#include "common/text/Encoding.h"
#include "net/CDownLoadFile.h"
#include "platform/vorn/VornUser.h"
#include "ui/text/CEmojiManager.h"

namespace {

constexpr float kNameWidth = 130;
constexpr std::string_view kHeadMask = "Images/commons/mySelfheadmagesmall2.png";

}  // namespace

CFriendCell::CFriendCell() {
    loadLayout("friendcell");
    setAnchor({});
    setVisible(false);
}

void CFriendCell::bind(LayoutBindings& layout) {
    layout.member("_name", m_name);
    layout.member("_id", m_idLabel);
    layout.member("_icon", m_icon);
    layout.member("_msgNum", m_msgNum);
    layout.member("_msgbg1", m_oneDigitBadge);
    layout.member("_msgbg2", m_twoDigitBadge);
    layout.member("_selectBg", m_selected);
    layout.member("_unSelectBg", m_unselected);
}

void CFriendCell::setPcDate(std::string_view name, std::string_view id, int count) {
    setVisible(true);
    Utilities::onCutShowText(name, m_name.get(), kNameWidth);
    m_id = id;
    m_idLabel->setText(id);
    setMsgNum(count);
}

// Leaves the unread badge and its count as they were, unlike setPcDate().
void CFriendCell::setDate(const stVornUserData& user) {
    setVisible(true);
    Utilities::onCutShowText(user.nickname, m_name.get(), kNameWidth);
    m_id = user.id;
    m_idLabel->setText(Utilities::eitherToUTF8(std::to_string(user.constellation)));
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(user.getHeadImageUrl(), m_icon.get(), kHeadMask);
}

// The two backgrounds swap, so one of them is visible after each call.
void CFriendCell::isSelcet(bool selected) {
    m_isSelected = selected;
    m_selected->setVisible(selected);
    m_unselected->setVisible(!selected);
}

void CFriendCell::setMsgNum(int count) {
    m_count = count;
    // An earlier count of zero may have hidden the label, so it is shown again before the new
    // count is looked at.
    m_msgNum->setVisible(true);
    if (count == 0) {
        m_msgNum->setVisible(false);
        m_oneDigitBadge->setVisible(false);
        m_twoDigitBadge->setVisible(false);
        return;
    }
    // Counts of two digits below 30 have the wide badge; 10 and 30 or more are cut short on the narrow one.
    const bool cutShort = count == 10 || count >= 30;
    const bool twoDigits = count >= 11 && count <= 29;
    // Just the label is cut short. With 45 unread lines it reads " n..", while getMsgNum() still
    // returns 45.
    m_msgNum->setText(cutShort ? " n.." : std::to_string(count));
    m_oneDigitBadge->setVisible(!twoDigits);
    m_twoDigitBadge->setVisible(twoDigits);
}
