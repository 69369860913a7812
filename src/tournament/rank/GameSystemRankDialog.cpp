/*
 * Shows what a finished tournament brought the player and carries out his next step. The kind of
 * match, read once in the constructor, picks the layout, the details that setProperty fills in and
 * the message that going back sends. Since the layouts differ, members may be null and are tested
 * before use. Playing again takes two steps: onReMatch sends a leave, and the LeftRoom event makes
 * signUpAgain enroll him in the same sit-and-go.
 */
#include "tournament/rank/GameSystemRankDialog.h"

#include <fmt/format.h>

#include "common/Routes.h"
#include "common/SceneManager.h"
#include "common/config/AppConfig.h"
#include "common/text/Money.h"
#include "engine/core/Log.h"
#include "net/CDownLoadFile.h"
#include "net/ServerLinks.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Seats.h"
#include "proto/Tournament.h"
#include "state/DataManager.h"
#include "ui/base/Screenshots.h"
#include "ui/dialogs/MyToast.h"
#include "ui/text/CEmojiManager.h"

using namespace engine;

namespace {

constexpr std::string_view kHeadMask = "Images/commons/mySelfheadmagesmall.png";
constexpr float kNameWidth = 150;
constexpr float kTextMargin = 5;
constexpr int kChipDigits = 4;
constexpr Size kMttShareSize{805, 536};
constexpr Size kSngShareSize{805, 449};

/// The badges of the first nine places.
constexpr std::string_view kPlaceBadges[] = {"bgbtn8.png",  "bgbtn10.png", "bgbtn12.png", "bgbtn20.png", "bgbtn19.png",
                                             "bgbtn18.png", "bgbtn17.png", "bgbtn16.png", "bgbtn14.png"};

void show(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

// Reads the line once from left to right, taking each pair as a whole. With place 3, "No. %s,
// 50%%" becomes "No. 3, 50%" and "%%s" becomes "%s". A lone % at the end, or one before another
// character, is copied as it stands.
std::string GameSystemRankDialog::fillPrizeLine(std::string_view line, int place) {
    std::string filled;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '%' && at + 1 < line.size() && line[at + 1] == 's') {
            filled += std::to_string(place);
            ++at;
        } else if (line[at] == '%' && at + 1 < line.size() && line[at + 1] == '%') {
            filled += '%';
            ++at;
        } else {
            filled += line[at];
        }
    }
    return filled;
}

GameSystemRankDialog::GameSystemRankDialog() : m_kind(clientState().getMatchType()) {
    // m_kind must be set by now, as it decides the layout; any kind but Mtt gets the second one.
    loadLayout(m_kind == Game_Match_Type::Mtt ? "MTTbaoming" : "gamesecondpage");
    if (m_masterExp && m_cmaLabel) {
        m_masterExp->setText("0");
        m_cmaLabel->setText("0");
    }
    setKeysEnabled(true);
}

void GameSystemRankDialog::bind(LayoutBindings& layout) {
    bindFrame(layout, "rankBack");
    m_stayBtn = layout.optionalMember<Node>("stayBtn");
    m_reMatchBtn1 = layout.optionalMember<Node>("reMatchBtn1");
    m_reMatchBtn = layout.optionalMember<Node>("reMatchBtn");
    m_shareBtn = layout.optionalMember<Node>("shareBtn");
    m_goBackBtn = layout.optionalMember<Node>("goBackBtn");
    m_sharePanel = layout.optionalMember<Node>("sharePanel");
    m_masterExp = layout.optionalMember<Label>("masterExp");
    m_cmaLabel = layout.optionalMember<Label>("cmaLabel");
    m_rankSprite = layout.optionalMember<Sprite>("rankSprite");
    m_name = layout.optionalMember<Label>("m_name");
    m_chipNum = layout.optionalMember<Label>("m_chipNum");
    m_icon = layout.optionalMember<Sprite>("m_icon");
    m_textContainer = layout.optionalMember<Node>("textContainer");
    m_desLabel = layout.optionalMember<Label>("desLabel");
    // Each layout has the buttons of its kind of match.
    const std::pair<std::string_view, void (GameSystemRankDialog::*)()> handlers[] = {
        {"onStay", &GameSystemRankDialog::onStay},        {"onShare", &GameSystemRankDialog::onSahre},
        {"onGoBack", &GameSystemRankDialog::onGoBack},    {"onReMatch", &GameSystemRankDialog::onReMatch},
        {"onReMatch1", &GameSystemRankDialog::onReMatch},
    };
    for (const auto& [name, handler] : handlers) {
        if (layout.hasHandler(name)) layout.handler(name, [this, handler] { (this->*handler)(); });
    }
}

void GameSystemRankDialog::entered() {
    Popup::entered();
    const stVornMainUserData& own = *CVornGenerate::sharedVornGenerate()->GetVornMainUserData();
    if (m_icon) CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(own.getHeadImageUrl(), m_icon, kHeadMask);
    if (m_chipNum) m_chipNum->setText(Utilities::GetMoneyString(clientState().role().chips, kChipDigits));
    if (m_name) Utilities::onCutShowText(own.nickname, m_name.get(), kNameWidth);
}

// Also run again by onSahre to bring the buttons back, so it must give the same result when
// repeated with the same place.
void GameSystemRankDialog::setProperty(int place) {
    m_place = place;
    if (isSng()) showSngPlace(place);
    if (m_kind == Game_Match_Type::Mtt) showMttPlace(place);
    // No channel of the game has type 0, so the share button stays hidden.
    show(m_shareBtn,
         AppConfig::getInstance()->isOn(AppSwitch::Share) && ChannelManager::getIntance()->getType() == ChannelType{});
}

void GameSystemRankDialog::showSngPlace(int place) {
    show(m_reMatchBtn1, true);
    show(m_shareBtn, false);
    show(m_goBackBtn, true);
    const bool medal = place >= 1 && place <= 3;
    // Places 1 to 3 get m_reMatchBtn1 and the others m_reMatchBtn, so place 4 hides the one shown
    // above.
    show(m_reMatchBtn, !medal);
    if (!medal) show(m_reMatchBtn1, false);

    const Game_Sng_Data& sng = clientState().getSngData(clientState().getSngInfo().sngID);
    std::uint32_t chips = 0;
    // The prize is that of the row in the place's position, whatever place the row names.
    if (place >= 1 && static_cast<std::size_t>(place) <= sng.vecRewards.size()) {
        const Game_Data_Reward& reward = sng.vecRewards[static_cast<std::size_t>(place - 1)];
        for (const auto& item : reward.vecItems) {
            // If a row lists chips more than once, the last count stands; a row without chips
            // leaves 0.
            if (item.nId == kChipsPropId) chips = item.nCount;
        }
        // A score of 0 leaves the label as it was, which is the constructor's "0" on the first
        // call.
        if (reward.nMasterExp != 0 && m_masterExp) m_masterExp->setText(fmt::format("{}", reward.nMasterExp));
    }
    if (m_cmaLabel) m_cmaLabel->setText(fmt::format("{}", chips));
    // Place 9 takes the last badge; from place 10, or when the picture does not exist, the sprite
    // keeps what it shows.
    if (m_rankSprite && place >= 1 && place <= static_cast<int>(std::size(kPlaceBadges))) {
        const std::string_view badge = kPlaceBadges[place - 1];
        if (Sprite::exists(badge)) m_rankSprite->setPicture(badge);
    }
}

void GameSystemRankDialog::showMttPlace(int place) {
    const Game_Mtt_Data* mtt = clientState().getMttData(static_cast<int>(clientState().currentMatchId));
    if (!mtt || !m_desLabel) return;
    const std::vector<RichTextFormat>* chosen = nullptr;
    for (const Game_Data_Reward& reward : mtt->vecRewards) {
        // A row with a rank below 1 is the fallback. With ranks 0, 1 and 2, place 2 takes its own
        // row and place 7 that of rank 0. The search goes on after a fallback, since the exact row
        // may follow.
        if (reward.nRank < 1) chosen = &reward.vecReslut;
        if (reward.nRank == place) {
            chosen = &reward.vecReslut;
            break;
        }
    }
    if (!chosen || chosen->empty()) return;
    std::string text;
    for (const RichTextFormat& line : *chosen) {
        // Tested on the text so far, so empty lines at the start add no line break.
        if (!text.empty()) text += '\n';
        text += fillPrizeLine(line.text, place);
        // One label holds all the lines, so the colour and size of the last line hold for the
        // whole text.
        m_desLabel->setColor(line.color);
        m_desLabel->setFontSize(line.size);
    }
    m_desLabel->setText(text);
    m_desLabel->setAlign(Align::Left);
    m_desLabel->setVerticalAlign(VerticalAlign::Top);
    // In a container 400 wide with the label at x = 20, lines wrap at 375.
    if (m_textContainer) m_desLabel->setWrapWidth(m_textContainer->width() - m_desLabel->position().x - kTextMargin);
    m_desLabel->setVisible(true);
}

void GameSystemRankDialog::onGoBack() {
    // The server is told before the state is reset and the table left. A sit-and-go has its own
    // quit message.
    if (isSng()) {
        SendRoomServerData(Proto::stQuitSngC());
    } else {
        SendRoomServerData(Proto::stUserLeave());
    }
    clientState().reset(false);
    clientState().setSelfSeat(0);
    // Leaving a tournament table, the loading scene goes on to the tournament hall.
    SceneManager::sharedSceneManager()->changeScene(SceneType::Loading);
    routes().table.markLoadingReady();
    routes().table.leave(0);
}

void GameSystemRankDialog::onReMatch() {
    // A second press would send another leave and, without a room connection, another enrollment.
    if (m_reMatchPending) return;
    clientState().reset(false);
    clientState().setSelfSeat(0);
    SendRoomServerData(Proto::stUserLeave());
    m_reMatchPending = true;
    // Without a room connection no LeftRoom can be counted on, so the enrollment goes out at once.
    if (!isRoomServerConnected()) signUpAgain();
}

void GameSystemRankDialog::signUpAgain() const {
    Proto::stEnrollSngC request;
    // Read after onReMatch has called reset(false), so it depends on that reset keeping the
    // sit-and-go info.
    request.sngID = clientState().getSngInfo().sngID;
    if (isRoomServerConnected()) {
        SendRoomServerData(request);
    } else {
        SendLoginServerData(request);
    }
}

void GameSystemRankDialog::onSahre() {
    const auto& allowed = AppConfig::getInstance()->getSwitch(AppSwitch::ShareMes);
    if (!allowed.value) return MyToast::sendeToast(allowed.msg);
    if (!isSng()) {
        Utilities::onScreenshot(true, kMttShareSize, routes().table.layer());
        return;
    }
    show(m_sharePanel, true);
    for (Node* button : {m_stayBtn.get(), m_reMatchBtn1.get(), m_shareBtn.get(), m_goBackBtn.get()})
        show(button, false);
    Utilities::onScreenshot(true, kSngShareSize, this);
    // Brings back the buttons that suit the place. It does not touch m_stayBtn, which therefore
    // has its own line below.
    setProperty(m_place);
    show(m_stayBtn, true);
    show(m_sharePanel, false);
}

void GameSystemRankDialog::onClickblack() {
    // The back key comes here too: a sit-and-go's dialog just closes, while any other kind leaves
    // the table.
    if (isSng()) return onStay();
    onGoBack();
}

void GameSystemRankDialog::onEventDone(Event id, const EventData&) {
    if (id == Event::LeftRoom && m_reMatchPending) signUpAgain();
}
