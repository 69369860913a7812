/*
 * Draws one seat of the table from the shared client state. It keeps the seat number rather than a
 * player and looks the player up at each use, so that it has to allow for an empty seat. setSeat
 * ties it to a seat, clears what belonged to the previous player, sends the requests about the new
 * one and draws; later changes arrive through onEventDone, which hands them to the hand, profile
 * and talk handlers. Head, bubble, turn ring and showdown are separate parts that this class tells
 * what to show.
 */
#include "table/seat/PlayerStatusNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "common/Routes.h"
#include "common/text/Encoding.h"
#include "common/text/Money.h"
#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/nodes/Sprite.h"
#include "net/ServerLinks.h"
#include "platform/channel/ChannelManager.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Role.h"
#include "state/DataManager.h"
#include "state/features/WebRecords.h"
#include "table/seat/SeatTaps.h"
#include "table/shared/DeskEffects.h"
#include "table/shared/KnownHeads.h"
#include "table/tutorial/CGuideManager.h"
#include "ui/text/CEmojiManager.h"

using namespace engine;

namespace {

constexpr int kSitAnimationTag = 19008;
constexpr int kEmoticonZOrder = 1000;
constexpr float kNameWidth = 70;
constexpr Color kGrey{200, 200, 200};
constexpr int kGreyOpacity = 150;
constexpr int kMasterNameOpacity = 100;

/// As long as a web request may take.
constexpr double kHeadAnswerWaitSeconds = 10;

/// The emoticon (from 0) that a chat line names, or -1. As in the chat records, a line of six or seven bytes that
/// begins with "face_" and names one of the pictures is that picture; a second frame ("face_3b") plays its emoticon.
int emoticonOfLine(std::string_view text) {
    constexpr std::string_view kPrefix = "face_";
    if ((text.size() != 6 && text.size() != 7) || !text.starts_with(kPrefix)) return -1;
    if (!Sprite::exists(fmt::format("{}.png", text))) return -1;
    // "face_3" and "face_3b" both give 2, since the number is read up to the letter. A name
    // without a number falls back to 0 and so gives -1, which ShowChat treats as plain text.
    return leadingNumber<int>(text.substr(kPrefix.size())).value_or(0) - 1;
}

}  // namespace

PlayerStatusNode::PlayerStatusNode() {
    loadLayout("player_status");
    m_tinted->setCascadeColor(true);
    m_nameImagePos = m_nameImage->position();
    m_chipImagePos = m_chipImage->position();
    refrenshShowInfo();
}

void PlayerStatusNode::bind(LayoutBindings& layout) {
    layout.member("occupant", m_occupant);
    layout.member("tinted", m_tinted);
    layout.member("m_nameImage", m_nameImage);
    layout.member("m_chipImage", m_chipImage);
    layout.member("m_roleNameLabel", m_roleNameLabel);
    layout.member("m_chipsLabel", m_chipsLabel);
    layout.member("tasteLabel", m_pTasteLabel);
    layout.member("touGuanNode", m_touGuanNode);
    layout.member("matchIcon", m_matchIcon);
    layout.member("onSit", m_sitButton);
    layout.member("onInvite", m_inviteButton);
    layout.handler("onSit", [this] { onSit(); });
    layout.handler("onInvite", [] { seatTaps::onInvite(); });
    layout.handler("onClickHead", [this] { seatTaps::onClickHead(m_seat); });
    m_head.bind(layout);
    m_bubble.bind(layout);
    m_ring.bind(layout, [this] { onTurnRanOut(); });
    m_showdown.bind(layout);
}

// Null while nobody sits here. Helpers that dereference it, such as refreshPlates and meetPlayer,
// rely on their callers having tested it.
PlayerData* PlayerStatusNode::player() const {
    return clientState().getPlayer(m_seat);
}

bool PlayerStatusNode::isOwn() const {
    // A client who is only watching has self seat 0. Without the first test a node that has no
    // seat yet would count as his own.
    return m_seat != 0 && m_seat == clientState().getSelfSeat();
}

// May be null even for a seated player, so callers fall back on the table's own data, as
// playerName does.
const stVornUserBaseData* PlayerStatusNode::user() const {
    CVornGenerate* platform = CVornGenerate::sharedVornGenerate();
    if (isOwn()) return platform->GetVornMainUserData();
    return player() ? platform->GetVornUserData(player()->platformID) : nullptr;
}

std::string PlayerStatusNode::playerName() const {
    if (user() && !user()->nickname.empty()) return user()->nickname;
    return player() ? player()->nickName : "";
}

Chips PlayerStatusNode::shownChips() const {
    // A count told by SeatChipsInfo goes before the computed one until HandStartComplete clears
    // it; 0 means that none was told.
    if (m_nShownChips != 0) return m_nShownChips;
    const PlayerData* seated = player();
    if (!seated || seated->chips <= seated->chipInGame) return 0;
    // With 1000 chips and 300 of them in the game, 700 are shown. A negative stake counts as 0,
    // and a stake that reaches the whole stack has already returned 0 above.
    return seated->chips - std::max<Chips>(0, seated->chipInGame);
}

void PlayerStatusNode::setDisplayPosition(int position, int positions, std::function<int(int)> seatAt) {
    m_position = position;
    m_seatAt = std::move(seatAt);
    // Towards the middle of the table; the bottom seat has its cards on the right.
    const int lastOnTheLeft = positions == 5 ? 3 : 5;
    // At a table of five, places 2 and 3 have the bubble on the right and 1, 4 and 5 on the left.
    // With any other number of places it is on the right for 2 to 5.
    m_bubble.setOnLeft(position == 1 || position > lastOnTheLeft);
    m_head.keepBadgeFromBubble(m_bubble.isOnLeft());
}

void PlayerStatusNode::exited() {
    View::exited();
    // The seats leave with their table, and the next table asks afresh.
    knownHeads::forget();
}

void PlayerStatusNode::setSeat(int seat, bool animate) {
    const bool isOtherSeat = std::exchange(m_seat, seat) != seat;
    const Proto::CharID charId = player() ? player()->charID : 0;
    // The exchange has to stand first: after a true isOtherSeat the || would skip it and m_charId
    // would keep the old player. A repeated call for the same player in the same seat passes this
    // block by, so his bubble, picture and told chips stay.
    if (std::exchange(m_charId, charId) != charId || isOtherSeat) {
        m_nShownChips = 0;
        m_touGuanNode->setVisible(false);
        m_bubble.hide();
        m_head.forgetPlayer();
        m_headAskedFor.clear();
    }
    if (player()) meetPlayer();
    updatePlayerInfo();
    refrenshShowInfo();
    // Comes last because updatePlayerInfo sets the scale to 1, which would undo the starting scale
    // of the animation. A new player in the same seat number is drawn without it.
    if (player() && isOtherSeat && animate) playSitAnimation();
}

// Sends requests without waiting for them; onProfileEvent takes up what comes back. Needs a seated
// player.
void PlayerStatusNode::meetPlayer() {
    if (isOwn()) {
        SendLoginServerData(Proto::stVipHeadC());
    } else {
        CVornGenerate::sharedVornGenerate()->onRequestUserData(player()->platformID);
        clientState().OnRequestOtherRoleData(m_charId);
    }
    requestHeadPicture();
    Proto::stLastMasterLevelC masterLevel;
    masterLevel.charID = m_charId;
    SendLoginServerData(masterLevel);
}

void PlayerStatusNode::requestHeadPicture() {
    const std::string account = isOwn() ? clientState().getVornID() : player()->platformID;
    if (account.empty()) return;
    if (m_head.hasPicture()) return;
    // A head that another seat or an earlier answer has already noted is used at once, without a
    // request.
    if (const std::string* named = knownHeads::of(account)) return m_head.nodeChangeHead(*named);
    const double now = engine::Clock::steadySeconds();
    // A platform record says nothing of the head, which the game's web service keeps.
    const bool isAwaited = account == m_headAskedFor && now - m_headAskedAt < kHeadAnswerWaitSeconds;
    // Each UserDataArrived brings every occupied seat here again. An account asked for at second
    // 100 is not asked for again before second 110, while another account is asked for at once.
    if (isAwaited) return;
    m_headAskedFor = account;
    m_headAskedAt = now;
    ChannelManager::getIntance()->getDeskHeadPhp(account);
}

void PlayerStatusNode::playSitAnimation() {
    // The tag lets a running sit animation be stopped alone, here and when the seat empties,
    // without touching other actions of the node.
    stopAction(kSitAnimationTag);
    // The own seat starts too large and settles while its occupant fades in; another player's
    // grows from a tenth of its size.
    setScale(isOwn() ? 1.5f : 0.1f);
    run(isOwn() ? deskEffects::settle() : act::scaleTo(0.1f, 1), kSitAnimationTag);
    if (!isOwn()) return;
    m_occupant->setOpacity(0);
    m_occupant->run(act::fadeIn(0.2f));
}

// Chooses what the seat offers. An empty one shows the match icon in a tournament; elsewhere it
// shows the sit button to a client without a seat and the invite button to one who has a seat. An
// occupied one just has its plates redrawn.
void PlayerStatusNode::refrenshShowInfo() {
    const bool isEmpty = !player();
    const bool isTournament = Proto::isTournament(clientState().roomInfo().roomType);
    const bool sitsElsewhere = clientState().getSelfSeat() != 0;
    m_occupant->setVisible(!isEmpty);
    m_matchIcon->setVisible(isEmpty && isTournament);
    m_sitButton->setVisible(isEmpty && !isTournament && !sitsElsewhere);
    m_inviteButton->setVisible(isEmpty && !isTournament && sitsElsewhere);
    if (!isEmpty) return refreshPlates();

    // The player may have left in the middle of the sit animation. Its scale must not stay on the
    // node, which now shows a button or the match icon.
    stopAction(kSitAnimationTag);
    setScale(1);
    m_showdown.clear();
    m_bubble.hide();
    m_ring.stop();
}

void PlayerStatusNode::updatePlayerInfo() {
    // Stands before the test for a player, so that the label is also brought up to date on an
    // empty seat.
    updateTaste();
    if (!player()) return;
    setScale(1);
    m_showdown.clear();
    refreshStatus();
    refreshPlates();
}

void PlayerStatusNode::refreshPlates() {
    m_head.show(*player(), isOwn(), user());

    const std::string ownName = isOwn() ? Utilities::eitherToUTF8(clientState().role().roleName.view()) : "";
    // The own seat prefers the role's name and falls back on the platform's nickname, then on the
    // one the table knows. Either is cut to kNameWidth.
    Utilities::onCutShowText(ownName.empty() ? playerName() : ownName, m_roleNameLabel, kNameWidth);
    refreshNameOpacity();
    m_chipsLabel->setText(Utilities::GetMoneyString(shownChips(), 4));

    // The layout places the plates for the own head, which is the larger, and without a VIP frame.
    const float chipsRaise = m_head.hasVipFrame() ? (isOwn() ? -10 : -2) : (isOwn() ? 0 : 10);
    // Both plates are moved from the places stored by the constructor, not from where they are
    // now, so repeated calls do not add up. For another player without a VIP frame the chips go 10
    // up and the name 10 down.
    m_chipImage->setY(m_chipImagePos.y + chipsRaise);
    m_nameImage->setY(m_nameImagePos.y - (isOwn() ? 0 : 10));
}

void PlayerStatusNode::refreshStatus() {
    const GameData& game = *clientState().getGameData();
    // Draws the bubble from the state instead of an event, so nothing is animated. Outside a
    // running hand the status counts as Waiting, which keeps a fold left from the last hand from
    // showing.
    switch (game.isHandRunning() ? player()->status : PlayerStatus::Waiting) {
        case PlayerStatus::Folded: m_bubble.show(Event::SeatFolded, false); break;
        case PlayerStatus::AllIn: m_bubble.show(Event::SeatWentAllIn, false); break;
        // The state does not tell whether he checked, called or raised, so a word already shown is
        // left alone.
        case PlayerStatus::Playing: break;
        default: m_bubble.hide();
    }
    setGrey(game.gameStep != GameStep::None && !player()->isInHand());
}

void PlayerStatusNode::setGrey(bool isGrey) {
    m_tinted->setColor(isGrey ? kGrey : kWhite);
    m_tinted->setOpacity(isGrey ? kGreyOpacity : 255);
    // The name's opacity is worked out from that of m_tinted, so this must follow the change
    // above.
    refreshNameOpacity();
}

void PlayerStatusNode::refreshNameOpacity() {
    // A master's name is equally dim on a bright and on a grey seat.
    m_roleNameLabel->setOpacity(m_head.isMaster() ? kMasterNameOpacity * 255 / m_tinted->opacity() : 255);
}

void PlayerStatusNode::updateTaste() {
    const int handsLeft = clientState().tasteCard;
    const bool isMasterRoom = clientState().roomInfo().roomType == Proto::ServerRoomType::Master;
    // An empty text takes the label away for other players, in other rooms and once no hands are
    // left.
    m_pTasteLabel->setText(isOwn() && isMasterRoom && handsLeft != 0 ? fmt::format("体验卡剩余{}局", handsLeft) : "");
}

// A new turn makes the player's last word out of date, so the bubble goes as the ring starts. The
// end of a turn stops the ring alone and leaves the word for what he has just done.
void PlayerStatusNode::setActive(bool active, int secondsLeft) {
    if (!active) return m_ring.stop();
    m_ring.start(secondsLeft, isOwn());
    m_bubble.hide();
}

void PlayerStatusNode::onTurnRanOut() {
    // The tutorial's script waits for the player, and no server would hear of a fold.
    if (!isOwn() || CGuideManager::shareGuideManager()->isRunning()) return;
    // The turn is passed before the event is posted, so that whoever hears of it finds the turn
    // already over.
    clientState().getGameData()->passTurn();
    postEvent(Event::OwnTurnTimedOut);
}

void PlayerStatusNode::showHandPoker() {
    // A hand that was won directly turns no cards up.
    if (player() && !clientState().lastHandWonDirectly) m_showdown.turnUp(player()->handCards);
}

void PlayerStatusNode::showHandPoker(const Proto::stShowCard& shown) {
    if (player() && shown.seatID == m_seat) m_showdown.showChosen(std::to_array(shown.cards));
}

void PlayerStatusNode::playerVictory(Chips amount, bool isWinner) {
    if (!player()) return;
    if (!isOwn()) m_showdown.layOpen(player()->handCards);
    if (isWinner) m_showdown.celebrate(player()->cardType, m_bubble.position());
    // Seats count from 1 but the fees from 0. A win of 1000 with a fee of 50 shows 950; a fee as
    // large as the win shows no amount, and a negative fee counts as 0.
    const Chips fee = std::max<Chips>(0, clientState().getTaxBySeatId(m_seat - 1));
    if (amount > fee) m_showdown.showAmount(amount - fee);
}

void PlayerStatusNode::ShowChat(std::string_view text) {
    if (const int emoticon = emoticonOfLine(text); emoticon >= 0) {
        // If no emoticon can be made for the number, the line goes on to be shown as ordinary
        // speech.
        if (Ref<Node> face = routes().table.createEmoticon(emoticon)) return placeEmoticon(std::move(face));
    }
    deskEffects::showSpeech(text, m_bubble.speechPoint(),
                            m_bubble.isOnLeft() ? TalkFrame::Direction::Left : TalkFrame::Direction::Right);
}

void PlayerStatusNode::ShowFaceSprite(int id) {
    if (Ref<Node> face = routes().table.createEmoticon(id)) placeEmoticon(std::move(face));
}

void PlayerStatusNode::placeEmoticon(Ref<Node> face) {
    face->setAnchor({0.5f, 0.5f});
    face->setPosition(size().center() - Point{5, 0});
    if (!isOwn()) face->setScale(0.8f);
    // As a child of the seat the emoticon follows its place and scale; the high order puts it
    // above the seat's other parts.
    addChild(face, kEmoticonZOrder);
}

void PlayerStatusNode::showSoundChat(Ref<Node> bubble, std::span<const Rect> keepClear) {
    // A seat has one voice bubble at a time, so the earlier one goes before the new one is placed.
    hideSoundChat();
    Node* layer = deskEffects::tableLayer();
    // Beside the head, so that it covers neither the head nor the own cards: on its left where there is room, unless
    // the seat's face-down cards lie there and the right has room and leaves them free.
    constexpr float kGap = 6;
    const Rect head = worldBox();
    const float y = head.center().y - bubble->height() / 2;
    const Rect screen = layer->worldBox();
    // Lower left corners in window coordinates, the left side first because find_if takes the
    // first that suits. A head at x 300, 90 wide, with a bubble 120 wide gives 174 and 396.
    const std::array sides{Point{head.x - kGap - bubble->width(), y}, Point{head.x + head.width + kGap, y}};
    const auto fits = [&](Point corner) {
        return corner.x >= screen.x + kGap && corner.x + bubble->width() <= screen.right() - kGap;
    };
    const auto leavesClear = [&](Point corner) {
        const Rect box = Rect::of(corner, bubble->size());
        return std::ranges::none_of(keepClear, [&](const Rect& kept) { return box.overlaps(kept); });
    };
    const auto clear = std::ranges::find_if(sides, [&](Point corner) { return fits(corner) && leavesClear(corner); });
    // When neither side is both roomy and clear, the bubble goes on the left even over cards, or
    // on the right if the left corner would come before the gap.
    Point corner = clear != sides.end() ? *clear : sides[0];
    if (clear == sides.end() && corner.x < kGap) corner = sides[1];
    bubble->setAnchor({0, 0});
    // The bubble hangs in the table's layer, not in the seat, so the corner is converted for that
    // layer and the seat's scale and grey do not reach it.
    bubble->setPosition(layer->toLocal(corner));
    layer->addChild(bubble, deskEffects::kAboveDesk);
    m_pSoundTalkFrame = bubble;
}

void PlayerStatusNode::hideSoundChat() {
    // The member is emptied before the bubble is removed, so a second call finds nothing to do.
    if (Node* bubble = std::exchange(m_pSoundTalkFrame, nullptr)) bubble->removeFromParent();
}

void PlayerStatusNode::onSit() {
    constexpr std::string_view kLock = "sitLock";
    if (timers().isScheduled(kLock)) return;
    // The empty timer is only a lock: after a tap that seatTaps accepts, further taps are ignored
    // for one second. A refused tap sets no lock and can be repeated at once.
    if (seatTaps::onSit(m_position, m_seatAt ? m_seatAt(m_position) : 0)) timers().after(kLock, 1, [] {});
}

void PlayerStatusNode::onEventDone(Event id, const EventData& data) {
    // The web service took his new head: his next row asks for it, and its answer reaches his seat too.
    if (id == Event::HeadPictureChanged) knownHeads::forget(clientState().getVornID());
    // Stands before the test for a player because empty seats need it too: when the client sits
    // down, their sit buttons give way to invite buttons.
    if (id == Event::PlayerSatDown || id == Event::PlayModeChanged) refrenshShowInfo();
    if (!player()) return;
    onHandEvent(id, data);
    onProfileEvent(id, data);
    onTalkEvent(id, data);
}

void PlayerStatusNode::onHandEvent(Event id, const EventData& data) {
    // The number is compared with the seat only once the event is known to be an action, since
    // other events may carry other data.
    if (ActionBubble::isAction(id) && data.number() == m_seat) {
        m_bubble.show(id, true);
        if (id == Event::SeatFolded) setGrey(true);
    }
    switch (id) {
        case Event::BetsSwept:
            // The words for a fold and an all-in stay until the hand ends; the others leave a
            // second after the bets are swept.
            if (player()->status == PlayerStatus::Folded || player()->status == PlayerStatus::AllIn) break;
            m_bubble.PlayChatOutAnimation();
            break;
        case Event::HandEnded: m_bubble.PlayChatOutAnimation(); break;
        case Event::HandStarted: m_bubble.hide(); break;
        case Event::HandStartComplete:
            // Goes back to the computed chips, and redraws only if a told count was in use.
            if (std::exchange(m_nShownChips, 0) != 0) refreshPlates();
            break;
        case Event::SeatChipsInfo:
            if (const auto* told = data.as<Proto::stSeatChip>(); told && isOwn()) {
                m_nShownChips = told->chips;
                refreshPlates();
            }
            break;
        case Event::AutoPlayBegan: m_touGuanNode->setVisible(isOwn()); break;
        case Event::AutoPlayCancelled: m_touGuanNode->setVisible(false); break;
        case Event::TasteCardInfo: updateTaste(); break;
        default: break;
    }
}

// A case that ends in break has changed something and goes on to redraw the plates; one that
// returns was not about this seat.
void PlayerStatusNode::onProfileEvent(Event id, const EventData& data) {
    switch (id) {
        // The event is taken without asking whom it is about. Redrawing afterwards also picks up a
        // nickname that has just arrived.
        case Event::UserDataArrived: requestHeadPicture(); break;
        case Event::VipHeadFrames: {
            // Told of the own frame or of another player's: a seat that it is not about has nothing to change.
            const auto* other = data.as<Proto::stOtherVipHead>();
            const bool isAboutOwn = data.as<Proto::stVipHead>() != nullptr;
            if ((other && other->charID != player()->charID) || (isAboutOwn && !isOwn())) return;
            m_head.updateVipFrame(*player());
            break;
        }
        case Event::LastMasterLevel: {
            const auto* master = data.as<Proto::stLastMasterLevel>();
            if (!master || master->charID != player()->charID) return;
            m_head.setMaster(true);
            break;
        }
        case Event::HeadPictureAnswered: {
            const auto* head = data.as<HeadData>();
            // The test for an empty id keeps such an answer from matching a player who has no
            // platform id.
            if (!head || head->vornid.empty() || head->vornid != player()->platformID) return;
            // Noted for the whole table, so that a later request for this account finds the head
            // in knownHeads.
            knownHeads::note(head->vornid, head->faceid);
            m_head.nodeChangeHead(head->faceid);
            break;
        }
        default: return;
    }
    refreshPlates();
}

void PlayerStatusNode::onTalkEvent(Event id, const EventData& data) {
    if (id == Event::EmoticonReceived) {
        const auto* emoticon = data.as<Proto::stEmoticon>();
        if (emoticon && emoticon->seatID == m_seat) ShowFaceSprite(emoticon->index);
    } else if (id == Event::ChatLineReceived) {
        const auto* line = data.as<ChatLine>();
        // The sex comes from the platform's record when there is one, otherwise from the table's
        // data. ShowChat gets what say returns, not the raw line.
        if (line && (*line)->seatID == m_seat) ShowChat(m_voice.say(*line, user() ? user()->sex : player()->sex));
    }
}
