/*
 * Runs the club hall: a strip of club cards, the player's own details and a button that founds a
 * club or opens the own one. The constructor builds an empty strip and requests the levels and the
 * list; handleClubItems later fills m_clubs, and createItems lays out a card for each club.
 * Touches reach the hall as well as the cards, and their horizontal distance decides between a
 * tap, which opens a club, and a swipe, which turns one page. From four clubs on, m_page says
 * which card the strip rests at.
 */
#include "club/hall/ClubMain.h"

#include "club/hall/ClubCreate.h"
#include "club/hall/ClubItem.h"
#include "club/hall/ClubRule.h"
#include "club/page/ClubInfo.h"
#include "common/SceneManager.h"
#include "common/sound/Sounds.h"
#include "common/text/Money.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "net/CDownLoadFile.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Role.h"
#include "state/DataManager.h"
#include "ui/dialogs/Waitting.h"
#include "ui/text/CEmojiManager.h"

using namespace engine;

namespace {

constexpr int kSpinnerTag = 100;
constexpr float kStripHeight = 389;
constexpr float kFirstCardX = 30;
constexpr float kCardGap = 10;
constexpr float kTapDistance = 10;
/// A card's width, and the room that three whole cards take with their margins: a window narrower than that
/// shrinks the strip, lest the third card lie partly out of view where a strip of three cannot be scrolled.
constexpr float kCardWidth = 310;
// 2 * 30 + 3 * 310 + 2 * 10 = 1010.
constexpr float kThreeCardsWidth = 2 * kFirstCardX + 3 * kCardWidth + 2 * kCardGap;
/// From this many clubs on, the strip scrolls.
constexpr std::size_t kPagedFrom = 4;
constexpr float kPageSeconds = 0.3f;
constexpr int kPopupOrder = 5;

// Tells whether the stored membership is the player's own; a record with another character id is
// not used.
bool ownsRecord(const Proto::stMyClubMemeberS& membership) {
    return membership.charID == clientState().role().charID;
}

}  // namespace

ClubMain::ClubMain() {
    loadLayout("lianmeng_1interface");
    INSTANCE = this;
    clubs::requestLevels();
    setKeysEnabled(true);
    if (m_clubs.empty()) {
        const auto spinner = Waitting::create();
        spinner->setPosition(size().center());
        addChild(spinner, 1, kSpinnerTag);
    }
    // The membership may already be known when the hall opens, so the button gets its title now.
    if (ownsRecord(clientState().getMyClubInfo())) ChangeMyClubInfo();
    m_container = make<Node>();
    const float scale = std::min(1.f, width() / kThreeCardsWidth);
    // The strip is widened by as much as the scale shrinks it, so it still spans the window. A
    // window 808 wide gives a scale of 0.8 and a strip of 1010, which shows as 808. From 1010 on
    // the scale stays 1.
    m_scroll = make<ClubStrip>(Size{width() / scale, kStripHeight}, m_container);
    m_scroll->setName("clubStrip");
    m_scroll->setScale(scale);
    m_scroll->setAnchor({0, 0});
    m_scroll->setPosition({0, height() * 0.25f});
    m_scroll->setOffset({0, 0});
    // There is nothing to scroll yet; createItems turns touches on once there are cards.
    m_scroll->disableTouches();
    m_scroll->onScrolled = [this] { m_dragging = m_scroll->isDragging(); };
    m_scroll->onSwiped = [this](float dx) { swiped(dx); };
    addChild(m_scroll);
    clubs::requestClubList();
}

ClubMain::~ClubMain() {
    m_clubs.clear();
    if (INSTANCE == this) INSTANCE = nullptr;
}

void ClubMain::bind(LayoutBindings& layout) {
    layout.member("gamerName", m_gamerName);
    layout.member("gamerCma", m_gamerCma);
    layout.member("gamerAvatar", m_gamerAvatar);
    layout.member("lastPage", m_lastPage);
    layout.handler("onHelp", [this] { make<ClubRule>()->open(this, kPopupOrder); });
    layout.handler("onCreate", [this] { onCreate(); });
    layout.handler("onBack", [this] { backKeyPressed(); });
}

void ClubMain::entered() {
    Screen::entered();
    const stVornMainUserData& own = *CVornGenerate::sharedVornGenerate()->GetVornMainUserData();
    Utilities::onCutShowText(own.nickname, m_gamerName, m_gamerName->width());
    showChips(clientState().role().chips);
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(own.getHeadImageUrl(), m_gamerAvatar,
                                                            "Images/commons/mySelfheadmagesmall.png");
    SetTouchActive(true, true);
    // Touches are not swallowed, so the cards and the strip get them too, while the hall still
    // learns where each touch began and ended. onCardClicked depends on those positions.
    enableTouches({.priority = 0, .swallows = false, .watchesChildren = true});
}

void ClubMain::exited() {
    Screen::exited();
    disableTouches();
}

void ClubMain::showChips(std::int64_t chips) {
    m_gamerCma->setText(Utilities::GetMoneyString(chips, 4));
}

void ClubMain::onEventDone(Event id, const EventData& data) {
    if (id != Event::ChipsRefreshed) return;
    // The cast gives null if the event carries other data, and the shown chips then stay as they
    // are.
    if (const auto* chips = data.as<Proto::stRefreshChips>()) showChips(chips->chips);
}

void ClubMain::ChangeMyClubInfo() {
    const Proto::stMyClubMemeberS& membership = clientState().getMyClubInfo();
    if (!ownsRecord(membership)) return;
    // 0 stands for no club here, and onCreate chooses by it. The unary plus turns the message
    // field into a plain number, so that both branches have an arithmetic type.
    m_myClubId = membership.isMember == 1 ? +membership.clubID : 0;
    const std::string_view title = m_myClubId != 0 ? "我的扑克联盟" : "创建扑克联盟";
    // The button keeps a title for each state; one left out would show the old text when pressed
    // or disabled.
    for (const auto state : {Button::State::Normal, Button::State::Pressed, Button::State::Disabled}) {
        m_lastPage->setTitle(title, state);
    }
}

void ClubMain::handleClubItems(std::string_view text) {
    m_clubs.clear();
    m_container->removeAllChildren();
    const auto list = clubs::parseClubList(text);
    if (!list) {
        if (!text.empty()) createItems();
        return;
    }
    for (const stClubInfomation& club : list->clubs) {
        if (ClubInfo::INSTANCE && ClubInfo::INSTANCE->clubId() == club.clubID)
            ClubInfo::INSTANCE->refreshCurClubInfo(club);
        m_clubs.push_back(club);
    }
    // A list that was cut short still fills m_clubs, where onCreate looks for the own club, but
    // draws no cards.
    if (!list->stoppedEarly) createItems();
}

void ClubMain::createItems() {
    m_container->removeAllChildren();
    if (m_clubs.empty()) return;
    if (Node* spinner = childByTag(kSpinnerTag)) spinner->removeFromParent();
    // The strip goes back to its start together with m_page; if one were reset without the other,
    // the next swipe would jump.
    m_container->setPosition({0, 0});
    m_scroll->enableTouches({.swallows = false, .watchesChildren = true});
    m_page = 0;
    m_lastPageIndex = static_cast<int>(m_clubs.size()) - 1;
    float x = kFirstCardX;
    for (const stClubInfomation& club : m_clubs) {
        const auto card = make<ClubItem>([this](const stClubInfomation& record) { onCardClicked(record); });
        card->setAnchor({0, 0});
        card->setPosition({x, 0});
        m_container->addChild(card);
        card->setProperty(club);
        x += card->width() + kCardGap;
        m_pageWidth = card->width() + kCardGap;
    }
    // Up to three clubs fit in the strip whole, so it is fixed again.
    if (m_clubs.size() < kPagedFrom) m_scroll->disableTouches();
    m_container->setSize({x, kStripHeight});
    // The last pages lie past the content's end, and the strip must rest there too, even after a mere touch.
    const float lastOffset = static_cast<float>(m_lastPageIndex) * m_pageWidth;
    // Lets the last card come to rest at the place of the first. With five cards 310 wide, x ends
    // at 30 + 5 * 320 = 1630 and the last offset is 4 * 320 = 1280. A strip of 1010 could scroll
    // only 620, so 660 is added on the right.
    m_scroll->setInsets({.right = std::max(0.f, lastOffset - (x - m_scroll->width()))});
}

void ClubMain::onCardClicked(const stClubInfomation& record) {
    // Both differences within 10 means at most 10 to either side; vertical movement does not
    // count. It is worked out anew here, so the click does not depend on touchEnded having run
    // first.
    m_tap = (m_touchLast - m_touchStart).x <= kTapDistance && (m_touchStart - m_touchLast).x <= kTapDistance;
    if (m_dragging || !m_tap) return;
    engine::log::info("进入联盟：{}", record.clubID);
    selClubItem(record);
}

void ClubMain::selClubItem(const stClubInfomation& record) {
    // No page opens when createClubInfo returns nothing.
    if (const auto page = ClubInfo::createClubInfo(record)) page->open(this, kPopupOrder);
}

bool ClubMain::touchBegan(const Touch& touch) {
    m_touchStart = m_touchLast = touch.location;
    return true;
}

void ClubMain::touchMoved(const Touch& touch) {
    m_touchLast = touch.location;
}

void ClubMain::touchEnded(const Touch& touch) {
    m_touchLast = touch.location;
    swiped(touch.location.x - m_touchStart.x);
}

void ClubMain::swiped(float dx) {
    // A move of exactly 10 is still a tap, and anything beyond it turns the page.
    m_tap = std::abs(dx) <= kTapDistance;
    if (!m_tap) adjustScrollView(dx);
}

void ClubMain::adjustScrollView(float dx) {
    if (m_clubs.size() < kPagedFrom) return;
    const int before = m_page;
    // A swipe to the left goes on by one page and one to the right goes back by one, however long
    // it was. The page stays between 0 and the last card.
    if (dx < 0) m_page = std::min(m_page + 1, m_lastPageIndex);
    if (dx > 0) m_page = std::max(m_page - 1, 0);
    if (m_page != before) Utilities::PlayCommonSound(enumCommonSound::CardPicked);
    // Set even when the page did not change, so that a strip dragged past either end glides back
    // to its card. With cards 310 wide, page 2 rests at -640.
    m_scroll->setOffset({-static_cast<float>(m_page) * m_pageWidth, 0}, kPageSeconds);
}

void ClubMain::onCreate() {
    // Follows the title that ChangeMyClubInfo gave the button: without a club it opens the
    // founding dialog, otherwise the own club.
    if (m_myClubId == 0) return make<ClubCreate>()->open(this, kPopupOrder);
    const auto club = std::ranges::find(m_clubs, m_myClubId, &stClubInfomation::clubID);
    selClubItem(club != m_clubs.end() ? *club : stClubInfomation{});
}

// Serves both the back key and the layout's back button.
void ClubMain::backKeyPressed() {
    SceneManager::sharedSceneManager()->changeScene(SceneType::MainMenu);
}
