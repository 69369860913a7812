/*
 * Shows another player's profile from two sources: a copy of the platform user, which may be
 * absent, and the game's role record, which may arrive later. Construction loads the layout and
 * asks for the record; entering the scene fills the panel with what is there. Later events refill
 * it: a role record redraws the figures, and the web answer changes the master score and rank in
 * the panel's copy. The buttons send friend, follow, gift and report requests, and role() is the
 * one place that decides which record belongs to the player on view.
 */
#include "account/profile/OthersInfoLayer.h"

#include "account/profile/CPhotoViewer.h"
#include "account/profile/HandRate.h"
#include "account/profile/ShuanghuangLayer.h"
#include "common/Routes.h"
#include "common/SceneManager.h"
#include "common/config/AppConfig.h"
#include "common/config/ServerUrls.h"
#include "common/device/System.h"
#include "common/text/CUrlEncode.h"
#include "common/text/Encoding.h"
#include "common/text/Money.h"
#include "common/text/StringTool.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "net/CDownLoadFile.h"
#include "net/CHttpHandle.h"
#include "net/HttpTag.h"
#include "net/ServerLinks.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"
#include "state/activity/CTaskManager.h"
#include "state/config/tableConfig.h"
#include "state/features/WebRecords.h"
#include "ui/dialogs/MyToast.h"
#include "ui/text/CEmojiManager.h"
#include "ui/widgets/HeadCell.h"

using namespace engine;

namespace {

constexpr int kAmountDigits = 4;
constexpr float kNameWidth = 130;
constexpr float kSignWidth = 280;
constexpr float kIdWidth = 176;
constexpr std::int64_t kFriendRequestSeconds = 120;
// Shorter than a second, so the countdown label does not skip a second between ticks.
constexpr float kCountdownStep = 0.6f;
constexpr float kFollowPause = 2;
constexpr int kCoinMerchantTag = 10023;
constexpr float kPropStripDrop = 40;
constexpr float kPhotoGap = 8;
// The two timers have names of their own, so that cancelling the countdown leaves the pause of the
// follow button running.
constexpr std::string_view kCountdownTimer = "friendRequest";
constexpr std::string_view kFollowTimer = "follow";
constexpr const char* kMask = "Images/commons/mainMenuhead_bg_self.png";
const Color kDisabledTitle{128, 128, 128, 255};

CVornGenerate& platform() {
    return *CVornGenerate::sharedVornGenerate();
}

std::string money(std::int64_t amount) {
    return Utilities::GetMoneyString(amount, kAmountDigits);
}

// True when no panel may open: there is neither a parent nor a running scene, a profile already
// sits on the parent, or the user has not installed the game. A null user is no reason to refuse,
// since a character id alone can name the player.
bool refuses(Node* parent, const stVornUserData* user) {
    if (!parent) parent = runningScene();
    return !parent || parent->childByTag(OthersInfoLayer::kProfileTag) || (user && !user->IsInstallGame());
}

void showOn(Node* parent, const Ref<OthersInfoLayer>& panel) {
    // refuses() looks for this tag, which is how a second profile on the same parent is turned
    // away.
    panel->setTag(OthersInfoLayer::kProfileTag);
    panel->open(parent);
}

}  // namespace

void OthersInfoLayer::showOtherinfoLayer(Node* parent, const stVornUserData* user, std::uint32_t charId) {
    if (refuses(parent, user)) return;
    showOn(parent, make<OthersInfoLayer>(user, charId, ""));
}

void OthersInfoLayer::showOtherinfoLayerAndName(Node* parent, const stVornUserData* user, std::uint32_t charId,
                                                std::string_view name, std::string_view account) {
    if (refuses(parent, user)) return;
    const auto panel = make<OthersInfoLayer>(user, charId, account);
    // Set before the panel opens: UpdateDisplay then finds a table name and does not put the
    // nickname or the role name over it.
    panel->setPlayerName(name);
    showOn(parent, panel);
}

OthersInfoLayer::OthersInfoLayer(const stVornUserData* user, std::uint32_t charId, std::string_view account)
    : OthersInfoLayer(Twin{}, user, charId) {
    // The tagged constructor only builds the panel; the requests and the first state of the
    // buttons come from here.
    start();
    if (account.empty()) return;
    // Kept to recognise the answer to the head request below, which onEventDone compares with this
    // account. Without an account no answer is taken.
    m_account = account;
    ChannelManager::getIntance()->getDeskHeadPhp(account);
}

OthersInfoLayer::OthersInfoLayer(Twin, const stVornUserData* user, std::uint32_t charId) : m_charId(charId) {
    // A copy, so the panel can outlive the caller's user and write the web answer into its own
    // data.
    if (user) m_user = *user;
    INSTANCE = this;
    // The layout comes before the lines below, as they use nodes that bind fetches from it.
    loadLayout("othersinfo");
    m_vipIcon->setVisible(false);
    m_lastBought->setVisible(false);
    m_photos = make<ScrollView>(Size{m_rightBg->width(), m_rightBg->height()}, make<Node>(),
                                ScrollView::Direction::Horizontal);
    m_rightBg->addChild(m_photos);
    // Has no parent yet; showUser hangs it beside the head frame when the user is a platform VIP.
    m_vipMark = make<Sprite>("VipIconboy1.png");
    m_vipMark->setName("vipMark");
}

void OthersInfoLayer::start() {
    fetchRole();
    if (const Ref<Node> strip = routes().table.createPropStrip(m_charId)) {
        m_propPanel->addChild(strip);
        linkPropStrip(strip);
        if (currentScene() != SceneType::Table) routes().table.grayPropStrip(strip, true);
    }
    // Moves the panel relative to where it stands, so a second call of start() would lower it by
    // another 40.
    m_propPanel->setY(m_propPanel->position().y - kPropStripDrop);
    // Stays off until updateSentChipTimes finds a friend on view and gifts left.
    m_gift->setEnabled(false);
    if (currentScene() != SceneType::Table) {
        m_fee->setVisible(false);
        m_fee2->setVisible(false);
        m_fee1->setText("只能在牌局中使用");
    }
    m_vipFrame->setVisible(false);
    m_nobleVip->setVisible(true);
    m_platformVipSmall->setVisible(false);
    m_reasons->setVisible(false);
    m_reportButton->setVisible(false);
    const auto& seated = clientState().getPlayerList();
    // Reporting is offered for a player in the current player list only, and also needs the switch
    // and a known character id.
    const bool isSeated = std::ranges::any_of(seated, [&](const PlayerData& p) { return p.charID == m_charId; });
    if (AppConfig::getInstance()->isOn(AppSwitch::JubaoVis) && m_charId != 0 && isSeated)
        m_reportButton->setVisible(true);
}

// With a character id the record is asked for even if one is held, which refreshes it. With just a
// platform id the request goes out only when no record is there yet. The answer comes back through
// onRoleArrived.
void OthersInfoLayer::fetchRole() {
    if (m_charId != 0) {
        clientState().OnRequestOtherRoleData(m_charId);
    } else if (m_user && !clientState().GetOtherRoleData(m_user->id)) {
        clientState().OnRequestOtherRoleData(m_user->id);
    }
}

void OthersInfoLayer::linkPropStrip(Node* strip) {
    routes().table.linkPropStrip(strip, this, m_user ? std::string_view(m_user->id) : std::string_view());
}

// The character id goes before the platform id. The result is null until a record has come, so
// callers look it up anew and check it instead of keeping the pointer.
const Proto::stRoleMainData* OthersInfoLayer::role() const {
    if (m_charId != 0) return clientState().GetOtherRoleData(m_charId);
    return m_user ? clientState().GetOtherRoleData(m_user->id) : nullptr;
}

bool OthersInfoLayer::isPhoneAccountChannel() const {
    return ChannelManager::getIntance()->getType() == ChannelType_Kw;
}

void OthersInfoLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "m_backSprite", "m_colorLayer");
    bindLabels(layout);
    bindButtons(layout);
    m_master.bind(layout);
    layout.member("m_rightBg", m_rightBg);
    layout.member("m_bigHead", m_bigHead);
    layout.member("_girlIcon", m_girlIcon);
    layout.member("_boyIcon", m_boyIcon);
    layout.member("_vipIcon", m_vipIcon);
    layout.member("headframe", m_headFrame);
    layout.member("daojuSprite", m_lastBought);
    layout.member("jubaoSprite", m_reasons);
    layout.member("effectpanel", m_propPanel);
    layout.member("vipHdFmFangNode", m_vipFrame);
}

void OthersInfoLayer::bindLabels(LayoutBindings& layout) {
    // Pairs each layout name with the address of the member that receives the label, so a further
    // label needs one more row here.
    const std::pair<const char*, Ref<Label>*> labels[] = {
        {"countDown", &m_countDown},
        {"_userAge", &m_age},
        {"_userName", &m_name},
        {"_starSign", &m_starSign},
        {"_chipNum", &m_chips},
        {"_winRate", &m_winRate},
        {"_times", &m_times},
        {"signtext", &m_sign},
        {"lovelinum", &m_charm},
        {"_masker", &m_masterScore},
        {"_position", &m_position},
        {"totalnum", &m_hands},
        {"innum", &m_potRate},
        {"openrate", &m_finishRate},
        {"maxwin", &m_largestWin},
        {"fee1", &m_fee1},
        {"fee", &m_fee},
        {"fee2", &m_fee2},
        {"matchs", &m_tournaments},
        {"masterexp", &m_masterExp},
        {"winners", &m_sngWins},
        {"ID", &m_id},
    };
    for (const auto& [name, label] : labels) layout.member(name, *label);
}

void OthersInfoLayer::bindButtons(LayoutBindings& layout) {
    layout.member("_addFriend", m_addFriend);
    layout.member("m_onGift", m_gift);
    layout.member("_findfriend", m_follow);
    layout.member("vornVipBtn", m_platformVip);
    layout.member("vornVipBtn_small", m_platformVipSmall);
    layout.member("nobleVipBtn", m_nobleVip);
    layout.member("jubaoBtn", m_reportButton);
    layout.handler("CloseBtn", [this] { HideLayer(); });
    layout.handler("addFriend", [this] { OnAddFriendClick(); });
    layout.handler("onGift", [this] { onGift(); });
    layout.handler("findFriend", [this](Node& button) { onFollow(button); });
    // These names get handlers that do nothing, so a tap on the VIP buttons has no effect in this
    // panel.
    for (const char* name : {"onVornVip", "onVornVipSmall", "onNobleVip"}) layout.handler(name, [] {});
    layout.handler("onJuBao", [this] { onJuBao(); });
    layout.handler("onShuanghuang", [this] { onShuangHuang(); });
    layout.handler("onSexTouXiang", [this] { report(Proto::ReportReason::IndecentHead); });
    layout.handler("onShiyongwaigua", [this] { report(Proto::ReportReason::Cheating); });
    layout.handler("onRumaTaren", [this] { report(Proto::ReportReason::Insults); });
}

void OthersInfoLayer::entered() {
    Dialog::entered();
    // Runs before the VIP frame is updated, because it may take the character id from the record,
    // and the VIP level is looked up by that id.
    UpdateDisplay();
    if (m_user) updateNobleHeadFrame();
    updateSentChipTimes();
    freshHeadList();
    showMaster();
    // The web score can be turned into a level only with the level table. If the table is missing
    // it is requested, and its arrival event calls sendphp instead.
    if (tableConfig::getInstance()->tableMasterLevel_isLoaded()) {
        sendphp();
    } else {
        tableConfig::getInstance()->tableMasterLevel_request();
    }
}

void OthersInfoLayer::setPlayerName(std::string_view name) {
    m_tableName = std::string(name);
    Utilities::onCutShowText(name, m_name, kNameWidth);
}

void OthersInfoLayer::HideLayer() {
    // Cleared first, as the removal may free the panel and nothing of it may be touched
    // afterwards.
    INSTANCE = nullptr;
    removeFromParent();
}

// Fills the whole panel and is run again when a record arrives, so each part sets its empty state
// as well. Without a record the figures read 0 and the id is hidden.
void OthersInfoLayer::UpdateDisplay() {
    const Proto::stRoleMainData* record = role();
    // A panel opened by platform id learns the character id here. From then on role() and the
    // requests go by that id.
    if (record) m_charId = record->charID;
    for (const auto& button : {m_follow, m_gift, m_addFriend})
        button->setTitleColor(kDisabledTitle, Button::State::Disabled);
    // showIdentity hides the VIP mark and showUser may show it again, so the two have to stay in
    // this order.
    showIdentity(record);
    showUser();
    m_masterScore->setText("0");
    m_charm->setText(record ? money(record->charm) : "0");
    if (record) m_masterScore->setText(money(record->masterScore));
    showFigures(record);
    showFriendButtons();
    showCoinMerchant();
    m_id->setVisible(record != nullptr);
    if (record) Utilities::onCutShowText(std::to_string(record->charID), m_id, kIdWidth);
}

void OthersInfoLayer::showIdentity(const Proto::stRoleMainData* record) {
    showChips(record);
    // Opened from a list, the panel names the player itself; from a seat, the table has named him.
    if (!m_tableName) {
        // The platform nickname is preferred, then the role name converted to UTF-8, then an empty
        // text.
        const std::string name = m_user && !m_user->nickname.empty() ? m_user->nickname
                                 : record                            ? Utilities::eitherToUTF8(record->roleName.view())
                                                                     : "";
        Utilities::onCutShowText(name, m_name, kNameWidth);
    }
    m_age->setText(m_user ? m_user->getAgeText() : "");
    m_starSign->setVisible(false);
    m_girlIcon->setVisible(false);
    m_boyIcon->setVisible(false);
    m_vipMark->setVisible(false);
    // A platform user's head is downloaded. Otherwise a seated player gets a picture by sex, and
    // for a player who is neither the head stays as it was.
    if (m_user) {
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(m_user->getHeadImageUrl(), m_bigHead, kMask);
    } else if (const PlayerData* seated = clientState().getPlayerByCharID(m_charId)) {
        m_bigHead->setPicture(seated->sex != 0 ? "photo_girl.png" : "photo_boy.png");
    }
}

void OthersInfoLayer::showChips(const Proto::stRoleMainData* record) {
    const std::int64_t platformChips = m_user ? m_user->getScore(enumRankScoreType::PersonalScore) : 0;
    // A platform score of 0 counts as unknown: with 0 there and 5000 in the record the label shows
    // 5000. Any other platform score wins over the record.
    m_chips->setText(money(platformChips != 0 ? platformChips : record ? record->chips : 0));
}

void OthersInfoLayer::showUser() {
    if (!m_user) {
        m_sign->setText("");
        return m_position->setText("未知");
    }
    m_position->setText(m_user->getDistanceString());
    Utilities::onCutShowText(StringTool::filter(m_user->signText), m_sign, kSignWidth);
    if (m_user->isGirl()) m_headFrame->setPicture("rolerinfo_touxiangkuang_gril.png");
    if (!m_user->isVornVipUser()) return;
    // An earlier refresh may have attached the mark already, so it is detached before it is added
    // again. The member reference keeps it alive in between.
    m_vipMark->removeFromParent();
    m_vipMark->setPicture(m_user->isGirl() ? "VipIcongirl1.png" : "VipIconboy1.png");
    m_vipMark->setVisible(true);
    m_vipMark->setPosition({15, m_vipFrame->position().y + 40});
    // Drawn far in front when the VIP frame is visible, so that the frame does not cover it.
    m_vipFrame->parent()->addChild(m_vipMark, m_vipFrame->isVisible() ? 1000 : 0);
}

void OthersInfoLayer::showFigures(const Proto::stRoleMainData* record) {
    const std::uint32_t hands = record ? record->m_allPlayRound : 0;
    // The cast treats a count of 2147483648 or more as negative, which gives a rate of 0. Normally
    // 33 wins in 120 hands are 27.5 percent and show as 27%.
    const int winRate = record && static_cast<std::int32_t>(hands) > 0 ? handRate(record->handsWon, hands) : 0;
    m_winRate->setText(fmt::format("{}%", winRate));
    // A rate above 100 is hidden, whereas the pot rate below is cut to 100 and the finish rate is
    // shown as it comes.
    m_winRate->setVisible(winRate <= 100);
    m_hands->setText(std::to_string(hands));
    m_potRate->setText(fmt::format("{}%", record ? std::min(handRate(record->potsEntered, hands), 100) : 0));
    m_finishRate->setText(fmt::format("{}%", record ? handRate(record->handsFinished, hands) : 0));
    m_largestWin->setText(record ? money(record->largestWin) : "0");
    m_masterExp->setText(record ? std::to_string(record->masterScore) : "0");
    m_sngWins->setText(record ? std::to_string(record->sngWins) : "0");
    m_tournaments->setText(record ? std::to_string(record->tournamentsPlayed) : "0");
}

void OthersInfoLayer::showFriendButtons() {
    m_addFriend->setVisible(false);
    m_follow->setVisible(false);
    if (m_user) {
        const bool isFriend = platform().IsMyFriend(m_user->id);
        m_addFriend->setVisible(!isFriend && !platform().IsMySelf(m_user->id));
        m_follow->setVisible(isFriend);
        // Seconds since the last friend request to this user. After 50 seconds the button is
        // locked again with 01:10 to go, so reopening the panel does not shorten the wait; from
        // 120 seconds on it stays free.
        const std::int64_t since = System::getCurrTime() - clientState().getNrbyNodeTime(m_user->id);
        if (!isFriend && since <= kFriendRequestSeconds - 1) delayEnable();
    }
    const bool mayAdd = AppConfig::getInstance()->isOn(AppSwitch::AddFriend) &&
                        ChannelManager::getIntance()->getType() == ChannelType_None;
    // Comes last so that it overrides the choice above: without the switch, or on another channel
    // type, the button is hidden even for a stranger.
    if (!mayAdd) m_addFriend->setVisible(false);
}

void OthersInfoLayer::showCoinMerchant() {
    const PlayerData* seated = clientState().getPlayerByCharID(m_charId);
    Node* holder = m_vipFrame->parent();
    // The tag marks a circle that is already there, so repeated refreshes do not stack further
    // ones.
    if (!seated || !seated->isExistExchangeCoinBussiness() || holder->childByTag(kCoinMerchantTag)) return;
    const auto circle = make<Sprite>("Images/commons/coinBussiness_circle.png");
    circle->setScale(1.1f);
    circle->setPosition(m_vipFrame->position());
    holder->addChild(circle, 0, kCoinMerchantTag);
    m_headFrame->setVisible(false);
}

void OthersInfoLayer::updateNobleHeadFrame() {
    // The VIP level is shown only with a record. Until then the record is asked for by whichever
    // id is known, and the frames stay as they are.
    if (!role()) {
        if (m_charId != 0) return static_cast<void>(clientState().OnRequestOtherRoleData(m_charId));
        if (m_user) clientState().OnRequestOtherRoleData(m_user->id);
        return;
    }
    const int level = clientState().getVipLevByCharid(m_charId);
    if (level > 0) m_vipFrame->setDate(static_cast<enumVipLevel>(level));
    // The two looks exclude each other: level 3 shows the VIP frame and the noble button, level 0
    // the plain head frame and the large platform button. The small platform button appears beside
    // the noble one when the user has both kinds of VIP.
    m_vipFrame->setVisible(level > 0);
    m_nobleVip->setVisible(level > 0);
    m_headFrame->setVisible(level < 1);
    m_platformVip->setVisible(level < 1);
    if (m_user && m_user->isVornVipUser()) m_platformVipSmall->setVisible(level > 0);
}

void OthersInfoLayer::updateSentChipTimes() {
    const int left = clientState().giftsLeft;
    m_times->setText(fmt::format("{} 次", left));
    // All three conditions are needed: a known platform user, a friend, and at least one gift
    // left.
    m_gift->setEnabled(m_user && platform().IsMyFriend(m_user->id) && left > 0);
}

void OthersInfoLayer::OnAddFriendClick() {
    if (!AppConfig::getInstance()->isOn(AppSwitch::AddFriend)) return;
    if (clientState().friendRequestsLeft <= 0) return MyToast::sendeToast("今日可用加好友次数已用完！");
    // Both the request time and the message need the platform id; a dealer without one gets no request.
    if (!m_user) return;
    // For a character that isHG accepts, the platform is not asked at all. For others a refused
    // platform request ends here, before the time, the task and the daily count are touched.
    if (!clientState().isHG(m_charId) && !platform().onRequestAddFriend(m_user->id)) return;
    // Has to be stored before delayEnable, whose countdown is worked out from this time.
    clientState().setNrbyTimeNode(m_user->id, System::getCurrTime());
    CTaskManager::shareTaskManager()->addFriend();
    Proto::stAddFriendC request;
    const Proto::stRoleMainData* record = role();
    // A charID of 0 goes out when no record has come; the account still names the player.
    request.charID = record ? record->charID : 0;
    request.account = m_user->id;
    SendLoginServerData(request);
    --clientState().friendRequestsLeft;
    delayEnable();
}

void OthersInfoLayer::delayEnable() {
    m_countDown->setVisible(true);
    m_addFriend->setEnabled(false);
    // Called once directly, so the label does not show an old text until the first tick.
    countDownTimer();
    timers().every(kCountdownTimer, kCountdownStep, [this] { countDownTimer(); });
}

void OthersInfoLayer::countDownTimer() {
    // Without a platform user the start time is 0, so the elapsed time is the whole clock value
    // and the wait ends at once.
    const std::int64_t elapsed = System::getCurrTime() - (m_user ? clientState().getNrbyNodeTime(m_user->id) : 0);
    if (elapsed <= kFriendRequestSeconds) {
        // After 45 seconds 75 are left, shown as 01:15. At exactly 120 the label reads 00:00, and
        // the button is freed at the first tick after that.
        const std::int64_t left = kFriendRequestSeconds - elapsed;
        return m_countDown->setText(fmt::format("{:02}:{:02}", left / 60, left % 60));
    }
    m_countDown->setVisible(false);
    m_addFriend->setEnabled(true);
    timers().cancel(kCountdownTimer);
}

void OthersInfoLayer::onGift() {
    // Checked again at the tap, although the button is enabled for friends only.
    if (!m_user || !platform().IsMyFriend(m_user->id)) return MyToast::sendeToast("只有好友才能赠送筹码");
    routes().social.giveChips(m_user->id);
}

void OthersInfoLayer::onFollow(Node& button) {
    if (!m_user) return;
    Proto::stFollowFriendC request;
    request.account = m_user->id;
    SendLoginServerData(request);
    // The request has gone out by now; a sender that is no Button merely gets no pause.
    auto* pressed = dynamic_cast<Button*>(&button);
    if (!pressed) return;
    pressed->setEnabled(false);
    // Held weakly, because the button may be gone before the two seconds are over.
    timers().after(kFollowTimer, kFollowPause, [pressed = Weak<Button>(pressed)] {
        if (pressed) pressed->setEnabled(true);
    });
}

void OthersInfoLayer::onJuBao() {
    // Each tap switches between the props and the report reasons, which are never shown together.
    m_reportMode = !m_reportMode;
    m_propPanel->setVisible(!m_reportMode);
    m_reasons->setVisible(m_reportMode);
}

void OthersInfoLayer::report(Proto::ReportReason reason) {
    // Until the role has come the panel's own id names the player.
    const Proto::stRoleMainData* record = role();
    const std::uint32_t reported = record ? record->charID : m_charId;
    // An id of 0 names nobody. The panel then stays open, while a report that was sent closes it.
    if (reported == 0) return engine::log::warning("a report on a player of no known id was dropped");
    Proto::stReportC request;
    request.reason = reason;
    request.ids = std::to_string(reported);
    SendRoomServerData(request);
    HideLayer();
}

void OthersInfoLayer::onShuangHuang() {
    const auto dialog = ShuanghuangLayer::createShuanghuangLayer(m_charId);
    const Size window = windowSize();
    dialog->setAnchor({0, 0});
    // With the anchor at the lower left corner, half of the free space centres the dialog: a width
    // of 600 in a window of 1280 gives x = 340.
    dialog->setPosition(
        {(window.width - dialog->getShowSize().width) / 2, (window.height - dialog->getShowSize().height) / 2});
    addChild(dialog);
}

void OthersInfoLayer::freshHeadList() {
    if (!m_user) return;
    Node* strip = m_photos->container();
    // The strip is rebuilt from nothing, so a repeated call does not double the photos.
    strip->removeAllChildren();
    const int count = m_user->getPhotoImageCount();
    float x = 0;
    for (int i = 0; i < count; ++i) {
        const auto cell = HeadCell::create();
        cell->hideBorder();
        const auto photo = make<Sprite>("head_unknown.png");
        cell->reset(photo, true, m_user->isGirl(), m_user->isVornVipUser());
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(m_user->getSmallPhotoImageByIndex(i), photo, kMask);
        const auto button = make<Button>();
        button->setName("photoCell");
        button->setSize(cell->size());
        button->addChild(cell);
        cell->setAnchor({0.5f, 0.5f});
        cell->setPosition({cell->width() / 2, cell->height() / 2});
        // x is the left edge of the next cell. Cells 100 wide are placed at 50, 158 and 266, and
        // the strip ends up 324 wide, with the gap after the last cell included.
        button->setPosition({x + cell->width() / 2, m_photos->height() / 2});
        button->onTap([this, i] { onCellClick(i); });
        strip->addChild(button);
        x += cell->width() + kPhotoGap;
    }
    strip->setSize({x, m_photos->height()});
    m_photos->scrollToTop();
}

void OthersInfoLayer::onCellClick(int index) {
    if (!m_user) return;
    const int last = m_user->getPhotoImageCount() - 1;
    // From the panel's own copy: the platform's list may have been emptied since the panel opened.
    addChild(CPhotoViewer::create(*m_user, std::clamp(index, 0, std::max(last, 0))));
}

void OthersInfoLayer::showMaster() {
    freshDashifen1();
    freshDashifen2();
}

void OthersInfoLayer::freshDashifen1() {
    // Without a platform user the level is known only on the phone account channel, where the
    // record's master score is used. Elsewhere the label falls back to LV0.
    if (!m_user && !isPhoneAccountChannel()) return m_master.showNoLevel();
    const Proto::stRoleMainData* record = role();
    // The web score held in the user copy goes before the record, even when it is 0.
    m_master.showScore(m_user ? m_user->webScore : record ? record->masterScore : 0);
}

void OthersInfoLayer::freshDashifen2() {
    // The rank and its trend exist only in the platform user's data; the role record is not used
    // for them.
    if (!m_user) return m_master.showNoRank();
    m_master.showRank(m_user->webRank, m_user->rankTrend);
}

void OthersInfoLayer::sendphp() {
    // The score of the player on view, not the player's own.
    if (!m_user) return;
    CHttpHandle::shareHttpHandle()->sendGetData(
        getConfigUrl() + "/kw_master.php?vornid=" + Utilities::UrlEncode(m_user->id), HttpTag::kMaster);
}

void OthersInfoLayer::parseRtn(std::string_view text) {
    if (!m_user) return;
    const auto answer = MasterAnswer::parse(text);
    // The event may carry the answer for another player, so one with a different id is dropped, as
    // is a text that cannot be parsed.
    if (!answer || answer->vornid != m_user->id) return;
    // Stored in the panel's copy first, because showMaster reads the figures from there and not
    // from the answer.
    m_user->webScore = answer->score;
    m_user->webRank = answer->rank;
    m_user->rankTrend = answer->arrow;
    showMaster();
}

void OthersInfoLayer::nodeChangeHead(std::string_view headId) {
    showBigHead(fmt::format("Images/images_kw/headicon/head{}.png", headId));
}

void OthersInfoLayer::showBigHead(const std::string& picture) {
    // The size is put back after the change, so a picture of other dimensions still fills the same
    // area.
    const Size size = m_bigHead->size();
    m_bigHead->setPicture(picture);
    m_bigHead->setSize(size);
}

void OthersInfoLayer::onRoleArrived(const Proto::stRoleMainData* arrived) {
    // Matched by character id if one is known, otherwise by platform account. This lets a panel
    // opened by platform id accept its first record, before UpdateDisplay has learned the
    // character id.
    const bool isOwn = arrived && ((m_charId != 0 && arrived->charID == m_charId) ||
                                   (m_charId == 0 && m_user && arrived->account == m_user->id));
    // An event without a record is let through only while the panel has none itself; the record of
    // another player is ignored.
    if (!isOwn && !(arrived == nullptr && !role())) return;
    UpdateDisplay();
    if (m_user) updateNobleHeadFrame();
}

void OthersInfoLayer::onEventDone(Event id, const EventData& data) {
    switch (id) {
        case Event::RoleDataRefreshed: return updateSentChipTimes();
        case Event::OtherRoleDataArrived: return onRoleArrived(data.as<Proto::stRoleMainData>());
        case Event::VipHeadFrames:
            if (m_user) updateNobleHeadFrame();
            return;
        case Event::MasterLevelsDownloaded: return parseRtn(data.text());
        case Event::TableMasterLevelsDownloaded: return sendphp();
        case Event::HeadPictureAnswered:
            // The pointer is tested first, since the event may come without head data, and an
            // empty own account matches no answer.
            if (const auto* head = data.as<HeadData>(); head && !m_account.empty() && head->vornid == m_account)
                nodeChangeHead(head->faceid);
            return;
        default: return;
    }
}
