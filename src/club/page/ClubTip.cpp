/*
 * Asks one yes-or-no question about a club action and, on yes, sends the matching request. The
 * kind and target are fixed at construction, where questionOf turns them into the text. On
 * confirmation onOk reads the current page from ClubInfo::INSTANCE, turns down cases the client
 * can already judge with a toast, and passes the rest to sendFor. The popup closes either way,
 * without waiting for an answer.
 */
#include "club/page/ClubTip.h"

#include "club/page/ClubInfo.h"
#include "net/ServerLinks.h"
#include "proto/Club.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"

namespace {

// Taken off the background's width to get the wrap width: a background 600 wide wraps the question
// at 500.
constexpr float kQuestionMargin = 100;

std::string questionOf(enumClubTipType kind, std::string_view name) {
    switch (kind) {
        case enumClubTipType::Join: return "确定申请加入扑克联盟？";
        case enumClubTipType::Leave: return "确定退出该扑克联盟？";
        case enumClubTipType::HandOver: return fmt::format("确定转让部长给{}？", name);
        case enumClubTipType::Appoint: return fmt::format("确定任命{}为副部长？", name);
        case enumClubTipType::Expel: return fmt::format("确定开除{}？", name);
        case enumClubTipType::Dissolve: return "确定解散扑克联盟？";
    }
    // Reached when the value matches none of the cases, so the function still returns a string.
    return "";
}

// Builds and sends any request that has a clubID. The type is named by the caller, as it cannot be
// deduced from the arguments.
template <class Request>
void sendFor(std::uint32_t clubID, std::uint32_t value = 0) {
    Request request;
    request.clubID = clubID;
    // Requests differ in whether they have a value field. The test is made at compile time, so a
    // type without the field still compiles and the argument is dropped.
    if constexpr (requires { request.value; }) request.value = value;
    SendLoginServerData(request);
}

}  // namespace

engine::Ref<ClubTip> ClubTip::createClubTip(enumClubTipType kind, const stClubGamerInfo& target) {
    return engine::make<ClubTip>(kind, target);
}

ClubTip::ClubTip(enumClubTipType kind, const stClubGamerInfo& target) : m_kind(kind), m_target(target) {
    loadLayout("lianmeng_3interfaceB_c");
    // The width and alignment are set before the text, and the width needs m_bgSprite, which the
    // layout must have supplied by now.
    m_noticeLabel->setWrapWidth(m_bgSprite->width() - kQuestionMargin);
    m_noticeLabel->setAlign(engine::Align::Center);
    m_noticeLabel->setText(questionOf(kind, target.nickname));
}

void ClubTip::bind(LayoutBindings& layout) {
    bindFrame(layout, "bgSprite");
    layout.member("noticeLabel", m_noticeLabel);
    layout.member("bgSprite", m_bgSprite);
    layout.handler("onOk", [this] {
        // close follows whatever onOk did, so a refusal toast also ends the dialog and the player
        // has to start again.
        onOk();
        close();
    });
    layout.handler("onCancle", [this] { close(); });
}

void ClubTip::onOk() {
    ClubInfo* page = ClubInfo::INSTANCE;
    if (!page) return;
    // Copied before the switch because Leave clears the player's own info before it sends; the
    // request keeps the id read here.
    const std::uint32_t club = page->clubId();
    switch (m_kind) {
        case enumClubTipType::Join:
            // markApplied runs after the request goes out, so a second confirmation on the same
            // page ends in this toast.
            if (page->hasApplied()) return MyToast::sendeToast("您已申请，请勿频繁操作！");
            sendFor<Proto::stJoinClubC>(club);
            return page->markApplied();
        case enumClubTipType::Leave: page->clearSelfInfo(); return sendFor<Proto::stLeaveClubC>(club);
        case enumClubTipType::Expel:
            // The order settles which toast appears: a head who picks himself is told he cannot
            // expel himself, not that the head cannot be expelled.
            if (m_target.charID == page->ownRecord().charID) return MyToast::sendeToast("对不起，您不能开除自己！");
            if (m_target.isHead) return MyToast::sendeToast("对不起，您不能开除部长！");
            return sendFor<Proto::stExpelMemberC>(club, m_target.charID);
        case enumClubTipType::HandOver:
            if (m_target.isHead) return MyToast::sendeToast("相同职务不能转让！");
            // Handing over and appointing take the club id from the target's record, whereas the
            // other kinds use the page's.
            return sendFor<Proto::stHandOverHeadC>(m_target.clubID, m_target.charID);
        case enumClubTipType::Appoint:
            if (m_target.isViceHead) return MyToast::sendeToast("不能重复任命！");
            if (m_target.isHead) return MyToast::sendeToast("不能任命部长！");
            return sendFor<Proto::stAppointViceHeadC>(m_target.clubID, m_target.charID);
        case enumClubTipType::Dissolve: return sendFor<Proto::stDissolveClubC>(club);
    }
}
