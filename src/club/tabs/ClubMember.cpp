/*
 * Shows one member as a row and supplies the portrait drawing that other club views share.
 * setPorperty stores the record and shows its nickname, then lets platform data replace the name
 * and pictures if it is at hand. Otherwise UserDataArrived triggers the same update later.
 */
#include "club/tabs/ClubMember.h"

#include "club/tabs/ClubTable.h"
#include "net/CDownLoadFile.h"
#include "platform/vorn/CVornGenerate.h"
#include "ui/text/CEmojiManager.h"

ClubMember::ClubMember() {
    loadLayout("lianmeng_3interfaceD");
    for (engine::Label* label :
         {m_nameTTF.get(), m_levelTTF.get(), m_postTTF.get(), m_contibutTTF.get(), m_lastLoginTTF.get()}) {
        // Blank labels keep the layout's own texts from showing before setPorperty runs.
        label->setText("");
    }
    setSize(ClubTable::kRowSize);
    m_backBg->setVisible(false);
}

void ClubMember::bind(LayoutBindings& layout) {
    layout.member("backBg", m_backBg);
    layout.member("m_icon", m_icon);
    layout.member("headframe", m_headframe);
    layout.member("nameTTF", m_nameTTF);
    layout.member("levelTTF", m_levelTTF);
    layout.member("postTTF", m_postTTF);
    layout.member("contibutTTF", m_contibutTTF);
    layout.member("lastLoginTTF", m_lastLoginTTF);
}

void ClubMember::setPorperty(const stClubGamerInfo& record) {
    // The record is kept because refreshVornInfo falls back on its nickname and onEventDone needs
    // its account.
    m_record = record;
    Utilities::onCutShowText(record.nickname, m_nameTTF, m_nameTTF->width());
    if (const stVornUserData* user = CVornGenerate::sharedVornGenerate()->onRequestUserData(record.account))
        refreshVornInfo(user);
    m_levelTTF->setText(std::to_string(record.level));
    // The head flag is tested first, so a record with both flags set shows the head's title.
    m_postTTF->setText(record.isHead ? "部长" : record.isViceHead ? "副部长" : "成员");
    m_contibutTTF->setText(std::to_string(record.contribution));
    m_lastLoginTTF->setText(record.lastLogin);
}

void ClubMember::refreshVornInfo(const stVornUserData* user) {
    // A null user puts the record's nickname back and leaves the portrait and frame untouched.
    Utilities::onCutShowText(user ? user->nickname : m_record.nickname, m_nameTTF, m_nameTTF->width());
    if (user) showClubPerson(*user, *m_icon, *m_headframe);
}

void ClubMember::onEventDone(Event id, const EventData&) {
    if (id == Event::UserDataArrived)
        refreshVornInfo(CVornGenerate::sharedVornGenerate()->GetVornUserData(m_record.account));
}

// Takes the sprites by reference, so callers must have their layout bound before they call.
void showClubPerson(const stVornUserData& user, engine::Sprite& head, engine::Sprite& frame) {
    // With no picture address the head sprite keeps what it shows, while the frame is still set by
    // gender.
    if (!user.getHeadImageUrl().empty()) {
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(user.getHeadImageUrl(), &head,
                                                                "Images/commons/mySelfheadmagesmall.png");
    }
    frame.setPicture(user.isGirl() ? "mySelfHeadBackGirlSmall.png" : "mySelfHeadBackBoySmall.png");
}
