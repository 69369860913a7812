/*
 * Ties the figure at the head of the table to whoever deals in the room, looking the dealer up
 * afresh at each use, with a character id of 0 meaning the plain figure. bind comes first: it
 * records the laid-out size that fitPicture scales into and makes the tap area that dress puts in
 * place. A tap runs through onTapped to enterHgInfo, which either opens the card or asks the
 * server for the role data it lacks. A tip takes two steps: onTip launches a stack of chips, and
 * giftChipEndFunc finishes the scene once the last chip has landed.
 */
#include "table/desk/Croupier.h"

#include <fmt/format.h>

#include "common/Routes.h"
#include "common/config/AppConfig.h"
#include "common/config/ServerUrls.h"
#include "common/sound/Sounds.h"
#include "common/text/Money.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "net/CDownLoadFile.h"
#include "net/ServerLinks.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"
#include "state/config/CDealerChatMessage.h"
#include "table/shared/DeskEffects.h"
#include "ui/dialogs/MyToast.h"

using namespace engine;

namespace {

/// Its character id is 0 in a room without a live dealer.
Proto::dealerInfo roomDealer() {
    return clientState().getHgByRoomID(clientState().roomInfo().roomID);
}

// May be null, so enterHgInfo and onChatLine both test the result before they read from it.
const stVornUserData* userOf(const Proto::dealerInfo& dealer) {
    return CVornGenerate::sharedVornGenerate()->GetVornUserData(dealer.account.view());
}

// Nothing here waits for the answer. Callers look the role up again the next time they need it.
void requestRole(const Proto::dealerInfo& dealer) {
    Proto::stFindOtherC request;
    request.charID = dealer.charID;
    request.account = dealer.account.view();
    SendLoginServerData(request);
}

}  // namespace

void Croupier::bind(LayoutBindings& layout) {
    layout.member("eye1", m_eyes[0]);
    layout.member("eye2", m_eyes[1]);
    // Taken before dress can change the picture, as this is the frame that fitPicture must stay
    // within.
    m_figureSize = m_layout.dealer->size();
    // Made without a size, so dress has to run before it covers the figure.
    m_figureArea = make<TapArea>(Size{}, [this] { onTapped(); });
    m_figureArea->setPlacedByCorner(true);
    m_layout.dealer->parent()->addChild(m_figureArea, m_layout.dealer->zOrder() + 1);
}

void Croupier::dress() {
    Sprite& figure = *m_layout.dealer;
    const Proto::dealerInfo dealer = roomDealer();
    const bool isWinter = AppConfig::getInstance()->isOn(AppSwitch::Snow);
    if (isWinter) figure.setPicture("dealerImage2.png");
    if (dealer.charID != 0) {
        if (!clientState().GetOtherRoleData(+dealer.charID)) requestRole(dealer);
        // Never from the disk: a dealer's new picture comes under the same name.
        CDownLoadFile::sharedDownLoadHandle()->PushDownLoadFile(
            fmt::format("{}/hg/hg{}.png", getResBaseUrl(), +dealer.charID), &figure, {}, true);
    }
    // The separate eyes belong to the plain figure alone. The winter picture or a live dealer's
    // picture takes its place, and the eyes would lie on top of it.
    for (const Ref<Node>& eye : m_eyes) eye->setVisible(!isWinter && dealer.charID == 0);
    m_figureArea->setPosition({figure.box().x + 20, figure.position().y - 50});
    m_figureArea->setSize({figure.width() - 40, figure.height() / 2});
}

// Keeps the proportions and never enlarges, because of the 1 in the list. In a frame of 200 by
// 300, a picture of 400 by 400 gets the smallest of 1, 0.5 and 0.75, and so becomes 200 by 200.
void Croupier::fitPicture() {
    const Size picture = m_layout.dealer->pictureSize();
    const float scale = std::min({1.f, m_figureSize.width / picture.width, m_figureSize.height / picture.height});
    m_layout.dealer->setSize({picture.width * scale, picture.height * scale});
}

void Croupier::onTapped() {
    if (roomDealer().charID == 0) return log::debug("未选中荷官");
    enterHgInfo();
}

void Croupier::enterHgInfo() {
    if (routes().table.isNoticeListOpen()) return;
    const Proto::dealerInfo dealer = roomDealer();
    if (!userOf(dealer)) return MyToast::sendeToast("获取荷官Vorn信息失败");
    if (clientState().GetOtherRoleData(+dealer.charID)) return routes().table.showDealerCard(dealer.charID);
    MyToast::sendeToast("获取荷官游戏信息失败");
    // The card does not open by itself when the data comes; it takes another tap.
    requestRole(dealer);
}

void Croupier::onChatLine(const ChatLine& line) {
    constexpr int kAboveControls = 10;
    if (!clientState().isHG(line->charID)) return;
    const stVornUserData* user = userOf(roomDealer());
    deskEffects::showSpeech(m_voice.say(line, user ? user->sex : 0),
                            m_layout.desk.toWorld(m_layout.dealer->position() + Point{30, -20}),
                            TalkFrame::Direction::Right, kAboveControls);
}

void Croupier::onTip(const Proto::stDealerTip& tip) {
    const DeskPlace* giver = m_layout.placeOf(tip.seatID);
    if (!giver || !m_layout.playerAt(*giver) || tip.amount <= 0) return;
    const stDealerChatInfo thanks =
        CDealerChatMessage::shareDealerChatMessageManager()->getRandDealerChatMessage(giver->seat->playerName());

    auto* stack = m_layout.desk.add<ChipsSprite>();
    stack->setPosition(giver->seat->position());
    stack->setChips(tip.amount);
    // The text is captured by value, since the local thanks is gone by the time the chips land.
    stack->setCallBack([this, text = thanks.message](ChipsSprite& landed) { giftChipEndFunc(landed, text); });
    stack->playAnimation(m_layout.dealer->position() - Point{0, 65}, 0.6f);
    Utilities::playSound(Files::fullPath(thanks.sound));
}

void Croupier::giftChipEndFunc(ChipsSprite& stack, std::string_view thanks) {
    // The stack node stayed at the giver's seat while its chips moved, so the chip's own offset is
    // added. The last chip lies highest: with five chips it ends 12 above the target. A stack that
    // calls back has at least one chip, so there is a last child.
    const Point top = stack.position() + stack.children().back()->position();
    deskEffects::showRisingAmount(m_layout.desk, top + Point{0, 25}, "+" + Utilities::GetMoneyString(stack.amount(), 3),
                                  0.6f);
    deskEffects::showSpeech(thanks, m_layout.desk.toWorld(m_layout.dealer->position() - Point{30, 35}),
                            TalkFrame::Direction::Left);
    // Comes last because the amount and the position are read from the stack above.
    // ChipsSprite::backCall holds a reference of its own until the callback has returned.
    stack.removeFromParent();
}
