/*
 * Runs the sign-up dialog for both kinds of tournament in one class. The match type at
 * construction picks the layout, and bind fetches the widgets which that layout has. The caller
 * then passes a definition to one of the setProperty overloads, and from there isMtt(), which
 * compares m_mtt.nId with -1, decides which path taps and events take. Taps send requests to the
 * login server; the answers arrive in onEventDone, which switches the sign-up, withdrawal and
 * entry buttons. Entry works from m_entry, which refreshEnterMatch fills once the match has
 * started.
 */
#include "tournament/signup/GameSystemSignUpDialog.h"

#include <fmt/format.h>

#include "common/Routes.h"
#include "common/text/Money.h"
#include "engine/core/Log.h"
#include "engine/widgets/ScrollView.h"
#include "net/ServerLinks.h"
#include "session/Notices.h"
#include "session/OnlineEventManager.h"
#include "state/DataManager.h"
#include "state/props/PropManager.h"
#include "ui/lists/ListContainer.h"
#include "ui/text/Paragraphs.h"

using namespace engine;

namespace {

/// As wide as the lines, so that they stand in the middle of the dialog.
constexpr Size kRulesSize{720, 330};
constexpr float kRulesWidth = 720;
constexpr float kRulesLeastHeight = 250;
constexpr double kServiceShare = 0.1;
constexpr std::size_t kPlaces = 3;

}  // namespace

GameSystemSignUpDialog::GameSystemSignUpDialog() {
    const bool mtt = clientState().getMatchType() == Game_Match_Type::Mtt;
    loadLayout(mtt ? "MTTBao" : "gamefourthpage");
    setKeysEnabled(true);
}

void GameSystemSignUpDialog::bind(LayoutBindings& layout) {
    // m_mtt is filled only by a later setProperty, so isMtt() cannot tell the kind here. A node
    // named "bg" marks the multi-table layout instead.
    const bool mtt = layout.optionalMember<Node>("bg") != nullptr;
    bindFrame(layout, mtt ? "bg" : "bgSng");
    if (mtt) {
        layout.member("container", m_container);
        layout.member("enterMatchBtn", m_enterMatchBtn);
        layout.member("exitMatch", m_exitMatch);
        layout.handler("onExitMatch", [this] { onUnSignUp(); });
        layout.handler("onEnterMath", [this] { onEnterMatch(); });
        layout.handler("onReward", [this] { routes().tournament.openResults(parent(), m_mtt.nId); });
    } else {
        for (std::size_t place = 0; place < kPlaces; ++place) {
            // The layout counts places from 1 and the arrays from 0: reward_1_cm goes to
            // m_rewardChips[0].
            layout.member(fmt::format("reward_{}_cm", place + 1), m_rewardChips[place]);
            layout.member(fmt::format("reward_{}_dsf", place + 1), m_rewardScore[place]);
        }
        layout.member("tip", m_tip);
        layout.handler("onCancel", [this] { hide(); });
    }
    layout.member("signUpBtn", m_signUpBtn);
    layout.handler("onSignUp", [this] { onSignUp(); });
    layout.handler("onClose", [this] { hide(); });
}

void GameSystemSignUpDialog::setProperty(const Game_Sng_Data& sng) {
    for (std::size_t place = 1; place < kPlaces; ++place) {
        m_rewardChips[place]->setText("0");
        m_rewardScore[place]->setText("0");
    }
    m_sng = sng;
    for (const Game_Data_Reward& reward : sng.vecRewards) {
        // The rank serves as an index below, so it must lie within both the labels and the rows. A
        // row of rank 3 in a list of two rows is skipped, since vecRewards[2] would lie past the
        // end.
        const int rank = reward.nRank;
        // The chips are those of the row in that place, whatever rank it names.
        if (rank < 1 || rank > static_cast<int>(kPlaces) || sng.vecRewards.size() < static_cast<std::size_t>(rank)) {
            log::info("error rank {}", rank);
            continue;
        }
        const auto place = static_cast<std::size_t>(rank - 1);
        m_rewardScore[place]->setText(fmt::format("{}", reward.nMasterExp));
        m_rewardChips[place]->setText(Utilities::GetMoneyString(sng.vecRewards[place].getNums(kChipsPropId), 4));
    }
    // The cast drops the fraction: a fee of 1005 chips gives 100.5, shown as 100.
    const auto service = static_cast<std::int64_t>(sng.nNeedChip * kServiceShare);
    m_tip->setText(fmt::format("参赛费:{}          服务费:{}          总资产:{}",
                               Utilities::GetMoneyString(sng.nNeedChip, 4), Utilities::GetMoneyString(service, 4),
                               Utilities::GetMoneyString(clientState().role().chips, 4)));
}

// Runs again for each MttConfigDownloaded, so it rebuilds the rules from nothing and sets the
// buttons from the client state as it is then.
void GameSystemSignUpDialog::setProperty(const Game_Mtt_Data& mtt) {
    if (m_container) {
        m_container->removeAllChildren();
        const auto view = make<ScrollView>(kRulesSize);
        view->setAnchor({0.5f, 0});
        // With the anchor in the middle of the lower edge, half the container's width centres the
        // view: in a container 900 wide it stands at 450 and reaches from 90 to 810.
        view->setPosition({m_container->width() / 2, 0});
        const auto list = ListContainer::create();
        for (const RichTextFormat& line : mtt.vecExplanation) {
            const auto label = make<Label>(line.text, static_cast<float>(line.size));
            label->setColor(line.color);
            label->setAlign(Align::Left);
            label->setVerticalAlign(VerticalAlign::Top);
            label->setWrapWidth(kRulesWidth);
            list->addNode(label);
        }
        list->m_fMinHeight = kRulesLeastHeight;
        list->updateList(1);
        view->setContainer(list);
        view->scrollToTop();
        m_container->addChild(view);
    }
    // Must come before the checks below, because mttId() reads m_mtt.
    m_mtt = mtt;
    if (clientState().isSignUpMtt(mttId())) {
        m_exitMatch->setVisible(true);
        m_signUpBtn->setVisible(false);
    }
    refreshEnterMatch();
}

// Does nothing until the match has started, so both setProperty and the MttTableReady event may
// call it at any time. From then on entry replaces sign-up and withdrawal.
void GameSystemSignUpDialog::refreshEnterMatch() {
    if (!isMtt() || !clientState().isMttStart(mttId())) return;
    m_exitMatch->setVisible(false);
    m_signUpBtn->setVisible(false);
    m_enterMatchBtn->setVisible(true);
    // A copy, so that entering does not depend on the client state still holding the info.
    // getMttInfo is expected to find the match once isMttStart is true.
    m_entry = *clientState().getMttInfo(mttId());
}

void GameSystemSignUpDialog::showSignedOut() {
    m_enterMatchBtn->setVisible(false);
    m_signUpBtn->setVisible(true);
    m_exitMatch->setVisible(false);
}

void GameSystemSignUpDialog::onSignUp() {
    if (!isMtt()) {
        Proto::stEnrollSngC request;
        request.sngID = static_cast<std::uint32_t>(m_sng.nId);
        SendLoginServerData(request);
        return hide();
    }
    // The costs come from the stored definition, not from the copy in m_mtt. Without one nothing
    // is sent and the button stays usable.
    const Game_Mtt_Data* stored = clientState().getMttData(m_mtt.nId);
    if (!stored) {
        log::warning("No definition of tournament {} to sign up for", m_mtt.nId);
        return;
    }
    // The first item that the player lacks ends the sign-up with a message, before any request
    // goes out.
    for (const Game_Mtt_PropInfo& cost : stored->vecEnrollItems) {
        // The server checks the chips.
        if (cost.nPropId == kChipsPropId) continue;
        if (!PropManager::getIntance()->isEnough(static_cast<std::uint16_t>(cost.nPropId),
                                                 static_cast<int>(cost.nCount))) {
            return showToast("报名道具不足！");
        }
    }
    Proto::stSignUpMttC request;
    request.matchID = mttId();
    SendLoginServerData(request);
    postEvent(Event::MttConfigDownloaded);
    // Locks the button until MttSignUpResult arrives. The setProperty that MttConfigDownloaded
    // brings about leaves the enabled state alone, so it does not unlock the button early.
    m_signUpBtn->setEnabled(false);
}

// Does not wait for the server's answer: the match info goes and the buttons change at once. The
// info is removed before the event is posted, so that its handlers no longer find it.
void GameSystemSignUpDialog::onUnSignUp() {
    Proto::stWithdrawMttC request;
    request.matchID = mttId();
    SendLoginServerData(request);
    clientState().removeMttInfo(mttId());
    postEvent(Event::MttConfigDownloaded);
    showSignedOut();
}

void GameSystemSignUpDialog::onEnterMatch() {
    const Proto::stMttInfo entry = m_entry;
    if (entry.address.view().empty()) return;
    // If entering fails, the current match and the stored match info stay as they were, and the
    // player can tap again.
    if (!OnlineEventManager::enterAssignedRoom(entry.address.str(), entry.port, entry.roomID,
                                               Proto::ServerRoomType::MultiTable, clientState().loginSessionKey)) {
        return;
    }
    clientState().currentMatchId = entry.matchID;
    clientState().currentMatchUniqueId = entry.matchUniqueID;
    clientState().removeMttInfo(entry.matchID);
}

void GameSystemSignUpDialog::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::MttConfigDownloaded:
            // Passes a copy, because setProperty assigns its argument to m_mtt and would otherwise
            // assign the member to itself.
            if (isMtt()) setProperty(Game_Mtt_Data(m_mtt));
            break;
        case Event::MttTableReady: refreshEnterMatch(); break;
        case Event::MttSignUpResult:
            if (const auto* result = data.as<Proto::stSignUpMttResult>(); result && isMtt()) {
                // An accepted sign-up hides the button, lest a second tap sign up again.
                m_exitMatch->setVisible(result->accepted != 0);
                m_signUpBtn->setVisible(result->accepted == 0);
                // Enabled again whatever the answer: after a refusal the player can retry, and
                // after an acceptance the hidden button is ready for when showSignedOut brings it
                // back.
                m_signUpBtn->setEnabled(true);
            }
            break;
        // A sit-and-go's dialog has none of a multi-table tournament's buttons, whatever match the server names.
        case Event::MttSignUpCancelled:
            if (const auto* answer = data.as<Proto::stMttWithdrawn>(); answer && isMtt() && answer->matchID == mttId())
                showSignedOut();
            break;
        case Event::MttCancelled:
            if (const auto* notice = data.as<Proto::stMttCancelled>(); notice && isMtt() && notice->matchID == mttId())
                showSignedOut();
            break;
        default: break;
    }
}
