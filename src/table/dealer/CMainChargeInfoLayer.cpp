/*
 * Builds the info card of a dealer or another player, with profile, master score, two ranking
 * columns and a strip of gifts. The constructor copies the data it is given and asks the server
 * for the rest; entered() fills the labels, creates the three lists and requests the first
 * rankings. Answers come back as events: role data is copied from the client state's cache into
 * m_role and redrawn, and rankings are read from the client state by showOwnRow. One object serves
 * all three lists, which it tells apart by tag. Platform data in m_user may be absent, so each use
 * of it has a fallback or a check.
 */
#include "table/dealer/CMainChargeInfoLayer.h"

#include <algorithm>

#include "common/Routes.h"
#include "common/config/AppConfig.h"
#include "common/config/ServerUrls.h"
#include "common/device/System.h"
#include "common/text/Encoding.h"
#include "common/text/Money.h"
#include "net/CDownLoadFile.h"
#include "net/CHttpHandle.h"
#include "net/HttpTag.h"
#include "net/ServerLinks.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Social.h"
#include "state/DataManager.h"
#include "state/activity/CTaskManager.h"
#include "state/config/PackedTables.h"
#include "state/config/tableConfig.h"
#include "ui/dialogs/MyToast.h"
#include "ui/text/CEmojiManager.h"

using namespace engine;
using Proto::DealerRankType;

namespace {

// The three lists share this object as their source, and these tags are how the cell callbacks
// know which one is asking.
enum ViewTag { kDayTag = 1, kMonthTag = 2, kGiftTag = 3 };
constexpr int kCellBackTag = 110;
constexpr int kGiftIconTag = 119;
constexpr int kGiftTextBackTag = 120;
constexpr int kGiftLabelTag = 114;
constexpr Size kGiftCell{80, 77};
constexpr Size kRankCell{200, 50};
constexpr float kNameWidth = 110;
/// The ring around the head picture.
constexpr float kHeadFrameWidth = 124;
constexpr int kLastRank = 500;
constexpr float kCountdownStep = 0.6f;
constexpr float kDayRankingX = 310;
constexpr const char* kDefaultHead = "Images/commons/mainMenuhead_bg_self.png";

// Ties a gift's key in the server's list to its picture and to the word shown after the amount.
struct GiftKind {
    std::uint16_t value;
    const char* icon;
    const char* word;
};
constexpr GiftKind kGiftKinds[] = {
    {10, "general4_yuanbao.png", "小费"}, {11, "general4_bao.png", "小费"},   {12, "general4_xiaojiaoche.png", "小费"},
    {13, "deskNew_bieshu.png", "小费"},   {100, "glamourIcon.png", "魅力值"}, {101, "dest_kiss.png", "魅力值"},
};

// Null for a key the table does not know; such a gift still gets a cell with its amount, but
// without a word.
const GiftKind* kindOf(std::uint16_t value) {
    const auto* kind = std::ranges::find(kGiftKinds, value, &GiftKind::value);
    return kind == std::end(kGiftKinds) ? nullptr : kind;
}

// A picture that does not exist leaves the sprite as it was, so a level without its own artwork
// keeps the previous one.
void showIfExists(Sprite& sprite, const std::string& picture) {
    if (Sprite::exists(picture)) sprite.setPicture(picture);
}

/// The dealer's gifts: entries of the gift list whose value names one.
std::vector<Proto::hgCfgItem> gifts() {
    return clientState().hgExpTypes();
}

}  // namespace

void CMainChargeInfoLayer::ShowMainUserInfoLayer(Node* parent, const stVornUserData* user,
                                                 const Proto::stRoleMainData& role, std::uint32_t charId) {
    // The tag makes the card unique per parent: a second call while one is open does nothing. A
    // missing user is accepted, but a user who is known not to have the game installed gets no
    // card.
    if (!parent || parent->childByTag(kCardTag)) return;
    if (user && !user->IsInstallGame()) return;
    const auto card = make<CMainChargeInfoLayer>(user, role, charId);
    card->setTag(kCardTag);
    card->open(parent);
}

// The amount counts units of ten thousand, and larger ones are shown in a bigger unit with the
// remainder dropped. So 50 gives "+50万", 250 gives "+2百万", 1500 gives "+1千万" and 25000 gives
// "+2亿".
std::string CMainChargeInfoLayer::giftText(std::uint32_t amount) {
    if (amount <= 99) return fmt::format("+{}万", amount);
    if (amount <= 999) return fmt::format("+{}百万", amount / 100);
    if (amount <= 9999) return fmt::format("+{}千万", amount / 1000);
    return fmt::format("+{}亿", amount / 10000);
}

CMainChargeInfoLayer::CMainChargeInfoLayer(const stVornUserData* user, const Proto::stRoleMainData& role,
                                           std::uint32_t charId)
    : m_role(role), m_charId(charId) {
    // A copy is kept, so the caller's record need not live as long as the card.
    if (user) m_user = *user;
    rankListCellLoader::loader();
    loadLayout("rankchargeuserinfo");
    // The VIP frame and the small badge stay hidden until Event::VipHeadFrames brings
    // showNobleFrame to decide on them.
    m_vipFrame->setVisible(false);
    m_vornVipSmall->setVisible(false);
    m_nobleBtn->setVisible(true);
    m_id->setText(std::to_string(charId));
    // The role passed in serves for the first display. When a refresh event arrives, onEventDone
    // replaces it with the cached record for this character.
    if (charId != 0) clientState().OnRequestOtherRoleData(charId);
    const bool isFriend = m_user && CVornGenerate::sharedVornGenerate()->IsMyFriend(m_user->id);
    const bool isSelf = m_user && CVornGenerate::sharedVornGenerate()->IsMySelf(m_user->id);
    // The add-friend button needs platform data, and is pointless for oneself or for someone who
    // is a friend already.
    m_findFriend->setVisible(m_user && !isFriend && !isSelf);
    m_countDown->setVisible(false);
    // The time of the last request is kept in the client state under the platform ID, not in the
    // card. Closing and reopening the card therefore does not shorten the wait; the countdown
    // resumes where it should be.
    if (m_user && !isFriend &&
        System::getCurrTime() - clientState().getNrbyNodeTime(m_user->id) <= kFriendSpacingSeconds) {
        startCountdown();
    }
}

void CMainChargeInfoLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "m_backSprite", "m_ColorLayer");
    // Pairs of layout name and the address of the member it fills, so that the labels can be bound
    // in one loop. The names must match the layout's, odd spellings included.
    const std::pair<const char*, Ref<Label>*> labels[] = {
        {"_userName", &m_userName},
        {"_userLevel", &m_userLevel},
        {"_chipNum", &m_chipNum},
        {"_goldNum", &m_goldNum},
        {"lovelinum", &m_charm},
        {"ID", &m_id},
        {"m_viplabel", &m_vipLabel},
        {"_currentNum", &m_currentNum},
        {"_labelLV", &m_labelLV},
        {"_rankValue", &m_rankValue},
        {"age", &m_age},
        {"constell", &m_constell},
        {"countDown", &m_countDown},
    };
    for (const auto& [name, member] : labels) layout.member(name, *member);
    layout.member("m_backSprite", m_backSprite);
    layout.member("m_selfSprite", m_selfSprite);
    layout.member("headframe", m_headFrame);
    layout.member("vipHdFmFangNode", m_vipFrame);
    layout.member("nobleBtn", m_nobleBtn);
    layout.member("vornVip_samll", m_vornVipSmall);
    layout.member("_vipIcon", m_vipIcon);
    layout.member("progressSprite", m_levelBar);
    layout.member("_progressMaster", m_masterBar);
    layout.member("dsfLvbg", m_levelPicture);
    layout.member("dsfLvImageBg", m_levelGround);
    // The layout counts its stars from 1 and the array from 0: "_star1" goes to m_stars[0] and
    // "_star5" to m_stars[4].
    for (int i = 0; i < 5; ++i) layout.member(fmt::format("_star{}", i + 1), m_stars[i]);
    layout.member("_upOrDown", m_upOrDown);
    layout.member("sex", m_sex);
    layout.member("selfDay", m_selfDay);
    layout.member("selfMonth", m_selfMonth);
    layout.member("playerDay", m_playerDay);
    layout.member("chargeDay", m_chargeDay);
    layout.member("playerMonth", m_playerMonth);
    layout.member("chargeMonth", m_chargeMonth);
    layout.member("_findfriend", m_findFriend);
    layout.member("dayEmpty", m_dayEmpty);
    layout.member("monthEmpty", m_monthEmpty);

    layout.handler("CloseBtn", [this] { HideLayer(); });
    layout.handler("onNobleVip", [this] { routes().shop.openNoblePanel(this); });
    layout.handler("onVornVipSmall", [this] {
        if (m_user && m_user->vip) routes().shop.showPlatformVip(this);
    });
    layout.handler("findFriend", [this] { findFriend(); });
    // Each column has a players' tab and a dealers' tab. A handler passes its own button first and
    // its partner second, which leaves one of the pair selected.
    layout.handler("playerDayBtn", [this] { switchTab(*m_playerDay, *m_chargeDay, DealerRankType::PlayersToday); });
    layout.handler("chargeDayBtn", [this] { switchTab(*m_chargeDay, *m_playerDay, DealerRankType::DealersToday); });
    layout.handler("playerMonthBtn",
                   [this] { switchTab(*m_playerMonth, *m_chargeMonth, DealerRankType::PlayersThisMonth); });
    layout.handler("chargeMonthBtn",
                   [this] { switchTab(*m_chargeMonth, *m_playerMonth, DealerRankType::DealersThisMonth); });
}

void CMainChargeInfoLayer::entered() {
    Dialog::entered();
    showLevel();
    UpdateDisplay();
    freshDashifen1();
    freshDashifen2();
    // The score depends on the table of master levels. If that is not loaded yet, only the
    // download is started here, and Event::TableMasterLevelsDownloaded asks for the score
    // afterwards.
    if (tableConfig::getInstance()->tableMasterLevel_isLoaded()) {
        askMasterScore();
    } else {
        tableConfig::getInstance()->tableMasterLevel_request();
    }
    // The lists are created on the first entry only. Entering again keeps them, their rows and the
    // chosen tabs.
    if (!m_gifts) {
        const Size back = m_backSprite->size();
        // The tag is set before any reload, because cellCount, cellSize and cellAt decide by it.
        m_gifts = m_backSprite->add<TableView>(this, Size{430, 77}, TableView::Direction::Horizontal);
        m_gifts->setTag(kGiftTag);
        m_gifts->setAnchor({0, 0});
        m_dayRanking = m_backSprite->add<TableView>(this, Size{201, 220});
        m_dayRanking->setTag(kDayTag);
        m_dayRanking->setAnchor({0, 0});
        m_dayRanking->setPosition({kDayRankingX, 190});
        // Under the rankings, from the day's column, so that the strip ends inside the card.
        m_gifts->setPosition({kDayRankingX, back.height * 0.06f});
        m_monthRanking = m_backSprite->add<TableView>(this, Size{201, 220});
        m_monthRanking->setTag(kMonthTag);
        m_monthRanking->setAnchor({0, 0});
        m_monthRanking->setPosition({560, 190});
        m_gifts->reload();
        // Both columns start on the dealers' tab. switchTab also sends the request, so the rows
        // appear when the answers arrive.
        switchTab(*m_chargeDay, *m_playerDay, DealerRankType::DealersToday);
        switchTab(*m_chargeMonth, *m_playerMonth, DealerRankType::DealersThisMonth);
    }
}

void CMainChargeInfoLayer::askMasterScore() {
    CHttpHandle::shareHttpHandle()->sendGetData(getConfigUrl() + "/kw_master.php?vornid=" + clientState().getVornID(),
                                                HttpTag::kMaster);
}

void CMainChargeInfoLayer::showLevel() {
    // Half full is the stand-by value: it remains when the level has no row in the experience
    // table, and is overwritten below otherwise.
    m_levelBar->setPercent(50);
    const auto* row = table::GetTableRoleExpBase()->GetRoleExpBase(m_role.level);
    if (!row) return m_currentNum->setText("");
    const std::uint32_t needed = row->exp;
    // Experience is capped at what the level needs, so the bar cannot overflow: 1500 of 1200 shows
    // "1200/1200" and 100 percent, 300 of 1200 shows 25.
    const std::uint32_t current = std::min(+m_role.exp, needed);
    m_currentNum->setText(fmt::format("{}/{}", current, needed));
    // The division is done in float, or any unfinished level would come out as 0. The lower bound
    // of 1 keeps a row that needs no experience from dividing by zero.
    m_levelBar->setPercent(static_cast<float>(current) / std::max<std::uint32_t>(needed, 1) * 100);
}

// Redraws the profile from m_role and m_user. It runs on entry and after each refresh event, so
// what it does has to bear repeating.
void CMainChargeInfoLayer::UpdateDisplay() {
    const bool isGirl = m_user && m_user->isGirl();
    showCoinMerchant(isGirl);
    // The platform nickname wins over the role's name when there is platform data, and is cut to
    // fit the label's 110 units.
    Utilities::onCutShowText(m_user ? m_user->nickname : m_role.roleName.str(), m_userName, kNameWidth);
    m_userLevel->setText(fmt::format("LV{}", +m_role.level));
    // The card's own record: the player's own charm changes elsewhere.
    m_charm->setText(Utilities::GetMoneyString(m_role.charm, 4));
    m_chipNum->setText(Utilities::GetMoneyString(m_role.chips, 4));
    m_goldNum->setText(Utilities::GetMoneyString(m_role.gold, 4));
    m_vipIcon->setVisible(m_role.vip != 0);
    m_vipLabel->setText(m_role.vip != 0 ? std::to_string(+m_role.vip) : "普通玩家");
    m_sex->setPicture(isGirl ? "dealer_girl.png" : "dealer_boy.png");
    m_constell->setText(m_user ? m_user->getConstellationText() : "");
    // An age of 0 or below counts as unknown and leaves the label blank.
    m_age->setText(m_user && m_user->age > 0 ? std::to_string(m_user->age) : "");
    if (m_user)
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(m_user->getHeadImageUrl(), m_selfSprite, kDefaultHead);
}

void CMainChargeInfoLayer::showCoinMerchant(bool isGirl) {
    if (isGirl) {
        m_headFrame->setPicture("rolerinfo_touxiangkuang_gril.png");
        // Scaled by the picture's own width so that each frame ends up 124 wide: one of 248 gets a
        // scale of 0.5. The lower bound of 1 covers a picture without a width.
        m_headFrame->setScale(kHeadFrameWidth / std::max(m_headFrame->width(), 1.f));
    }
    const std::uint32_t expiry = clientState().coinMerchantExpiry;
    Node* holder = m_vipFrame->parent();
    if (expiry == 0 || !holder) return;
    // The expiry time doubles as the circle's tag. UpdateDisplay comes here again and again, and
    // the tag is how it finds the circle it has already added.
    const int tag = static_cast<int>(expiry);
    Node* mark = holder->childByTag(tag);
    if (clientState().getServerTime() < expiry) {
        // The circle is there already, and another would be laid on top of it.
        if (mark) return;
        const auto circle = make<Sprite>("Images/commons/coinBussiness_circle.png");
        // Ten percent wider than the head frame, so that the circle surrounds the picture. It
        // takes the frame's place, which is why the frame is hidden once the circle is added.
        circle->setScale(kHeadFrameWidth / std::max(circle->width(), 1.f) * 1.1f);
        circle->setPosition({m_vipFrame->position().x, m_vipFrame->position().y - 2});
        holder->addChild(circle, 0, tag);
        m_headFrame->setVisible(false);
    } else if (mark) {
        mark->removeFromParent();
    }
}

// The VIP frame and the plain head frame exclude each other: from level 1 the first shows together
// with the noble button, below that the second shows alone. The frame gets its level before it
// becomes visible.
void CMainChargeInfoLayer::showNobleFrame() {
    const int level = clientState().getVipLevByCharid(m_role.charID);
    if (level >= 1) m_vipFrame->setDate(static_cast<enumVipLevel>(level));
    m_vipFrame->setVisible(level >= 1);
    m_headFrame->setVisible(level < 1);
    m_nobleBtn->setVisible(level >= 1);
    // The small platform badge follows the noble button, but only for a user who has platform VIP;
    // for others it stays hidden as the constructor left it.
    if (m_user && m_user->vip) m_vornVipSmall->setVisible(m_nobleBtn->isVisible());
}

// Turns the total web score into a level, a bar and stars. Without platform data the level reads 0
// and the rest keeps the layout's look.
void CMainChargeInfoLayer::freshDashifen1() {
    if (!m_user) return m_labelLV->setText("0");
    int rest = 0;
    const tableConfig* levels = tableConfig::getInstance();
    // The call also fills rest with the score left over inside the level, which the percentage
    // below is based on.
    const int level = levels->tableMasterLevel_getLevelByTotalExp(m_user->webScore, rest);
    m_labelLV->setText(std::to_string(level));
    tableMasterLevel record;
    if (!levels->tableMasterLevel_findData(level, record)) return;
    showIfExists(*m_levelPicture, fmt::format("Lv{}_image.png", level));
    showIfExists(*m_levelGround, fmt::format("DZ_Lv{}Bg.png", level));
    // A level without its span would divide by nought.
    const int percent = rest * 100 / std::max(record.needexp, 1);
    m_masterBar->setPercent(static_cast<float>(percent));
    constexpr int kStarShares[] = {20, 40, 60, 80, 100};
    // A star lights when the share reaches its step, so 37 percent lights one, 40 lights two, and
    // the fifth needs the full 100.
    for (int i = 0; i < 5; ++i) {
        m_stars[i]->setPicture(percent >= kStarShares[i] ? "star_light.png" : "star_an.png");
    }
}

void CMainChargeInfoLayer::freshDashifen2() {
    if (!m_user) {
        m_rankValue->setText("未进排名");
        return m_upOrDown->setVisible(false);
    }
    const int rank = m_user->webRank;
    // A rank of -1 means unranked, and places beyond 500 are shown the same way. So 500 is still
    // printed as a number and 501 is not.
    m_rankValue->setText(rank != -1 && rank <= kLastRank ? std::to_string(rank) : "未进排名");
    m_upOrDown->setVisible(true);
    constexpr std::pair<int, const char*> kTrends[] = {
        {-1, "jiantou_2.png"}, {0, "jiantou_3.png"}, {1, "jiantou_4.png"}};
    // The trend picks its arrow by exact match; any value other than -1, 0 or 1 leaves the current
    // picture in place.
    for (const auto& [trend, picture] : kTrends) {
        if (trend == m_user->rankTrend) m_upOrDown->setPicture(picture);
    }
}

void CMainChargeInfoLayer::askRanking(DealerRankType type) {
    Proto::stDealerRankC request;
    request.type = type;
    const bool ofPlayers = type == DealerRankType::PlayersToday || type == DealerRankType::PlayersThisMonth;
    // The character in the request depends on the ranking: among players it is the one using the
    // app, among dealers the one on the card. showOwnRow makes the same distinction when it picks
    // the name.
    request.charID = ofPlayers ? clientState().role().charID : m_charId;
    SendLoginServerData(request);
}

void CMainChargeInfoLayer::switchTab(Button& on, Button& off, DealerRankType type) {
    // A tap on the tab that is already chosen changes nothing and sends no second request.
    if (on.isSelected()) return;
    // The selection is switched before the request goes out, because cellAt reads the selected
    // button to know which ranking to draw when the answer reloads the list.
    on.setSelected(true);
    off.setSelected(false);
    askRanking(type);
}

// Fills one column after its ranking has arrived. The type says both whose ranking it is and which
// column it belongs to.
void CMainChargeInfoLayer::showOwnRow(DealerRankType type) {
    const bool ofPlayers = type == DealerRankType::PlayersToday || type == DealerRankType::PlayersThisMonth;
    const bool isDay = type == DealerRankType::PlayersToday || type == DealerRankType::DealersToday;
    const std::string name = ofPlayers ? clientState().role().roleName.str() : (m_user ? m_user->nickname : "");
    (isDay ? m_selfDay : m_selfMonth)->setInfo(clientState().getOwnHgRank(type), name);
    const int rows = static_cast<int>(clientState().getHgRankList(type).size());
    (isDay ? m_dayEmpty : m_monthEmpty)->setVisible(rows == 0);
    if (isDay) {
        // The count has to be stored before the reload, since the list asks cellCount for it.
        m_dayRows = rows;
        // A ranking may arrive before entered() has created the lists, as events are not tied to
        // that order. The count is kept for them in that case.
        if (m_dayRanking) m_dayRanking->reload();
    } else {
        m_monthRows = rows;
        if (m_monthRanking) m_monthRanking->reload();
    }
}

void CMainChargeInfoLayer::onEventDone(Event id, const EventData&) {
    switch (id) {
        case Event::RoleDataRefreshed:
        case Event::GoldRefreshed:
        case Event::ChipsRefreshed:
        case Event::ChampionStatistics:
        case Event::MasterScoreInfo:
        case Event::ChannelConfigRead:
            // The cache holds the newer record unless a reconnect has emptied it; then the copy stays.
            if (const Proto::stRoleMainData* cached = clientState().GetOtherRoleData(m_charId)) m_role = *cached;
            return UpdateDisplay();
        case Event::VipHeadFrames: return showNobleFrame();
        case Event::TableMasterLevelsDownloaded: return askMasterScore();
        case Event::PlayerRankingToday: return showOwnRow(DealerRankType::PlayersToday);
        case Event::DealerRankingToday: return showOwnRow(DealerRankType::DealersToday);
        case Event::PlayerRankingThisMonth: return showOwnRow(DealerRankType::PlayersThisMonth);
        case Event::DealerRankingThisMonth: return showOwnRow(DealerRankType::DealersThisMonth);
        default: return;
    }
}

int CMainChargeInfoLayer::cellCount(TableView& table) {
    switch (table.tag()) {
        case kDayTag: return m_dayRows;
        case kMonthTag: return m_monthRows;
        // The gifts are counted from the client state at each request, while the two rankings use
        // the counts stored by showOwnRow.
        case kGiftTag: return static_cast<int>(gifts().size());
        default: return 4;
    }
}

Size CMainChargeInfoLayer::cellSize(TableView& table, int) {
    return table.tag() == kGiftTag ? kGiftCell : kRankCell;
}

Ref<Node> CMainChargeInfoLayer::cellAt(TableView& table, int index) {
    if (table.tag() == kGiftTag) return giftCell(table, index);
    // The list alone does not tell which ranking to draw, because each column serves two. The
    // selected tab decides.
    if (table.tag() == kDayTag) {
        return rankCell(table, index,
                        m_playerDay->isSelected() ? DealerRankType::PlayersToday : DealerRankType::DealersToday);
    }
    return rankCell(table, index,
                    m_playerMonth->isSelected() ? DealerRankType::PlayersThisMonth : DealerRankType::DealersThisMonth);
}

// Cells are reused while scrolling, so the children are built once and found again by tag. What
// depends on the gift is set on every call, otherwise a reused cell would show the gift it held
// before.
Ref<Node> CMainChargeInfoLayer::giftCell(TableView& table, int index) {
    const auto cell = table.reusableCell<Node>();
    cell->setSize(kGiftCell);
    if (!cell->childByTag(kCellBackTag)) {
        auto* back = cell->add<Sprite>("toolbackgroundA.png");
        back->setTag(kCellBackTag);
        back->setAnchor({0, 0});
        cell->add<Sprite>()->setTag(kGiftIconTag);
        auto* textBack = cell->add<Sprite>("desbg.png");
        textBack->setTag(kGiftTextBackTag);
        // Placed by its own height, so its lower edge sits 13 above the foot of the cell. The
        // label is centred on it afterwards.
        textBack->setPosition({38, textBack->height() / 2 + 13});
        auto* label = cell->add<Label>();
        label->setFontSize(16);
        label->setFitWidth(kGiftCell.width - 4);
        label->setTag(kGiftLabelTag);
        label->setPosition(textBack->position());
    }
    const std::vector<Proto::hgCfgItem> entries = gifts();
    // The list is fetched afresh here and may have become shorter since the cells were counted.
    if (index >= std::ssize(entries)) return cell;
    const Proto::hgCfgItem& gift = entries[static_cast<std::size_t>(index)];
    const GiftKind* kind = kindOf(gift.key);
    auto* icon = static_cast<Sprite*>(cell->childByTag(kGiftIconTag));
    icon->setPicture(kind ? kind->icon : "");
    icon->setPosition({38, 44});
    // The word follows the amount directly: key 10 with value 50 reads "+50万小费".
    static_cast<Label*>(cell->childByTag(kGiftLabelTag))->setText(giftText(gift.value) + (kind ? kind->word : ""));
    return cell;
}

// Works like giftCell, but the contents sit in one row object found by its tag.
Ref<Node> CMainChargeInfoLayer::rankCell(TableView& table, int index, DealerRankType type) {
    const auto cell = table.reusableCell<Node>();
    cell->setSize(kRankCell);
    auto* row = static_cast<rankTableviewListCell*>(cell->childByTag(rankTableviewListCell::kTag));
    if (!row) {
        row = cell->add<rankTableviewListCell>();
        row->setTag(rankTableviewListCell::kTag);
        row->setAnchor({0, 0});
    }
    const auto& rows = clientState().getHgRankList(type);
    // The stored list may have been replaced since the rows were counted, so an index past its end
    // is not read.
    if (index < std::ssize(rows)) {
        const Proto::hgRankItem& item = rows[static_cast<std::size_t>(index)];
        // The name is converted to UTF-8 before it reaches the row, which leaves the item itself
        // untouched.
        row->setInfo(item, Utilities::eitherToUTF8(item.name.view()));
    }
    return cell;
}

void CMainChargeInfoLayer::cellTouched(TableView& table, int index) {
    // The rankings come through this same callback, and touching one of their rows does nothing.
    if (table.tag() != kGiftTag) return;
    const std::vector<Proto::hgCfgItem> entries = gifts();
    if (index >= std::ssize(entries)) return;
    const Proto::dealerInfo dealer = clientState().getHgByRoomID(clientState().roomInfo().roomID);
    Proto::stDealerGiftC gift;
    // Only the gift's key is sent, together with the card's character and the account of the
    // dealer in this room. No balance is changed here; new amounts reach the card through the
    // refresh events.
    gift.gift = entries[static_cast<std::size_t>(index)].key;
    gift.dealerCharID = m_charId;
    gift.dealerAccount.fill(dealer.account.view());
    SendLoginServerData(gift);
}

// Sends a friend request in one of two ways, then starts the waiting time. A used-up daily
// allowance is reported to the player, while a switched-off feature is ignored in silence.
void CMainChargeInfoLayer::findFriend() {
    if (!AppConfig::getInstance()->isOn(AppSwitch::AddFriend)) return;
    if (clientState().friendRequestsLeft <= 0) return MyToast::sendeToast("今日加好友次数已满");
    const Proto::dealerInfo dealer = clientState().getHgByRoomID(clientState().roomInfo().roomID);
    const std::string platformId = m_user ? m_user->id : dealer.account.str();
    Proto::stAddFriendC request;
    // If the room has a dealer of its own, the request names that dealer's character and account
    // and needs no call to the platform.
    if (dealer.charID != 0) {
        request.charID = dealer.charID;
        request.account = dealer.account.view();
    } else {
        // Otherwise the platform has to accept the request first. If it does not, or if there is
        // no platform data, the method ends before the allowance, the time stamp or the task is
        // touched.
        if (!m_user || !CVornGenerate::sharedVornGenerate()->onRequestAddFriend(m_user->id)) return;
        request.charID = m_charId;
        request.account = m_user->id;
        --clientState().friendRequestsLeft;
    }
    // Stored before startCountdown, whose first step runs at once and works out the time left from
    // this stamp.
    clientState().setNrbyTimeNode(platformId, System::getCurrTime());
    CTaskManager::shareTaskManager()->addFriend();
    SendLoginServerData(request);
    startCountdown();
}

// The first step is taken directly, so the label does not show a stale text until the timer's
// first tick.
void CMainChargeInfoLayer::startCountdown() {
    m_countDown->setVisible(true);
    m_findFriend->setEnabled(false);
    stepCountdown();
    // The step is shorter than a second, so that each second of the countdown gets its turn on the
    // label even when a tick comes a little late.
    timers().every("friendSpacing", kCountdownStep, [this] { stepCountdown(); });
}

void CMainChargeInfoLayer::stepCountdown() {
    const std::string platformId = m_user ? m_user->id : "";
    // The time left is worked out from the clock at each step and not counted down, so delayed or
    // missed ticks cannot make it drift.
    const std::int64_t elapsed = System::getCurrTime() - clientState().getNrbyNodeTime(platformId);
    if (elapsed <= kFriendSpacingSeconds) {
        // With 65 seconds left the label reads "01:05". When exactly the whole spacing has passed
        // it reads "00:00", and the first step after that ends the wait.
        const std::int64_t left = kFriendSpacingSeconds - elapsed;
        return m_countDown->setText(fmt::format("{:02}:{:02}", left / 60, left % 60));
    }
    // The wait is over: the label goes, the button works again and the timer stops itself, as it
    // would otherwise go on ticking while the card is open.
    m_countDown->setVisible(false);
    m_findFriend->setEnabled(true);
    timers().cancel("friendSpacing");
}
