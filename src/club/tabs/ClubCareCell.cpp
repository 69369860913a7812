/*
 * Shows one applicant in a row and answers the request. setPorperty stores the request and fills
 * the row, with the platform's name and pictures following at once or on UserDataArrived.
 * Accepting opens a ClubCareTip, while refusing sends the answer straight away. The owning table
 * turns the two buttons on and off through setBtnState as rows scroll.
 */
#include "club/tabs/ClubCareCell.h"

#include "club/page/ClubCareTip.h"
#include "club/page/ClubInfo.h"
#include "club/tabs/ClubMember.h"
#include "club/tabs/ClubTable.h"
#include "common/text/Money.h"
#include "engine/core/Log.h"
#include "net/ServerLinks.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Club.h"
#include "ui/text/CEmojiManager.h"

ClubCareCell::ClubCareCell() {
    loadLayout("lianmeng_3interfaceE");
    for (engine::Label* label : {m_gamerName.get(), m_level.get(), m_asset.get()}) label->setText("");
    // The same size that ClubItemCare divides by to work out which rows are in view, so the two
    // must stay in step.
    setSize(ClubTable::kRowSize);
    m_backBg->setVisible(false);
    // A new row starts with live buttons. In a short list nothing switches them afterwards, so
    // they must be on from the start.
    setBtnState(true);
}

void ClubCareCell::bind(LayoutBindings& layout) {
    layout.member("backBg", m_backBg);
    layout.member("headframe", m_headframe);
    layout.member("m_icon", m_icon);
    layout.member("gamerName", m_gamerName);
    layout.member("level", m_level);
    layout.member("asset", m_asset);
    layout.member("agree", m_agree);
    layout.member("deAgree", m_deAgree);
    layout.handler("onAgree", [this] {
        engine::log::info("Agree!");
        // The confirm is opened on the page and not on this row, and is given the request last
        // stored by setPorperty.
        if (ClubInfo::INSTANCE) engine::make<ClubCareTip>(m_request)->open(ClubInfo::INSTANCE);
    });
    layout.handler("ondeAgree", [this] { refuse(); });
}

void ClubCareCell::setPorperty(const stClubGamerCare& request) {
    // Stored first, because refreshVornInfo, later events and both buttons read m_request and not
    // the argument.
    m_request = request;
    Utilities::onCutShowText(request.nickname, m_gamerName, m_gamerName->width());
    if (const stVornUserData* user = CVornGenerate::sharedVornGenerate()->onRequestUserData(request.account))
        refreshVornInfo(user);
    m_level->setText(std::to_string(request.level));
    m_asset->setText(Utilities::GetMoneyString(request.chips, 4));
}

void ClubCareCell::setBtnState(bool enabled) {
    m_agree->setEnabled(enabled);
    m_deAgree->setEnabled(enabled);
}

void ClubCareCell::refreshVornInfo(const stVornUserData* user) {
    // Without platform data the name falls back to the one in the request, and the pictures stay
    // as they are.
    Utilities::onCutShowText(user ? user->nickname : m_request.nickname, m_gamerName, m_gamerName->width());
    if (user) showClubPerson(*user, *m_icon, *m_headframe);
}

void ClubCareCell::onEventDone(Event id, const EventData&) {
    // Each row reacts to every arrival by looking up its own account, so the event need not say
    // whose data came.
    if (id == Event::UserDataArrived)
        refreshVornInfo(CVornGenerate::sharedVornGenerate()->GetVornUserData(m_request.account));
}

void ClubCareCell::refuse() {
    engine::log::info("Refuse!");
    // The club id comes from the page, so without one no answer can be addressed and the tap has
    // no effect.
    if (!ClubInfo::INSTANCE) return;
    Proto::stAnswerJoinRequestC answer;
    answer.clubID = ClubInfo::INSTANCE->clubId();
    answer.applicant = m_request.charID;
    // 0 marks the refusal. The row stays in place here; the list changes when
    // ClubItemCare::refreshData is given new requests.
    answer.accept = 0;
    SendLoginServerData(answer);
}
