/*
 * Fills one club card and reports taps on it. setProperty copies the record, and a tap later hands
 * that copy to the callback given at construction, so the card does not depend on the list it was
 * filled from.
 */
#include "club/hall/ClubItem.h"

#include "common/text/Money.h"
#include "net/CDownLoadFile.h"
#include "state/DataManager.h"
#include "ui/text/CEmojiManager.h"

ClubItem::ClubItem(std::function<void(const stClubInfomation&)> onClick) : m_onClick(std::move(onClick)) {
    loadLayout("lianmeng_2interface");
}

void ClubItem::bind(LayoutBindings& layout) {
    layout.member("name", m_name);
    layout.member("grade", m_grade);
    layout.member("content", m_content);
    layout.member("num", m_num);
    layout.member("active", m_active);
    layout.member("icon", m_icon);
    layout.handler("onClick", [this] { m_onClick(m_record); });
}

void ClubItem::setProperty(const stClubInfomation& record) {
    m_record = record;
    const stClubConfigInfo current = clientState().getClubConfig(record.level);
    // Activity is measured against what the next level asks: a club at level 3 shows its members
    // against the cap of level 3, but its activity against the figure of level 4.
    const stClubConfigInfo next = clientState().getClubConfig(record.level + 1);
    Utilities::onCutShowText(record.name, m_name, m_name->width());
    m_grade->setText(std::to_string(record.level));
    m_content->setText("");
    m_num->setText(fmt::format("{}/{}", record.memberCount, current.memberCap));
    m_active->setText(fmt::format("{}/{}", record.activity, Utilities::GetMoneyString(next.upgradeActivity, 4)));
    // Without a logo the icon stays as it is, so steps that concern each card must come before
    // this line.
    if (record.logo == 0) return;
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(clubs::logoUrl(record.logo), m_icon);
    m_icon->setVisible(true);
}
