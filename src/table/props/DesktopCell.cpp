/*
 * Runs one prop button: it picks the picture, resumes a cool-down and turns a click into a
 * message. A click goes from the stored ids to a Target, from there to an occupied seat, and then
 * to the room server for a throw or to a question, whose confirmation goes to the login server,
 * for a card. Throws are noted in the static DESKTOPEFFECTMAP, which setEffectType() reads, so
 * that a new cell for the same player continues the wait. Clicks have no effect until
 * setClickEnable(true), and at a table they also need a live layer from setOtherLayer().
 */
#include "table/props/DesktopCell.h"

#include <algorithm>

#include "common/SceneManager.h"
#include "common/config/ServerUrls.h"
#include "common/device/System.h"
#include "engine/action/Actions.h"
#include "net/CDownLoadFile.h"
#include "net/ServerLinks.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Props.h"
#include "proto/TableExtras.h"
#include "state/DataManager.h"
#include "state/props/PropManager.h"
#include "table/props/PropCharm.h"
#include "ui/base/Dialog.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/TwoBtnDialog.h"

using namespace engine;

namespace {

constexpr int kTrialCardProp = 68;
// Promotion cards have the ids 40 to 49, both included. The first one also supplies the cell's
// picture, whichever card is given later.
constexpr int kFirstPromotionProp = 40;
constexpr int kLastPromotionProp = 49;

constexpr Color kGray{128, 128, 128};
constexpr Color kNormal{255, 255, 255};
constexpr float kCharmFontSize = 16;
constexpr float kCountFontSize = 25;
constexpr int kCountOrder = 555;

// Null leaves the picture that the layout set, as for a flower.
const char* iconOf(DESKTOPEFFECTTYPE kind) {
    switch (kind) {
        case DESKTOPEFFECTTYPE::Egg: return "EggIcon.png";
        case DESKTOPEFFECTTYPE::Rock: return "rockIcon.png";
        case DESKTOPEFFECTTYPE::Kiss: return "KissIcon.png";
        default: return nullptr;
    }
}

// Unlike iconOf(), this names a file for every kind, because the radial timer is built from one.
const char* coolIconOf(DESKTOPEFFECTTYPE kind) {
    switch (kind) {
        case DESKTOPEFFECTTYPE::Flower: return "glamourIcon.png";
        case DESKTOPEFFECTTYPE::Egg: return "EggIcon.png";
        case DESKTOPEFFECTTYPE::Kiss: return "KissIcon.png";
        default: return "rockIcon.png";
    }
}

bool atTable() {
    return currentScene() == SceneType::Table;
}

/// The target as the profile knows him: by his platform record, else by his role.
struct Target {
    // May be 0 when only a platform record was found; seatOf() then has to match by account.
    std::uint32_t charId = 0;
    std::string name;
    std::string account;
};

// Looks for the role by character id, then by platform id, and for the platform record by platform
// id, or by the role's account if there is no such id. One record is enough. Where both exist, the
// platform's nickname and id win over the role's name and account, while the character id comes
// from the role.
std::optional<Target> targetOf(std::uint32_t charId, const std::string& platformId) {
    const Proto::stRoleMainData* role = charId != 0 ? clientState().GetOtherRoleData(charId) : nullptr;
    if (!role && !platformId.empty()) role = clientState().GetOtherRoleData(platformId);
    CVornGenerate* platform = CVornGenerate::sharedVornGenerate();
    const stVornUserData* user = !platformId.empty() ? platform->GetVornUserData(platformId)
                                 : role              ? platform->GetVornUserData(role->account.view())
                                                     : nullptr;
    if (!role && !user) return std::nullopt;
    Target target{.charId = role ? +role->charID : charId};
    target.name = user ? user->nickname : role->roleName.str();
    target.account = user ? user->id : role->account.str();
    return target;
}

const PlayerData* seatOf(const Target& target) {
    for (const PlayerData& player : clientState().getPlayerList()) {
        // Only seats 1 to 9 count, so a listed player without one of them is treated as having
        // left.
        if (player.seatID < 1 || player.seatID > 9) continue;
        // An empty account is not compared, since it would match any player whose platform id is
        // empty too.
        if (player.charID == target.charId || (!target.account.empty() && player.platformID == target.account)) {
            return &player;
        }
    }
    return nullptr;
}

}  // namespace

DesktopCell::DesktopCell() {
    loadLayout("desktop_effect_cell");
}

void DesktopCell::bind(LayoutBindings& layout) {
    layout.member("back", m_back);
    layout.member("m_bgSprite", m_bgSprite);
    layout.handler("onClick", [this] { onClick(); });
}

void DesktopCell::setEffectType(DESKTOPEFFECTTYPE kind, std::uint32_t charId) {
    m_nEffectType = kind;
    m_charId = charId;
    if (const char* icon = iconOf(kind)) m_back->setPicture(icon);
    // The offset is relative to the current position, so each call for a rock moves the picture
    // again.
    if (kind == DESKTOPEFFECTTYPE::Rock) m_back->setPosition(m_back->position() + Point{-2, 10});
    if (!isThrown(kind)) {
        const int propId = kind == DESKTOPEFFECTTYPE::TrialCard ? kTrialCardProp : kFirstPromotionProp;
        // Until the catalogue has the card, the icon keeps the layout's picture.
        if (const PropItemInfo* entry = PropManager::getIntance()->getConfig(propId)) {
            CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(getConfigUrl() + "/res/item/" + entry->picture,
                                                                    m_back);
        }
    }
    // At a table a thrown prop shows its charm value and a card shows no label; away from a table
    // every kind is grey.
    if (isThrown(kind) && atTable()) {
        if (!m_charmLabel) {
            m_charmLabel = add<Label>();
            m_charmLabel->setFontSize(kCharmFontSize);
            m_charmLabel->setAnchor({0.5f, 0});
            m_charmLabel->setPosition({width() / 2, 2});
        }
        m_charmLabel->setText(propCharm::text(kind, 4) + "魅力");
    } else if (!atTable()) {
        setGray();
    }
    if (charId == 0 || !isThrown(kind)) return;
    const std::int64_t now = System::getCurrTime();
    // Expired records have to go before the loop below: a record exactly five seconds old would
    // give coolDown(0), which means a full new wait. For a throw at second 100, a cell set up at
    // 103 keeps the record and waits 2 more seconds, and one set up at 105 drops it.
    std::erase_if(DESKTOPEFFECTMAP, [&](const DesktopEffectCoolDown& record) {
        return record.charId == static_cast<std::int32_t>(charId) && record.kind == kind &&
               now - record.startTime >= kCoolSeconds;
    });
    for (const DesktopEffectCoolDown& record : DESKTOPEFFECTMAP) {
        if (record.charId == static_cast<std::int32_t>(charId) && record.kind == kind) {
            coolDown(static_cast<int>(kCoolSeconds - (now - record.startTime)));
        }
    }
}

void DesktopCell::setGray() {
    m_back->setColor(kGray);
}

void DesktopCell::setNormal() {
    m_back->setColor(kNormal);
}

// Each check relies on those before it, and the target is looked up anew on each click, because he
// may have stood up since the profile opened.
void DesktopCell::onClick() {
    if (!m_bClickEnable) return;
    if (!atTable()) return MyToast::sendeToast("只能在牌局中使用！");
    if (isCoolingDown()) return;
    if (!clientState().getSelfPlayer()) return MyToast::sendeToast("观看状态下无法使用！");
    if (!m_pOtherLayer) return;

    const std::optional<Target> target = targetOf(m_charId, m_platformId);
    // Without either record of the player there is nobody to send to.
    if (!target) return closeProfile();
    const PlayerData* seat = seatOf(*target);
    if (!seat) return MyToast::sendeToast(target->name + "已离开座位！");

    switch (m_nEffectType) {
        case DESKTOPEFFECTTYPE::TrialCard:
            // False means that the player has no such card, and the profile stays open behind the
            // message.
            if (!giveTrialCard(target->name, target->account)) return;
            break;
        case DESKTOPEFFECTTYPE::PromotionCard: givePromotionCard(target->charId); break;
        default: {
            Proto::stDesktopEffect prop;
            prop.seatID = static_cast<std::uint8_t>(clientState().getSelfSeat());
            prop.targetSeatID = static_cast<std::uint32_t>(seat->seatID);
            // For a throw, the prop id and the effect are both the numeric value of the kind;
            // playInteract() in DesktopEffect.cpp casts `effect` back.
            prop.propID = prop.effect = static_cast<std::int16_t>(m_nEffectType);
            SendRoomServerData(prop);
        }
    }
    closeProfile();
    if (!isThrown(m_nEffectType)) return;
    // The record outlives this cell. A profile opened again two seconds later finds it and resumes
    // with three seconds left.
    DESKTOPEFFECTMAP.push_back({static_cast<std::int32_t>(target->charId), System::getCurrTime(), m_nEffectType});
    coolDown(kCoolSeconds);
}

void DesktopCell::closeProfile() {
    // The cast gives null when the profile is already gone or is no Dialog, and then nothing is
    // closed.
    if (auto* profile = dynamic_cast<Dialog*>(m_pOtherLayer.get())) profile->hide();
}

// True does not mean that a card was given: it is returned while the question is still unanswered,
// and also when the catalogue has no entry for the card.
bool DesktopCell::giveTrialCard(std::string_view name, std::string_view account) {
    const PropItemInfo* entry = PropManager::getIntance()->getConfig(kTrialCardProp);
    if (!entry) return true;
    if (!PropManager::getIntance()->isEnough(kTrialCardProp, 1)) {
        MyToast::sendeToast(entry->explanation.empty() ? "不存在体验卡道具，不能赠送！" : entry->explanation);
        return false;
    }
    // The profile closes at once; the question keeps its own copy of the gift.
    Proto::stGiveTrialCardC gift;
    gift.name = name;
    gift.account = account;
    const auto dialog = TwoBtnDialog::create(nullptr, {}, [gift](auto) { SendLoginServerData(gift); });
    dialog->setDesc("是否赠送给该玩家大师场体验卡?");
    dialog->setLeftBtnTitle("取消");
    dialog->setRightBtnTitle("确定");
    return true;
}

// Offers the first promotion card in the bag that has a catalogue entry and a count of at least 1.
// If the bag holds card 41 with count 0 and card 43 with count 2, 43 is offered; with 41 alone,
// its explanation is shown instead.
void DesktopCell::givePromotionCard(std::uint32_t charId) {
    const PropManager* props = PropManager::getIntance();
    const PropItemInfo* lastSeen = nullptr;
    for (const tBagItem& item : props->bag()) {
        if (item.propID < kFirstPromotionProp || item.propID > kLastPromotionProp) continue;
        const PropItemInfo* entry = props->getConfig(item.propID);
        if (!entry) continue;
        lastSeen = entry;
        if (item.count < 1) continue;
        Proto::stGivePromotionCardC gift;
        gift.propID = item.propID;
        gift.charID = charId;
        const auto dialog = TwoBtnDialog::create(nullptr, {}, [gift](auto) {
            // The cast to void gives both branches the same type. A character id of 0, possible
            // when only the platform knows the player, is reported here and not sent.
            gift.charID != 0 ? void(SendLoginServerData(gift)) : MyToast::sendeToast("推广卡赠送失败！");
        });
        dialog->setDesc("是否赠送给该玩家推广卡?");
        dialog->setLeftBtnTitle("取消");
        dialog->setRightBtnTitle("确定");
        return;
    }
    if (!lastSeen) return MyToast::sendeToast("不存在推广卡道具，不能赠送！");
    if (!lastSeen->explanation.empty()) MyToast::sendeToast(lastSeen->explanation);
}

// Zero or less stands for the full five seconds. More than five, as when the wall clock was set
// back after a throw, starts nothing.
void DesktopCell::coolDown(int seconds) {
    if (seconds > kCoolSeconds) return;
    if (seconds <= 0) seconds = kCoolSeconds;
    if (!m_pCoolLabel) {
        m_pCoolLabel = make<Label>();
        m_pCoolLabel->setFontSize(kCountFontSize);
        m_pCoolLabel->setBold(true);
        m_pCoolLabel->setPosition({38, 38});
        children().front()->addChild(m_pCoolLabel, kCountOrder);
    }
    m_pCoolLabel->setVisible(true);
    setGray();
    // A repeated call replaces the running ring, so there is one at a time. Its presence is also
    // what isCoolingDown() reports.
    if (m_pCoolTimer) m_pCoolTimer->removeFromParent();
    m_pCoolTimer = make<Progress>(coolIconOf(m_nEffectType), Progress::Shape::Radial);
    m_pCoolTimer->setPosition(m_back->position());
    m_pCoolTimer->setAnchor(m_back->anchor());
    // The ring starts at the share already waited and reaches 100 in the time left: five seconds
    // start at 0 percent, three at about 40.
    m_pCoolTimer->setPercent(100 - static_cast<float>(seconds) / kCoolSeconds * 100);
    m_back->parent()->addChild(m_pCoolTimer, m_back->zOrder() + 1);
    m_pCoolTimer->run(
        act::sequence(act::progressTo(static_cast<float>(seconds), 100), act::call([this] { coolDownFinish(); })));
    timers().everyFrame("coolCount", [this](float) {
        // The count is derived from the ring, so the two cannot drift apart. Truncation makes it
        // change on whole seconds: at 50 percent, 2.5 becomes 2 and the label shows 3.
        m_pCoolLabel->setText(
            std::to_string(kCoolSeconds - static_cast<int>(m_pCoolTimer->percent() / 100 * kCoolSeconds)));
    });
}

void DesktopCell::coolDownFinish() {
    // The counter reads m_pCoolTimer every frame, so it must stop before the pointer is cleared.
    // Clearing it is what lets clicks through again.
    timers().cancel("coolCount");
    if (m_pCoolTimer) m_pCoolTimer->removeFromParent();
    m_pCoolTimer = nullptr;
    setNormal();
    if (m_pCoolLabel) m_pCoolLabel->setVisible(false);
}
