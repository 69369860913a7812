/*
 * Confirms one join request: the player's yes sends an accepting answer for the applicant to the
 * server, and closing the popup sends nothing.
 */
#include "club/page/ClubCareTip.h"

#include "club/page/ClubInfo.h"
#include "net/ServerLinks.h"
#include "proto/Club.h"
#include "ui/text/CEmojiManager.h"

ClubCareTip::ClubCareTip(const stClubGamerCare& request) : m_request(request) {
    // The layout's name ends in a blank.
    loadLayout("lianmeng_3interfaceE_a ");
    Utilities::onCutShowText(request.nickname, m_gamerName, m_gamerName->width());
}

void ClubCareTip::bind(LayoutBindings& layout) {
    bindFrame(layout, "bg");
    layout.member("gamerName", m_gamerName);
    layout.handler("onOk", [this] { accept(); });
    layout.handler("onClose", [this] { close(); });
}

void ClubCareTip::accept() {
    // The club's id comes from the open page; if that is gone, the popup just closes.
    if (ClubInfo::INSTANCE) {
        Proto::stAnswerJoinRequestC answer;
        answer.clubID = ClubInfo::INSTANCE->clubId();
        answer.applicant = m_request.charID;
        answer.accept = 1;
        SendLoginServerData(answer);
    }
    close();
}
