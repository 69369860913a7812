/*
 * Builds a card from digit pictures, lays rank and score out around its middle, then photographs
 * it and passes the picture on. `setInfo` fills the card and `show` reveals it with its buttons;
 * each share handler checks a switch, takes the screenshot and waits for the file before sharing.
 * WeChat shares go straight to `ShareManager`, while friends and feed go through the callbacks
 * given by the owner. The card does not close itself after a share; that is left to the owner. The
 * time of the last feed share is static, so the cool-down holds across cards.
 */
#include "social/share/RankDialog.h"

#include <fmt/format.h>

#include "common/config/AppConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "net/CDownLoadFile.h"
#include "platform/ShareManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "ui/base/Screenshots.h"
#include "ui/dialogs/MyToast.h"
#include "ui/text/CEmojiManager.h"

namespace {

constexpr std::string_view kHeadMask = "Images/commons/mySelfheadmagesmall.png";
constexpr float kNameWidth = 90;
constexpr float kCommaGap = 10;
/// Between the rank's digits and the words before and after them.
constexpr float kRankGap = 16;
constexpr engine::Point kCommaShift{-3, -5};
constexpr engine::Color kGrey{128, 128, 128};

/// The scope pictures, by RankTypeTag.
constexpr std::string_view kScopes[] = {"rankshareCity.png", "rankshareFriend.png", "rankshareWord.png"};

/// Adds a digit sprite at x and gives its width; 0 for a picture that is missing.
float addDigit(engine::Node& holder, const std::string& picture, engine::Point at) {
    if (!engine::Sprite::exists(picture)) {
        engine::log::warning("no digit picture {}", picture);
        return 0;
    }
    engine::log::debug("szNumBuffer:{}", picture);
    auto* digit = holder.add<engine::Sprite>(picture);
    // Anchored at the left edge, so that `at.x` plus the returned width is where the next digit
    // starts.
    digit->setAnchor({0, 0.5f});
    digit->setPosition(at);
    return digit->width();
}

}  // namespace

RankDialog::RankDialog(Share shareToFriends, Share shareToFeed)
    : Popup(Stacking::Panel), m_shareToFriends(std::move(shareToFriends)), m_shareToFeed(std::move(shareToFeed)) {
    loadLayout("rank_dialog");
    m_rankNum->setAnchor({0.5f, 0.5f});
    // This distance and the room below are measured from the untouched layout, because
    // `centreScore` later moves and scales these nodes.
    m_markToScore = m_showNums->position().x - m_chipMark->position().x;
    m_scoreRoom = m_showNums->width();
    setVisible(false);
}

RankDialog::~RankDialog() {
    engine::TextureCache::shared().dropUnused();
}

void RankDialog::bind(LayoutBindings& layout) {
    bindFrame(layout, "dialogPanel", "dim");
    layout.member("shareToVelkButton", m_friendsButton);
    layout.member("shareToMesButton", m_feedButton);
    layout.member("rankName", m_rankName);
    layout.member("rankNum", m_rankNum);
    layout.member("rankBefore", m_rankBefore);
    layout.member("rankAfter", m_rankAfter);
    layout.member("dialogPanel", m_panel);
    layout.member("showNums", m_showNums);
    layout.member("rankDialogbg", m_pictureArea);
    layout.member("sharebuttonpanel", m_buttons);
    layout.member("selfinfopanel", m_selfInfo);
    layout.member("m_icon", m_icon);
    layout.member("m_name", m_name);
    layout.member("ranktitle", m_scope);
    layout.member("m_chipNum", m_chipNum);
    layout.member("rankchip", m_chipMark);
    layout.member("rankflower", m_flowerMark);
    layout.handler("onShareToVelk", [this] { onShareToVelk(SharePlace::Friends); });
    layout.handler("onShareWeiXinTimeLine", [this] { onShareToVelk(SharePlace::WeChatTimeline); });
    layout.handler("onShareWeiXinSession", [this] { onShareToVelk(SharePlace::WeChatChat); });
    layout.handler("onShareToMes", [this] { onShareToMes(); });
}

void RankDialog::setInfo(const stMySelfRankDataInfo* record, RankType type, RankTypeTag tag) {
    drawRank(record);
    // A negative tag turns into a huge index here and fails the range check.
    const auto scope = static_cast<std::size_t>(tag);
    if (scope < std::size(kScopes) && engine::Sprite::exists(kScopes[scope])) {
        m_scope->setPicture(kScopes[scope]);
    } else {
        engine::log::warning("nameFrame is NULL");
    }
    // The marks must be settled before `drawScore`, because `centreScore` looks at which one is
    // visible. The chips and weekly rankings leave both as they are.
    switch (type) {
        case RankType::Chips:
            if (record) m_rankName->setPicture("rankshareGeren.png");
            if (!record) engine::log::warning("no title picture for the chips ranking without a record");
            break;
        case RankType::Weekly: m_rankName->setPicture("rankshareMeiri.png"); break;
        case RankType::Charm:
            m_rankName->setPicture("rankshareMeili.png");
            m_flowerMark->setVisible(true);
            m_chipMark->setVisible(false);
            break;
        case RankType::Tournament:
            m_rankName->setPicture("b21.png");
            m_flowerMark->setVisible(false);
            m_chipMark->setVisible(false);
            break;
    }
    drawScore(record ? record->score : 0);
    const stVornMainUserData& own = *CVornGenerate::sharedVornGenerate()->GetVornMainUserData();
    Utilities::onCutShowText(own.nickname, m_name.get(), kNameWidth);
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(own.getHeadImageUrl(), m_icon.get(), kHeadMask);
}

void RankDialog::drawRank(const stMySelfRankDataInfo* record) {
    // Old digits go first, so a null record leaves the number empty.
    m_rankNum->removeAllChildren();
    if (!record) return;
    float x = 0;
    for (const char digit : std::to_string(record->rank)) {
        x += addDigit(*m_rankNum, fmt::format("chip_{}.png", digit), {x, m_rankNum->height() / 2});
    }
    // "第", the digits and "名" stand evenly spaced in the card's middle, however many digits the rank has.
    m_rankNum->setSize({x, m_rankNum->height()});
    // With words 30 wide, digits 60 and a card of 400, the total is 30 + 16 + 60 + 16 + 30 = 152
    // and `left` is 200 - 76 = 124. The middles then come to 139, 200 and 261.
    const float before = m_rankBefore->width();
    const float total = before + kRankGap + x + kRankGap + m_rankAfter->width();
    const float left = m_pictureArea->width() / 2 - total / 2;
    const auto placeAt = [](engine::Node& node, float middle) { node.setPosition({middle, node.position().y}); };
    placeAt(*m_rankBefore, left + before / 2);
    placeAt(*m_rankNum, left + before + kRankGap + x / 2);
    placeAt(*m_rankAfter, left + total - m_rankAfter->width() / 2);
}

void RankDialog::drawScore(std::int64_t score) {
    m_showNums->removeAllChildren();
    const std::string digits = std::to_string(score);
    m_chipNum->setText(digits);
    const float middle = m_showNums->height() / 2;
    float x = 0;
    const auto length = std::ssize(digits);
    for (std::ptrdiff_t i = 0; i < length; ++i) {
        // A comma goes before a digit when a multiple of three digits remains: 1234567 has length
        // 7, so `i` = 1 and 4 give 1,234,567. The check for the minus keeps -123 from becoming
        // -,123.
        if (i > 0 && (length - i) % 3 == 0 && digits[i - 1] != '-') {
            x += addDigit(*m_showNums, "chip_douhao.png", engine::Point{x, middle} + kCommaShift) + kCommaGap;
        }
        const std::string picture = digits[i] == '-' ? "numberBig_jiehao.png" : fmt::format("chip_{}.png", digits[i]);
        x += addDigit(*m_showNums, picture, {x, middle});
    }
    centreScore(x);
}

void RankDialog::centreScore(float width) {
    // A score longer than its room is drawn smaller, rather than past the card's edge.
    const float scale = width > m_scoreRoom ? m_scoreRoom / width : 1;
    // `width` is the unscaled width: 300 in a room of 240 gives a scale of 0.8 and takes up 240.
    m_showNums->setScale(scale);
    engine::Node* mark = m_chipMark->isVisible()     ? m_chipMark.get()
                         : m_flowerMark->isVisible() ? m_flowerMark.get()
                                                     : nullptr;
    const float half = mark && !mark->children().empty() ? mark->children().front()->width() / 2 : 0;
    // `start` runs from the mark's left edge to the score. With a card of 400, a mark 40 wide,
    // `m_markToScore` 30 and a score of 240, it is 50, so `left` is 200 - 145 = 55: the mark's
    // middle lies at 75, the score begins at 105 and ends at 345, again 55 from the edge. Without
    // a mark the score alone is centred.
    const float start = mark ? half + m_markToScore : 0;
    const float left = m_pictureArea->width() / 2 - (start + width * scale) / 2;
    for (engine::Node* each : {m_chipMark.get(), m_flowerMark.get()})
        each->setPosition({left + half, each->position().y});
    m_showNums->setPosition({left + start, m_showNums->position().y});
}

void RankDialog::show() {
    setVisible(true);
    setShare();
    if (!m_feedButton) return engine::log::warning("m_shareToMesButton NULL");
    // Checked only when the card is shown, so an open card keeps the button as it is. After a
    // share at second 1000, a card shown at 1299 has it disabled, while one shown at 1300 leaves
    // it enabled.
    if (engine::Clock::unixSeconds() - SHARETOMESTIE < kFeedCoolDownSeconds) {
        m_feedButton->setTitleColor(kGrey, engine::Button::State::Disabled);
        m_feedButton->setEnabled(false);
    }
}

void RankDialog::hide() {
    setVisible(false);
    disableTouches();
    removeFromParent();
}

void RankDialog::setShare() {
    m_buttons->setVisible(true);
    m_selfInfo->setVisible(false);
}

void RankDialog::setScreenshot() {
    m_buttons->setVisible(false);
    m_selfInfo->setVisible(true);
}

void RankDialog::screenshot() {
    // The buttons give way to `m_selfInfo` for the picture and return straight after the call.
    setScreenshot();
    Utilities::onScreenshot(true, m_pictureArea->size(), this);
    setShare();
}

void RankDialog::onShareToVelk(SharePlace place) {
    const auto& allowed = AppConfig::getInstance()->getSwitch(AppSwitch::ShareFriend);
    if (!allowed.value) return MyToast::sendeToast(allowed.msg);
    screenshot();
    // The share reads the picture's file, which is written over the next frames.
    Utilities::whenShareSaved(engine::whileAlive(this, [this, place](bool isWritten) {
        if (!isWritten) return;
        if (place == SharePlace::WeChatTimeline)
            return ShareManager::getIntance()->shareToWeChat2(SharePlaType::Timeline);
        if (place == SharePlace::WeChatChat) return ShareManager::getIntance()->shareToWeChat2(SharePlaType::Chat);
        if (m_shareToFriends) m_shareToFriends();
    }));
}

void RankDialog::onShareToMes() {
    const auto& allowed = AppConfig::getInstance()->getSwitch(AppSwitch::ShareMes);
    if (!allowed.value) return MyToast::sendeToast(allowed.msg);
    screenshot();
    Utilities::whenShareSaved(engine::whileAlive(this, [this](bool isWritten) {
        // The cool-down starts only if the file was written and the owner reports success. The
        // time is static because it has to outlast the card, which RankShare closes inside this
        // call.
        if (isWritten && m_shareToFeed && m_shareToFeed()) SHARETOMESTIE = engine::Clock::unixSeconds();
    }));
}
