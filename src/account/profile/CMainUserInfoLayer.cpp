/*
 * Shows the player's own profile and lets him change his head or name. The constructor loads the
 * layout, sets the first visibilities and sends two messages to the login server; entered then
 * draws the figures from the client's role, the platform's user record and the packed tables.
 * Later news arrives through onEventDone, which redraws only the parts concerned. The drawing
 * methods may therefore run many times on the same nodes and must leave no trace of earlier runs.
 * Bag, shop panels and safe box are opened through routes().
 */
#include "account/profile/CMainUserInfoLayer.h"

#include "account/dialogs/KzoCopy.h"
#include "account/menu/Heads.h"
#include "account/profile/CPhotoViewer.h"
#include "account/profile/HandRate.h"
#include "common/Routes.h"
#include "common/sound/Sounds.h"
#include "common/text/Encoding.h"
#include "common/text/Money.h"
#include "common/text/StringTool.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "net/CDownLoadFile.h"
#include "net/ServerLinks.h"
#include "platform/analytics/CUmengGenerate.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Role.h"
#include "proto/RoomType.h"
#include "state/DataManager.h"
#include "state/config/PackedTables.h"
#include "state/config/tableConfig.h"
#include "table/menu/GameHistory.h"
#include "ui/dialogs/MyToast.h"
#include "ui/text/CEmojiManager.h"

using namespace engine;

namespace {

constexpr float kTextWidth = 110;
constexpr int kAmountDigits = 4;
constexpr std::string_view kVipTimer = "vip";
constexpr float kVipDelay = 0.5f;
constexpr float kVipRingSeconds = 1;
// Where the level bar stands when the level has no row in the experience table.
constexpr float kHalfBar = 50;
constexpr Size kRightButton{90, 81};
constexpr float kRightButtonGap = 20;

struct LastBought {
    int id;
    const char* picture;
    float scale;
};

constexpr float kDrinkScale = 0.4f;
// Looked up by id in showLastBought. The scale is stored per entry because the second group's
// pictures are shown at less than half their size.
constexpr LastBought kLastBought[] = {
    {100, "jewel_pic_0a.png", 1},        {101, "jewel_pic_1a.png", 1},
    {102, "jewel_pic_2a.png", 1},        {103, "jewel_pic_3a.png", 1},
    {104, "jewel_pic_4a.png", 1},        {105, "jewel_pic_5a.png", 1},
    {106, "jewel_pic_6a.png", 1},        {115, "chongzhi1.png", kDrinkScale},
    {116, "chongzhi3.png", kDrinkScale}, {117, "chongzhi4.png", kDrinkScale},
    {118, "chongzhi5.png", kDrinkScale}, {119, "chongzhi6.png", kDrinkScale},
    {120, "chongzhi7.png", kDrinkScale}, {121, "chongzhi2.png", kDrinkScale},
    {130, "chongzhi8.png", kDrinkScale}, {136, "666liabao_icon.png", kDrinkScale},
};

// Not const, unlike the helper of the same name in the main menu's panel, because parseRtn writes
// the master figures into the record.
stVornMainUserData& ownUser() {
    return *CVornGenerate::sharedVornGenerate()->GetVornMainUserData();
}

std::string money(std::int64_t amount) {
    return Utilities::GetMoneyString(amount, kAmountDigits);
}

bool isPhoneAccountChannel() {
    return ChannelManager::getIntance()->getType() == ChannelType_Kw;
}

Ref<Button> makeRightButton(std::string_view picture, std::function<void()> action) {
    const auto button = make<Button>(picture);
    button->setSize(kRightButton);
    button->onTap(std::move(action));
    return button;
}

}  // namespace

void CMainUserInfoLayer::ShowMainUserInfoLayer(Node* parent) {
    CUmengGenerate::sharedUmengGenerate()->onEventOpenMainUserInfo();
    make<CMainUserInfoLayer>()->open(parent);
}

CMainUserInfoLayer::CMainUserInfoLayer() {
    // Has to come first: it is through bind that the members used below get their nodes.
    loadLayout("mainuserinfo");
    m_lastBought->setVisible(false);
    m_lastBoughtTag->setVisible(false);
    const auto bag =
        makeRightButton("Images/images_kw/m_info/btn_backpack.png", [this] { routes().shop.openBag(this); });
    const auto record =
        makeRightButton("Images/images_kw/m_info/btn_card_historypng.png", [this] { onPressPlayRecord(); });
    // Cut to a whole number so that the buttons sit on whole pixels horizontally when the width is
    // even. With a width of 90 the bag is centred at 65 and the record button at 175, which leaves
    // a gap of 20 before each.
    const float w = std::trunc(bag->width());
    bag->setPosition({w / 2 + kRightButtonGap, m_rightBg->height() * 0.5f});
    record->setPosition({w / 2 + kRightButtonGap + w + kRightButtonGap, m_rightBg->height() * 0.5f});
    bag->setName("btn_backpack");
    record->setName("btn_card_history");
    m_rightBg->addChild(bag);
    m_rightBg->addChild(record);
    // Both VIP marks start hidden; updateNobleHeadFrame shows them once the level is known to call
    // for it.
    m_vipFrame->setVisible(false);
    m_platformVipSmall->setVisible(false);
    m_nobleButton->setVisible(true);
    m_vipLogo->setZOrder(1);
    updateVipBg();
    SendLoginServerData(Proto::stVipHeadC());
    Proto::stProfileOpenedC notice;
    notice.charID = clientState().role().charID;
    notice.account = ownUser().id;
    SendLoginServerData(notice);
}

// Fills the members and connects the buttons, but draws nothing; the figures follow in entered.
void CMainUserInfoLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "m_backSprite", "m_ColorLayer");
    bindFigures(layout);
    m_master.bind(layout);
    layout.member("m_rightBg", m_rightBg);
    layout.member("photoStrip", m_photoStrip);
    layout.member("m_selfSprite", m_head);
    layout.member("_vipIcon", m_vipIcon);
    layout.member("progressSprite", m_levelBar);
    layout.member("headframe", m_headFrame);
    layout.member("daojuSprite", m_lastBought);
    layout.member("lastBuyTag", m_lastBoughtTag);
    layout.member("vipLogo", m_vipLogo);
    layout.member("progressVip", m_vipRing);
    layout.member("progressBgVIP", m_vipGround);
    layout.member("vornVipBtn", m_platformVipButton);
    layout.member("nobleBtn", m_nobleButton);
    layout.member("vornVip_samll", m_platformVipSmall);
    layout.member("vipHdFmFangNode", m_vipFrame);
    for (std::size_t i = 0; i < m_cards.size(); ++i) layout.member(fmt::format("_Card{}", i + 1), m_cards[i]);

    layout.handler("CloseBtn", [this] { HideLayer(); });
    layout.handler("onNobleVip", [this] { routes().shop.openNoblePanel(this); });
    layout.handler("onVornVipSmall", [this] {
        // For users without the platform's VIP the press does nothing.
        if (ownUser().isVornVipUser()) routes().shop.showPlatformVip(this);
    });
    layout.handler("onInstruce", [] { routes().shop.openInstructions(); });
    layout.handler("onKZO", [this] { KzoCopy::show(this); });
    // The name is changed from the main menu; these two buttons are only for the eye.
    layout.handler("onClick_change_name", [] {});
    layout.handler("on_change_name_right", [] {});
    layout.handler("onClick_change_head", [this] { onClick_change_head(); });
}

void CMainUserInfoLayer::bindFigures(LayoutBindings& layout) {
    // Pairs each layout name with the address of a member, so that the loop fills the members
    // themselves and not copies of them.
    const std::pair<const char*, Ref<Label>*> labels[] = {
        {"_userName", &m_name},        {"_chipNum", &m_chips},
        {"_totalgameTimes", &m_hands}, {"_winRate", &m_winRate},
        {"m_viplabel", &m_vipLabel},   {"_masker", &m_masterScore},
        {"charID", &m_charId},         {"_currentNum", &m_levelNumbers},
        {"signtext", &m_sign},         {"lovlinum", &m_charm},
        {"innum", &m_potRate},         {"openrate", &m_finishRate},
        {"winmax", &m_largestWin},     {"matchs", &m_tournaments},
        {"masterexp", &m_masterExp},   {"winners", &m_sngWins},
        {"ttfVIP", &m_vipValue},
    };
    for (const auto& [name, label] : labels) layout.member(name, *label);
}

// The base class enters first. The level bar is drawn only here, so a later change of experience
// does not move it while the dialog is open.
void CMainUserInfoLayer::entered() {
    Dialog::entered();
    InitLevelProgress();
    UpdateDisplay();
    freshHeadList();
    freshDashifen1();
    freshDashifen2();
    if (!tableConfig::getInstance()->tableMasterLevel_isLoaded())
        tableConfig::getInstance()->tableMasterLevel_request();
}

void CMainUserInfoLayer::InitLevelProgress() {
    m_levelBar->setPercent(kHalfBar);
    const auto& role = clientState().role();
    const table::RoleExpBase* row = table::GetTableRoleExpBase()->GetRoleExpBase(role.level);
    // With no row for the level the bar stays at its halfway mark and the numbers are left alone.
    if (!row) return;
    // Copied out of the packed records, whose fields may lie at any address.
    const std::uint32_t exp = role.exp;
    const std::uint32_t need = row->exp;
    // Experience beyond the level's need is capped, so 1500 of 1000 reads 1000/1000 with a full
    // bar.
    const std::uint32_t shown = std::min(exp, need);
    m_levelNumbers->setText(fmt::format("{}/{}", shown, need));
    // The divisor is at least 1, so a need of 0 gives an empty bar instead of a division by zero;
    // 250 of 1000 gives 25 percent.
    m_levelBar->setPercent(static_cast<float>(shown) / static_cast<float>(std::max(need, 1u)) * 100.f);
}

// Called on entering and again for several events, so each setter states the full result,
// including hiding what no longer applies. It leaves the level bar, the photo strip and the master
// section alone.
void CMainUserInfoLayer::UpdateDisplay() {
    const auto& role = clientState().role();
    updateHeadFrame();
    Utilities::onCutShowText(Utilities::eitherToUTF8(role.roleName.view()), m_name, kTextWidth);
    m_charId->setText(std::to_string(role.charID));
    Utilities::onCutShowText(StringTool::filter(ownUser().signText), m_sign, kTextWidth);
    m_charm->setText(money(role.charm));
    m_chips->setText(money(role.chips));
    // A level of 0 reads as ordinary player and hides the icon as well.
    m_vipLabel->setText(role.vip != 0 ? std::to_string(role.vip) : "普通玩家");
    m_vipIcon->setVisible(role.vip != 0);
    showRates();
    showBestHand();
    m_masterExp->setText(std::to_string(role.masterScore));
    m_sngWins->setText(std::to_string(role.sngWins));
    m_tournaments->setText(std::to_string(role.tournamentsPlayed));
    showHead();
    showLastBought();
}

// The three rates share the number of hands played as their base. Only the pot rate is capped
// here, at 100.
void CMainUserInfoLayer::showRates() {
    const auto& role = clientState().role();
    const std::uint32_t hands = role.m_allPlayRound;
    m_hands->setText(std::to_string(hands));
    m_winRate->setText(fmt::format("{}%", handRate(role.handsWon, hands)));
    m_potRate->setText(fmt::format("{}%", std::min(handRate(role.potsEntered, hands), 100)));
    m_finishRate->setText(fmt::format("{}%", handRate(role.handsFinished, hands)));
    m_largestWin->setText(money(role.largestWin));
    m_masterScore->setText(money(role.masterScore));
}

void CMainUserInfoLayer::showBestHand() {
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        // The number of card nodes decides how far bestCards is read, so it must hold at least
        // that many entries.
        m_cards[i]->setCard(clientState().role().bestCards[i]);
        m_cards[i]->makePoker();
        m_cards[i]->setVisible(true);
    }
}

void CMainUserInfoLayer::showHead() {
    // The same choice as in the main menu: without a channel the platform supplies the head,
    // otherwise it is one of the packaged pictures.
    if (ChannelManager::getIntance()->getType() != ChannelType_None) {
        showPackagedHead(*m_head, clientState().getHeadId());
    } else {
        showPlatformHead(*m_head, ownUser());
    }
}

void CMainUserInfoLayer::showLastBought() {
    const int id = clientState().getLastBuyId();
    // Gives the end of the table for an id that is not listed. Id 115 finds chongzhi1.png at scale
    // 0.4, while 107 is between the two groups and finds nothing.
    const auto* item = std::ranges::find(kLastBought, id, &LastBought::id);
    m_lastBought->setVisible(item != std::end(kLastBought));
    m_lastBoughtTag->setVisible(m_lastBought->isVisible());
    // The end is no entry, so it must not be read below.
    if (item == std::end(kLastBought)) return;
    m_lastBought->setPicture(item->picture);
    m_lastBought->setScale(item->scale);
}

void CMainUserInfoLayer::updateHeadFrame() {
    if (ownUser().isGirl()) m_headFrame->setPicture("rolerinfo_touxiangkuang_gril.png");
    const std::uint32_t expiry = clientState().coinMerchantExpiry;
    Node* holder = m_vipFrame->parent();
    // An expiry of 0 means there is no mark to show, and without a parent there is nowhere to put
    // one.
    if (expiry != 0 && holder) {
        // The expiry doubles as the tag of the circle, by which a repeated call finds the one
        // already there and does not add a second.
        const int tag = static_cast<int>(expiry);
        Node* mark = holder->childByTag(tag);
        // Measured by the server's time, so a wrong clock on the device does not matter.
        if (clientState().getServerTime() < expiry && !mark) {
            const auto circle = make<Sprite>("Images/commons/coinBussiness_circle.png");
            circle->setScale(1.1f);
            circle->setPosition({m_vipFrame->position().x, m_vipFrame->position().y - 2});
            holder->addChild(circle, 0, tag);
            m_headFrame->setVisible(false);
        } else if (clientState().getServerTime() >= expiry && mark) {
            mark->removeFromParent();
        }
    }
    updateNobleHeadFrame(ownUser().isGirl());
}

// The argument has no effect; the level alone decides. At level 0 the plain frame and the
// platform's VIP button are shown, from level 1 on the VIP frame takes their place. The small
// platform mark is touched only for the platform's VIP users and otherwise stays as it was.
void CMainUserInfoLayer::updateNobleHeadFrame(bool) {
    const int level = clientState().getVipLevByCharid(clientState().role().charID);
    if (level > 0) m_vipFrame->setDate(static_cast<enumVipLevel>(level));
    m_vipFrame->setVisible(level > 0);
    m_headFrame->setVisible(level < 1);
    m_platformVipButton->setVisible(level < 1);
    if (ownUser().isVornVipUser()) m_platformVipSmall->setVisible(level > 0);
}

void CMainUserInfoLayer::updateVipBg() {
    const float progress = clientState().getVipProgressBycharid();
    // Progress counts a hundred for each level. 99 is still level 0 and uses the first set of
    // pictures, 150 uses the second, and 250 or more the third.
    const int levels = static_cast<int>(progress / 100);
    const int set = progress <= 0 || levels == 0 ? 1 : levels == 1 ? 2 : 3;
    const auto showIfExists = [](Sprite& sprite, const std::string& picture) {
        if (Sprite::exists(picture)) sprite.setPicture(picture);
    };
    showIfExists(*m_vipRing, fmt::format("general1_Vipprogress{}.png", set));
    showIfExists(*m_vipLogo, fmt::format("general1_ttfVip{}.png", set));
    showIfExists(*m_vipGround, fmt::format("general1_Vipbg{}.png", set));
}

// Fills the ring with the progress inside the present hundred: 250 runs from 0 to 50 within a
// second. From 300 on it stands full at once, without a run.
void CMainUserInfoLayer::updateVip() {
    const float progress = clientState().getVipProgressBycharid();
    // Ends a run still under way, which would otherwise go on changing the ring against the new
    // value.
    m_vipRing->stopAllActions();
    if (progress > 0 && static_cast<int>(progress / 100) > 2) {
        m_vipRing->setPercent(100);
        return m_vipValue->setText("100");
    }
    const int value = static_cast<int>(progress) % 100;
    m_vipRing->setPercent(0);
    m_vipRing->run(act::progressTo(kVipRingSeconds, static_cast<float>(value)));
    // Silent when the ring has nowhere to go, as at exactly 200.
    if (value > 0) Utilities::PlayCommonSound(enumCommonSound::ChipsMove);
    m_vipValue->setText(std::to_string(value));
}

// Draws a new head at random instead of offering a choice, and only for a bound account. It
// redraws nothing itself; showHead follows on Event::HeadPictureChanged.
void CMainUserInfoLayer::onClick_change_head() {
    if (!clientState().getHadBound()) return MyToast::sendeToast("游客无法修改头像，请绑定");
    const int hundreds = Random::real() < 0.5f ? 1 : 2;
    // Held to 7 before the 1 is added, so that even a random value of exactly 1 gives 8. The ids
    // are thus 101 to 108 and 201 to 208.
    const int units = std::min(static_cast<int>(Random::real() * 8), 7) + 1;
    const int headId = hundreds * 100 + units;
    // The new id counts at once; a refusal of the web service leaves it stored.
    clientState().setHeadId(std::to_string(headId));
    ChannelManager::getIntance()->changeMyInfo(headId);
}

// Tournament tables are refused before the history is looked at, so the player gets the reason
// that applies there even when the history is empty.
void CMainUserInfoLayer::onPressPlayRecord() {
    if (Proto::isTournament(clientState().roomInfo().roomType))
        return MyToast::sendeToast("比赛牌局中不存在历史牌局！");
    if (clientState().battleHistory().empty()) return MyToast::sendeToast("不存在历史牌局！");
    addChild(GameHistory::createGameHistory(1));
}

void CMainUserInfoLayer::onPressSafeCase() {
    routes().shop.openSafeBox(this);
}

// Rebuilds the strip from nothing, so that calling it again does not pile up cells.
void CMainUserInfoLayer::freshHeadList() {
    // Only the platform's own login, which no build of the channel manager sets, lists the photos.
    m_photoStrip->removeAllChildren();
    if (ChannelManager::getIntance()->getType() != ChannelType_None) return;
    const int count = ownUser().getPhotoImageCount();
    for (int i = 0; i < count; ++i) {
        const auto cell = make<Button>("photo_boy.png");
        cell->setName("photoCell");
        cell->setScale(0.8f);
        // Cells stand 64 apart with their centres at 32, 96, 160 and so on.
        cell->setPosition({static_cast<float>(i) * 64 + 32, m_photoStrip->height() / 2});
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(
            ownUser().getSmallPhotoImageByIndex(i), cell->background(), "Images/commons/mainMenuhead_bg_self.png");
        // The own user is no entry of the platform's list of others: the viewer takes him as he is.
        cell->onTap([this, i, count] { addChild(CPhotoViewer::create(ownUser(), std::clamp(i, 0, count - 1))); });
        m_photoStrip->addChild(cell);
    }
}

// Only one channel type shows a level here. When the client holds no role data under the player's
// own platform id, the score counts as 0.
void CMainUserInfoLayer::freshDashifen1() {
    if (!isPhoneAccountChannel()) return m_master.showNoLevel();
    const Proto::stRoleMainData* own = clientState().GetOtherRoleData(clientState().getVornID());
    m_master.showScore(own ? own->masterScore : 0);
}

void CMainUserInfoLayer::freshDashifen2() {
    m_master.showRank(ownUser().webRank, ownUser().rankTrend);
}

// Drops text that cannot be parsed and answers about another player. The figures go into the
// shared user record, from which the main menu's panel also reads score, rank and trend at its
// next update.
void CMainUserInfoLayer::parseRtn(std::string_view text) {
    const auto answer = MasterAnswer::parse(text);
    if (!answer || answer->vornid != clientState().getVornID()) return;
    ownUser().webScore = answer->score;
    ownUser().webRank = answer->rank;
    ownUser().rankTrend = answer->arrow;
    freshDashifen1();
    freshDashifen2();
}

// Checks the typed name and sends it to the login server. An empty or overlong name leaves the
// dialog open for another try; an unchanged one closes it without a request.
void CMainUserInfoLayer::onTextEditFinish() {
    const std::string text = Veziv::UI::TextFiled::getIntance()->getText();
    if (text.empty()) return MyToast::sendeToast("名字不能为空");
    // Counts bytes, not characters: a Chinese character takes three in UTF-8, so six of them just
    // fit.
    if (text.size() > 18) return MyToast::sendeToast("名字太长了");
    // The stored name is converted first, so that both sides are compared in UTF-8.
    if (text == Utilities::eitherToUTF8(clientState().role().roleName.view())) {
        MyToast::sendeToast("同名");
        return HideLayer();
    }
    Proto::stChangeNameC request;
    request.name.fill(text);
    SendLoginServerData(request);
    // Taken from the request, so that the role holds exactly what was sent. It changes at once,
    // without waiting for an answer.
    clientState().role().roleName = request.name;
    HideLayer();
}

// Events that bring role figures redraw the whole display, the others only their own part; events
// not listed are ignored.
void CMainUserInfoLayer::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::RoleDataRefreshed:
        case Event::GoldRefreshed:
        case Event::ChipsRefreshed:
        case Event::ChampionStatistics:
        case Event::MasterScoreInfo:
        case Event::ChannelConfigRead: return UpdateDisplay();
        // The application-wide observer has already taken the new charm into the own role.
        case Event::CharmChanged: return m_charm->setText(money(clientState().role().charm));
        case Event::MasterLevelsDownloaded: return parseRtn(data.text());
        case Event::VipHeadFrames:
            updateNobleHeadFrame(ownUser().isGirl());
            updateVipBg();
            // The pictures are changed first and the ring starts half a second later, reading the
            // progress anew at that moment.
            return timers().after(kVipTimer, kVipDelay, [this] { updateVip(); });
        case Event::HeadPictureChanged: Utilities::PlayCommonSound(enumCommonSound::CardPicked); return showHead();
        default: return;
    }
}
