/*
 * Shows another player's profile as a variant of OthersInfoLayer that, on a phone account channel,
 * gets its data over HTTP. On such a channel fetchRole asks for the details,
 * splitWinRankPlayerData stores the parsed record and redraws, and sendphp then asks for the
 * score, which parseRtn accepts only for the player on view. The order matters, because sendphp
 * does nothing until role() finds a record. Rank and trend are kept in the panel's copy of the
 * user if there is one, otherwise in m_masterRank and m_rankTrend.
 */
#include "account/profile/WinRankLayer.h"

#include "account/menu/MainMenuLayer.h"
#include "common/config/ServerUrls.h"
#include "common/text/CUrlEncode.h"
#include "common/text/Encoding.h"
#include "common/text/Money.h"
#include "engine/core/Log.h"
#include "engine/io/JsonValue.h"
#include "engine/scene/Director.h"
#include "net/CDownLoadFile.h"
#include "net/CHttpHandle.h"
#include "net/HttpTag.h"
#include "platform/channel/ChannelManager.h"
#include "state/DataManager.h"
#include "ui/text/CEmojiManager.h"

using namespace engine;

namespace {

constexpr float kNameWidth = 130;
constexpr int kAmountDigits = 4;
/// A status character and a separator come before the JSON.
constexpr std::size_t kJsonStart = 2;

/// A number of the answer, sent as text; one that is no number gives 0.
template <class T>
T numberOf(const JsonValue& json, std::string_view key) {
    // The number is parsed in 64 bits and then cast, so T must be wide enough for the field:
    // 5000000000 read as a std::uint32_t would become 705032704.
    const JsonValue value = json[key];
    if (value.isNull()) return 0;
    return static_cast<T>(leadingNumber<std::int64_t>(value.isString() ? value.text() : value.toString()).value_or(0));
}

}  // namespace

void WinRankLayer::showWinRankLayer(Node* parent, const stVornUserData* user, std::uint32_t charId) {
    if (!parent) parent = runningScene();
    if (!parent || parent->childByTag(kProfileTag) || (user && !user->IsInstallGame())) return;
    const auto panel = make<WinRankLayer>(user, charId);
    // The check above looks for this tag, so a second call on the same parent opens nothing while
    // this panel is there.
    panel->setTag(kProfileTag);
    panel->open(parent);
}

WinRankLayer::WinRankLayer(const stVornUserData* user, std::uint32_t charId) : OthersInfoLayer(Twin{}, user, charId) {
    INSTANCE = this;
    m_master.keepLabelOutsideLevels();
    // Called here and not by the base constructor: virtual calls made while the base is being
    // built would reach the versions of OthersInfoLayer, not the overrides of this class.
    start();
}

void WinRankLayer::fetchRole() {
    if (!isPhoneAccountChannel()) return OthersInfoLayer::fetchRole();
    if (m_charId == 0) return;
    // A cached record spares the details request, but its score may still be missing, so that is
    // asked for at once.
    if (role()) return sendphp();
    CHttpHandle::shareHttpHandle()->sendGetData(
        fmt::format("{}vorn_sync_detail_user_list.php?charid={}", getConfigUrl(), m_charId), HttpTag::kWinRankPlayer);
}

std::string WinRankLayer::headPicture() const {
    const auto* menu = dynamic_cast<const MainMenuLayer*>(MainMenuLayer::s_pMainMenuLayer.get());
    // Without a main menu the number is 0, and 0 or less gives an empty path, which callers take
    // as no picture. Head 3 gives a path ending in "head3.png".
    const int head = menu ? menu->heads().winnerHead(m_charId) : 0;
    return head > 0 ? fmt::format("Images/images_kw/headicon/head{}.png", head) : "";
}

void WinRankLayer::showIdentity(const Proto::stRoleMainData* record) {
    m_age->setText(m_user ? m_user->getAgeText() : "");
    m_age->setVisible(false);
    Utilities::onCutShowText(m_user ? m_user->nickname : "", m_name, kNameWidth);
    m_starSign->setText(m_user ? m_user->getConstellationText() : "");
    m_starSign->setVisible(false);
    showChips(record);
    if (isPhoneAccountChannel()) {
        if (const std::string head = headPicture(); !head.empty()) showBigHead(head);
        m_girlIcon->setVisible(false);
        m_boyIcon->setVisible(false);
        // Replaces the text set by showChips, so this must come after it.
        if (record) m_chips->setText(Utilities::GetMoneyString(record->chips, kAmountDigits));
    } else {
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(m_user ? m_user->getHeadImageUrl() : "", m_bigHead,
                                                                "Images/commons/mainMenuhead_bg_self.png");
        // A user of unknown sex gets the boy's icon.
        const bool boy = m_user && (m_user->isBoy() || m_user->isUnknow());
        m_boyIcon->setVisible(boy);
        m_girlIcon->setVisible(!boy);
    }
    // The name of the record stands as it is, uncut.
    if (record) m_name->setText(Utilities::eitherToUTF8(record->roleName.view()));
}

void WinRankLayer::freshHeadList() {
    if (!isPhoneAccountChannel()) return OthersInfoLayer::freshHeadList();
    const std::string head = headPicture();
    if (head.empty()) return;
    const auto sprite = make<Sprite>(head);
    // Fits the picture to the strip less 10 in height. With a strip 110 high and a picture 200 by
    // 200 the scale is 0.5 and x is 200 * 0.5 * 0.5 + 30 = 80, so a picture anchored at its centre
    // starts 30 from the left.
    const float scale = (m_rightBg->height() - 10) / sprite->height();
    sprite->setScale(scale);
    sprite->setPosition({sprite->width() * scale * 0.5f + 30, m_rightBg->height() * 0.5f});
    m_rightBg->addChild(sprite);
}

void WinRankLayer::updateSentChipTimes() {
    if (!isPhoneAccountChannel()) return OthersInfoLayer::updateSentChipTimes();
    m_gift->setEnabled(false);
    m_times->setText("0 次");
}

void WinRankLayer::freshDashifen2() {
    if (!m_user && !isPhoneAccountChannel()) return m_master.showNoRank();
    const int rank = m_user ? m_user->webRank : m_masterRank;
    // Only -1, 0 and 1 count as a trend of the user; with another value, or with no user, the
    // panel's own m_rankTrend is taken.
    const int trend = m_user && m_user->rankTrend >= -1 && m_user->rankTrend <= 1 ? m_user->rankTrend : m_rankTrend;
    m_master.showRank(rank, trend);
}

void WinRankLayer::sendphp() {
    const Proto::stRoleMainData* record = role();
    // A rank of 0 or more in m_masterRank means the score has already come. parseRtn sets it only
    // when there is no user, so with a user each call asks again.
    if (!isPhoneAccountChannel() || !record || m_masterRank >= 0) return;
    // The score of the player on view: the platform user's id, else the account of his record.
    const std::string id = m_user ? m_user->id : record->account.str();
    CHttpHandle::shareHttpHandle()->sendGetData(getConfigUrl() + "/kw_master.php?vornid=" + Utilities::UrlEncode(id),
                                                HttpTag::kMaster);
}

void WinRankLayer::parseRtn(std::string_view text) {
    if (!m_user && !isPhoneAccountChannel()) return;
    const auto answer = MasterAnswer::parse(text);
    if (!answer) return;
    const Proto::stRoleMainData* record = role();
    if (!m_user) {
        // The answer names its player, and one for somebody else is dropped before anything is
        // stored.
        if (!record || answer->vornid != record->account.view()) return;
        // role() gives a const record, so the score is written through the store, where later
        // calls of role() find it.
        clientState().GetOtherRoleData(record->charID)->masterScore = static_cast<std::uint32_t>(answer->score);
        m_masterRank = answer->rank;
        m_rankTrend = answer->arrow;
        m_masterScore->setText(Utilities::GetMoneyString(answer->score, kAmountDigits));
    } else {
        if (answer->vornid != m_user->id) return;
        // With both a user and a record at hand, the answer must match the two of them, not just
        // the user.
        if (isPhoneAccountChannel() && record && answer->vornid != record->account.view()) return;
        m_user->webScore = answer->score;
        m_user->webRank = answer->rank;
        m_user->rankTrend = answer->arrow;
    }
    showMaster();
}

std::optional<Proto::stRoleMainData> WinRankLayer::readDetail(std::string_view answer) {
    // Shorter than its status and separator, an answer has no JSON to parse.
    if (answer.size() <= kJsonStart) return std::nullopt;
    const auto json = JsonValue::parseObject(answer.substr(kJsonStart));
    if (!json) return std::nullopt;
    Proto::stRoleMainData record;
    record.charID = numberOf<std::uint32_t>(*json, "charid");
    // A null account or nickname leaves the field of the new record as it was built.
    if (!(*json)["account"].isNull()) record.account = (*json)["account"].text();
    if (!(*json)["nickname"].isNull()) record.roleName = (*json)["nickname"].text();
    record.sex = numberOf<std::uint8_t>(*json, "sex");
    record.vip = numberOf<std::uint8_t>(*json, "vip");
    record.exp = numberOf<std::uint32_t>(*json, "exp");
    record.level = numberOf<std::uint16_t>(*json, "level");
    record.gold = numberOf<std::uint32_t>(*json, "gold");
    record.buyGold = numberOf<std::uint32_t>(*json, "buygold");
    record.charm = numberOf<std::int32_t>(*json, "loveli");
    // Chips pass 32 bits, so these three are read whole.
    record.chips = numberOf<std::int64_t>(*json, "chip");
    record.earnChips = numberOf<std::int64_t>(*json, "earnchip");
    record.largestWin = numberOf<std::int64_t>(*json, "maxwinchip");
    record.registerTime = numberOf<std::uint32_t>(*json, "regtime");
    record.loginTime = numberOf<std::uint32_t>(*json, "logintime");
    record.m_allPlayRound = numberOf<std::uint32_t>(*json, "allplays");
    record.handsWon = numberOf<std::uint32_t>(*json, "winnum");
    record.potsEntered = numberOf<std::uint32_t>(*json, "inpoolnum");
    record.handsFinished = numberOf<std::uint32_t>(*json, "endgamenum");
    record.mttWins = numberOf<std::uint16_t>(*json, "mttchamp");
    record.sngWins = numberOf<std::uint16_t>(*json, "sngchamp");
    return record;
}

void WinRankLayer::splitWinRankPlayerData(std::string_view answer) {
    // Only a status of '0' goes on; any other answer leaves the panel as it is, with no redraw.
    if (answer.empty() || answer.front() != '0') return;
    const auto record = readDetail(answer);
    if (!record) {
        engine::log::warning("a big winner's details do not parse: {}", answer);
    } else if (record->charID != 0) {
        // Stored before the redraw, since both UpdateDisplay and sendphp work from the cached
        // record. An id of 0, which a null "charid" also gives, is not stored.
        clientState().PushOtherRoleData(*record);
    }
    // Reached even when the details did not parse; sendphp then returns early unless a record was
    // cached before.
    UpdateDisplay();
    sendphp();
}

void WinRankLayer::onEventDone(Event id, const EventData& data) {
    if (id == Event::WinRankingPlayer) return splitWinRankPlayerData(data.text());
    // Swallowed here, so the base class never handles this event for this panel.
    if (id == Event::HeadPictureAnswered) return;
    OthersInfoLayer::onEventDone(id, data);
}
