/*
 * Runs the hall's two tabs and builds their cards. Entering the stage publishes INSTANCE and opens
 * the tab that the client state names. Definitions arrive by an event, which a later visit to the
 * tab can post again instead of requesting them anew. Sit-and-go cards are built as soon as their
 * definitions are in, while multi-table cards wait for an answer with player counts, because their
 * order depends on the start times in it. After that a timer polls, and the cards take the new
 * numbers from the events themselves.
 */
#include "tournament/hall/GameSystemMain.h"

#include <fmt/format.h>
#include <algorithm>
#include <ctime>

#include "common/SceneManager.h"
#include "common/config/AppConfig.h"
#include "common/text/Dates.h"
#include "common/text/Money.h"
#include "common/text/PictureNames.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "platform/vorn/CVornGenerate.h"
#include "shop/CShopLayer.h"
#include "state/DataManager.h"
#include "state/tournament/MatchConfig.h"
#include "tournament/hall/GameSystemExplanation.h"
#include "tournament/hall/GameSystemItem.h"
#include "tournament/notices/GameSystemMttSoon.h"
#include "ui/dialogs/Waitting.h"
#include "ui/effects/SnowEffect.h"
#include "ui/text/CEmojiManager.h"

using namespace engine;

namespace {

constexpr float kPollSeconds = 5.0f;
constexpr float kNameWidth = 200;
constexpr Point kVipIconAt{15, 80};
constexpr Size kHeadSize{72, 72};
// Popups lie under the spinner, and the snow falls over both.
constexpr int kPopupOrder = 5;
constexpr int kSpinnerOrder = 10;
constexpr int kSnowOrder = 20;

/// Sorts by the shown start time as bytes, and equal times by id.
bool comparemtt(const Game_Mtt_Data& a, const Game_Mtt_Data& b) {
    // Comparing bytes gives the order in time for the texts that localTimeText writes, since it
    // pads with zeros and puts the largest unit first: "09:05:00" sorts before "10:00:00", whereas
    // "9:05:00" would come after it. The id keeps tournaments with equal starts in a fixed order.
    if (a.strShowBeginTime != b.strShowBeginTime) return a.strShowBeginTime < b.strShowBeginTime;
    return a.nId < b.nId;
}

std::string localTimeText(std::time_t seconds) {
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0. Dropping the padding of any field would break
    // the sort in comparemtt.
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

GameSystemMain::GameSystemMain() {
    // bind fills m_scroll and the title members here, and the rest of the constructor uses them.
    loadLayout("gameMain");
    setKeysEnabled(true);
    m_list = ListContainer::create();
    m_list->setAnchor({0, 0});
    m_list->setPosition({0, 0});
    m_scroll->setContainer(m_list);
    m_scroll->setAnchor({0, 0});
    m_spinner = Waitting::create();
    m_spinner->setPosition(size().center());
    m_spinner->setVisible(false);
    addChild(m_spinner, kSpinnerOrder);
    timers().every("matchNums", kPollSeconds, [this] { matchNums(); });
    // With the switch off, its message stands in place of the title picture. selectTab may change
    // that picture later but not its visibility, so the message stays on both tabs.
    if (const auto& mttOpen = AppConfig::getInstance()->getSwitch(AppSwitch::MttOpen); !mttOpen.value) {
        m_title->setText(mttOpen.msg);
        m_title->setVisible(true);
        m_titleSprite->setVisible(false);
    }
}

GameSystemMain::~GameSystemMain() {
    // If another hall has entered the stage before this one is destroyed, INSTANCE already points
    // to that one. The test keeps this destructor from clearing the newer hall's pointer and match
    // type.
    if (INSTANCE == this) {
        INSTANCE = nullptr;
        clientState().setHallMatchType(std::nullopt);
    }
}

void GameSystemMain::bind(LayoutBindings& layout) {
    layout.member("gamerName", m_gamerName);
    layout.member("gamerCma", m_gamerCma);
    layout.member("gamerDsf", m_gamerDsf);
    layout.member("gamerAvatar", m_gamerAvatar);
    layout.member("headframe", m_headframe);
    layout.member("title", m_title);
    layout.member("titleSprite", m_titleSprite);
    layout.member("mttTitle", m_mttTitle);
    layout.member("sngTitle", m_sngTitle);
    layout.member("scrollView", m_scroll);
    layout.handler("onBack", [this] { backKeyPressed(); });
    layout.handler("onHelp", [this] {
        const auto rules = make<GameSystemExplanation>();
        rules->open(this, kPopupOrder);
        rules->setType(m_tab);
    });
    layout.handler("onMTTJP", [this] { onMTTJP(); });
    layout.handler("onSNG", [this] { onSNG(); });
    layout.handler("onShop", [] { CShopLayer::showShopLayer(nullptr, "MainMenuLayer"); });
}

void GameSystemMain::entered() {
    Screen::entered();
    SetTouchActive(false, true);
    enableTouches({.priority = 0, .swallows = false});
    // Set before a tab is opened, because each card reads the tab through INSTANCE to choose its
    // layout and does nothing on a tap while it is null.
    INSTANCE = this;
    clientState().getmatchType() == Game_Match_Type::Mtt ? onMTTJP() : onSNG();
    fillHeader();
    if (AppConfig::getInstance()->isOn(AppSwitch::Snow)) addChild(SnowEffect::show(), kSnowOrder);
}

void GameSystemMain::exited() {
    Screen::exited();
    disableTouches();
}

void GameSystemMain::fillHeader() {
    const auto& role = clientState().role();
    Utilities::onCutShowText(role.roleName.view(), m_gamerName, kNameWidth);
    m_gamerCma->setText(Utilities::GetMoneyString(role.chips, 4));
    m_gamerDsf->setText(fmt::format("{}", +role.masterScore));
    m_gamerAvatar->setPicture(Tools::smallHeadPicture(clientState().getHeadId()));
    m_gamerAvatar->setSize(kHeadSize);
    const stVornMainUserData& own = *CVornGenerate::sharedVornGenerate()->GetVornMainUserData();
    // Other players keep the frame that the layout brings.
    if (own.isGirl()) m_headframe->setPicture("rolerinfo_touxiangkuang_gril.png");
    if (!own.isVornVipUser()) return;
    // The icon is made once, as a child of the head frame, and reused if the header is filled
    // again.
    if (!m_vipIcon) {
        m_vipIcon = make<Sprite>();
        m_vipIcon->setPosition(kVipIconAt);
        m_headframe->addChild(m_vipIcon);
    }
    m_vipIcon->setVisible(true);
    m_vipIcon->setPicture(own.isGirl() ? "VipIcongirl.png" : "VipIconboy.png");
}

void GameSystemMain::selectTab(Game_Match_Type tab) {
    // The one place where the tab changes, so m_tab and the client state's record of it move
    // together. createItems and the cards' choice of layout go by m_tab.
    m_tab = tab;
    clientState().setHallMatchType(tab);
    m_mttTitle->setVisible(tab == Game_Match_Type::Mtt);
    m_sngTitle->setVisible(tab != Game_Match_Type::Mtt);
    const char* title = tab == Game_Match_Type::Mtt ? "match_ttf_title.png" : "match_ttf_sng_knockout.png";
    // If the picture is absent, the former title picture stays.
    if (Sprite::exists(title)) m_titleSprite->setPicture(title);
}

void GameSystemMain::onSNG() {
    selectTab(Game_Match_Type::Sng);
    showEmptyPicture(false);
    // Once requested, the definitions aren't asked for again. Posting the event sends a later
    // visit down the same path in onEventDone as the first arrival, and that path builds the
    // cards.
    if (m_sngRequested) return postEvent(Event::SngConfigDownloaded);
    MatchConfig::requestSngConfig();
    m_sngRequested = true;
    showSpinner(true);
}

void GameSystemMain::onMTTJP() {
    // The other tab's cards go at once, since the new ones appear only after an answer with player
    // counts. The spinner covers that wait and is hidden by takeMttCounts.
    m_list->clear();
    selectTab(Game_Match_Type::Mtt);
    showSpinner(true);
    // An empty set of definitions doesn't count as loaded, so returning to the tab requests them
    // again.
    if (m_mttRequested && !m_mtts.empty()) return postEvent(Event::MttConfigDownloaded);
    MatchConfig::requestMttConfig();
    m_mttRequested = true;
}

void GameSystemMain::matchNums() {
    // Nothing is returned here: the answer comes back as an event, which the cards handle for
    // themselves.
    if (clientState().getMatchType() == Game_Match_Type::Mtt) {
        SendLoginServerData(Proto::stMttCountsC());
    } else {
        SendLoginServerData(Proto::stSngQueuesC());
    }
}

void GameSystemMain::showSpinner(bool shown) {
    m_spinner->setVisible(shown);
}

void GameSystemMain::showEmptyPicture(bool shown) {
    // The two tests make repeated calls harmless: showing twice adds one picture, and hiding when
    // there is none does nothing. Hiding drops the sprite, and the next showing makes a new one.
    if (shown && !m_emptyPicture) {
        m_emptyPicture = make<Sprite>("zhanwuMTT_label.png");
        m_emptyPicture->setPosition(size().center());
        addChild(m_emptyPicture);
    }
    if (!shown && m_emptyPicture) {
        m_emptyPicture->removeFromParent();
        m_emptyPicture = nullptr;
    }
}

void GameSystemMain::createItems() {
    m_list->setPosition({0, 0});
    m_scroll->enableTouches({.swallows = false, .watchesChildren = true});
    m_list->clear();
    // Serves both kinds, as the type of the definition selects the setProperty overload. m_tab
    // must already match the definitions, because the card takes its layout from it.
    const auto append = [this](const auto& definition) {
        const auto card = GameSystemItem::create();
        card->setPosition({0, 0});
        m_list->addNode(card);
        card->setProperty(definition);
    };
    if (m_tab == Game_Match_Type::Sng) {
        showEmptyPicture(false);
        for (const auto& [id, sng] : m_sngs) append(sng);
    } else {
        const std::int64_t now = clientState().getServerTime();
        // The map is ordered by its key, so the definitions are copied out to be sorted by start
        // time.
        std::vector<Game_Mtt_Data> sorted;
        for (const auto& [id, mtt] : m_mtts) sorted.push_back(mtt);
        std::ranges::sort(sorted, comparemtt);
        const auto own = std::ranges::find_if(sorted, [](const Game_Mtt_Data& mtt) {
            return clientState().isSignUpMtt(static_cast<std::uint32_t>(mtt.nId));
        });
        // Moves the earliest tournament the player has signed up for to the front and leaves the
        // others in order: with C as his, A B C D becomes C A B D. Further ones he signed up for
        // stay where they are.
        if (own != sorted.end()) std::rotate(sorted.begin(), own, own + 1);
        for (const Game_Mtt_Data& mtt : sorted) {
            // Drops tournaments that are over; one that ends at this very second still gets a
            // card.
            if (Utilities::strtotime(mtt.strEndTime) >= now) append(mtt);
        }
        // Tested after the loop because definitions may exist and yet all be over, which also
        // leaves the list empty.
        showEmptyPicture(m_list->m_nodeVec.empty());
    }
    // Done once, after the last card has been added.
    m_list->updateList(1);
    m_scroll->scrollToTop();
}

void GameSystemMain::takeMttCounts(const Proto::ListView<Proto::stMttCounts>& counts) {
    // An answer that comes after the player has gone over to the sit-and-go tab waits for his way back: the tab asks
    // again then.
    if (m_numbersShown || m_tab != Game_Match_Type::Mtt) return;
    // Makes later answers return at once, so the list is built once per load. Without it each
    // poll, every 5 s, would rebuild the cards and throw the player back to the top of the list.
    m_numbersShown = true;
    showSpinner(false);
    for (const Proto::tMttCount& entry : counts) {
        const std::uint32_t id = entry.matchID;
        const auto found = m_mtts.find(static_cast<int>(id));
        // Id 0 and tournaments the hall has no definition for are passed over. A definition the
        // answer doesn't mention keeps the start text it came with.
        if (id == 0 || found == m_mtts.end()) continue;
        std::uint32_t begin = entry.beginTime;
        if (const Proto::stMttInfo* signedUp = clientState().getMttInfo(id)) {
            begin =
                signedUp->beginTime != 0 ? +signedUp->beginTime : GameSystemMttSoon::getInstance()->getBeginTime(id);
        }
        // Written into the hall's own definitions, and before createItems, which sorts by this
        // text.
        found->second.strShowBeginTime = localTimeText(begin);
    }
    createItems();
    // The cards are made while this answer is being handed out, too late to get it themselves: without it they would
    // show no start time and no count until the next poll.
    for (const auto& node : m_list->m_nodeVec) static_cast<GameSystemItem&>(*node).showMttCounts(counts);
}

void GameSystemMain::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::ChipsRefreshed:
            if (const auto* chips = data.as<Proto::stRefreshChips>()) {
                m_gamerCma->setText(Utilities::GetMoneyString(chips->chips, 4));
            }
            break;
        case Event::SngConfigDownloaded:
            showSpinner(false);
            // Taken over before createItems, which builds from m_sngs. The new cards show "0"
            // until the queue counts asked for by matchNums arrive.
            m_sngs = clientState().sngDefinitions();
            matchNums();
            createItems();
            break;
        case Event::MttConfigDownloaded:
        case Event::MttSignUpResult:
            // A sign-up result takes the same path as new definitions. Resetting the flag lets the
            // next answer through takeMttCounts, which rebuilds the list, so a tournament just
            // signed up for can move to the front. The cards already shown stay up until then.
            m_numbersShown = false;
            m_mtts = clientState().mttDefinitions();
            SendLoginServerData(Proto::stMttCountsC());
            break;
        case Event::MatchPlayerCounts:
            // Only the first answer after a load has an effect here; the cards handle this same
            // event to refresh themselves.
            if (const auto* counts = data.as<Proto::ListView<Proto::stMttCounts>>()) takeMttCounts(*counts);
            break;
        default: break;
    }
}

void GameSystemMain::backKeyPressed() {
    SceneManager::sharedSceneManager()->changeScene(SceneType::MainMenu);
}
