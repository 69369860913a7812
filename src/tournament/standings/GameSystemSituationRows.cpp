/*
 * Fills the rows that the standings window lists. Constructing a row loads its layout, which runs
 * bind to fetch the widgets, and setProperty then writes the values into them. The rows keep no
 * copy of those values, and setProperty is meant to run once on a new row: some parts that it
 * hides or shows are not put back by a second call. Pictures of prize items come through the
 * shared downloader.
 */
#include "tournament/standings/GameSystemSituationRows.h"

#include <fmt/format.h>

#include "common/config/ServerUrls.h"
#include "net/CDownLoadFile.h"
#include "state/props/PropManager.h"
#include "ui/text/CEmojiManager.h"

using namespace engine;

namespace {

constexpr float kNameWidth = 125;
constexpr float kCutOffFontSize = 22;
constexpr float kBothCutOffFontSize = 16;
constexpr std::string_view kSecondPlace = "general4_num2.png";
constexpr std::string_view kThirdPlace = "general4_num3.png";

}  // namespace

GameSystemSituationItemRank::GameSystemSituationItemRank() {
    loadLayout("gamethirdpafe");
    setSize(kSize);
}

void GameSystemSituationItemRank::bind(LayoutBindings& layout) {
    layout.member("rankLabel", m_rankLabel);
    layout.member("nums", m_nums);
    layout.member("gameName", m_gameName);
    m_gold = layout.optionalMember<Sprite>("m_gold");
}

void GameSystemSituationItemRank::setProperty(int rank, std::uint32_t chips, std::string_view name) {
    if (m_gold) {
        m_rankLabel->setVisible(false);
        // Rank 1 needs no line here, as the sprite keeps the layout's own picture. Ranks 2 and 3
        // swap it, and rank 5 hides it and shows the number 5 instead.
        if (rank == 2) m_gold->setPicture(kSecondPlace);
        if (rank == 3) m_gold->setPicture(kThirdPlace);
        if (rank > 3 || rank < 1) {
            m_gold->setVisible(false);
            m_rankLabel->setVisible(true);
            m_rankLabel->setText(fmt::format("{}", rank));
        }
    }
    m_nums->setText(fmt::format("{}", chips));
    Utilities::onCutShowText(name, m_gameName.get(), kNameWidth);
}

GameSystemSituationItemReward::GameSystemSituationItemReward() {
    loadLayout("gamethirdpafe1");
    setSize(kSize);
}

void GameSystemSituationItemReward::bind(LayoutBindings& layout) {
    m_rankSprite = layout.optionalMember<Sprite>("rankSprite");
    layout.member("otherRank", m_otherRank);
    layout.member("cmNum", m_cmNum);
    layout.member("masterExp", m_masterExp);
    layout.member("icon", m_icon);
}

void GameSystemSituationItemReward::setProperty(int place, std::optional<std::uint32_t> itemId, std::uint32_t count,
                                                int masterScore) {
    if (m_rankSprite) {
        if (place == 2) m_rankSprite->setPicture(kSecondPlace);
        if (place == 3) m_rankSprite->setPicture(kThirdPlace);
        if (place < 0) m_rankSprite->setVisible(false);
    }
    // The plain count stands when there is no item or its configuration is not found. Otherwise
    // the last line of this method replaces it, so 3 becomes "X 3".
    m_cmNum->setText(fmt::format("{}", count));
    m_masterExp->setText(fmt::format("{}", masterScore));
    m_otherRank->setVisible(false);
    // Places 1 to 3 are told by the picture alone; from 4 on the number takes its place.
    if (place > 3) {
        m_otherRank->setText(fmt::format("{}", place));
        m_otherRank->setVisible(true);
        if (m_rankSprite) m_rankSprite->setVisible(false);
    }
    // Tests whether an id was given, not its value, so an id of 0 is looked up like the rest.
    const PropItemInfo* entry =
        itemId ? PropManager::getIntance()->getConfig(static_cast<std::uint16_t>(*itemId)) : nullptr;
    m_icon->setVisible(entry != nullptr);
    if (!entry) return;
    // The request is tied to the icon: when that node leaves the stage, CUIEvents::onNodeExit has
    // the downloader remove it.
    CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(getConfigUrl() + "/res/item/" + entry->picture, m_icon);
    m_cmNum->setText(fmt::format("X {}", count));
}

GameSystemSituationItemIncBlind::GameSystemSituationItemIncBlind(bool multiTable) {
    loadLayout(multiTable ? "gamethirdpafe3" : "gamethirdpafe2");
    setSize(kSize);
    // Hidden from the start, because setProperty returns early for a level at which nothing ends.
    m_bg->setVisible(false);
    m_rebuyTTF->setVisible(false);
    m_addInTTF->setVisible(false);
}

void GameSystemSituationItemIncBlind::bind(LayoutBindings& layout) {
    layout.member("rankNum", m_rankNum);
    layout.member("blind", m_blind);
    layout.member("time", m_time);
    layout.member("preblind", m_preblind);
    layout.member("bg", m_bg);
    layout.member("rebuyTTF", m_rebuyTTF);
    layout.member("addInTTF", m_addInTTF);
}

void GameSystemSituationItemIncBlind::setProperty(int level, int smallBlind, int intervalSeconds, int ante,
                                                  bool addOnEnds, bool rebuyEnds) {
    m_rankNum->setText(fmt::format("{}", level));
    // The big blind is twice the small one, as in 50/100. Widening first keeps the product from
    // overflowing an int: 1500000000 doubles to 3000000000.
    m_blind->setText(fmt::format("{}/{}", smallBlind, 2 * static_cast<std::int64_t>(smallBlind)));
    // Whole minutes, rounded down: 300 seconds give 5 and 90 give 1.
    m_time->setText(fmt::format("{}分钟", intervalSeconds / 60));
    m_preblind->setText(fmt::format("{}", ante));
    if (!addOnEnds && !rebuyEnds) return;
    m_bg->setVisible(true);
    // When both end at the same level, one label carries the joint text, in the smaller font
    // because it is longer.
    if (addOnEnds && rebuyEnds) {
        m_addInTTF->setFontSize(kBothCutOffFontSize);
        m_addInTTF->setText("重购、加买截止");
        m_addInTTF->setVisible(true);
        m_rebuyTTF->setVisible(false);
        return;
    }
    Label& shown = addOnEnds ? *m_addInTTF : *m_rebuyTTF;
    Label& hidden = addOnEnds ? *m_rebuyTTF : *m_addInTTF;
    shown.setFontSize(kCutOffFontSize);
    shown.setVisible(true);
    hidden.setVisible(false);
}

GameSystemSituationItem::GameSystemSituationItem() {
    loadLayout("gamethirdpafe");
}

void GameSystemSituationItem::entered() {
    Screen::entered();
    SetTouchActive(false, true);
}

GameSystemSituationItemSituation::GameSystemSituationItemSituation() {
    loadLayout("gamethirdpafe2");
    setSize(kSize);
}
