/*
 * Plays the login server for one player: it checks his login, sends him the state that the hall
 * needs, and then answers his requests. Most handlers change the player or the world first and
 * then send the new state through one of the tell methods, so that the client shows what the model
 * holds. Rooms, clubs and the dealer add their own handlers to the same connection. step() has to
 * be called regularly, since it drives the tournaments and the timed broadcasts. Allowances,
 * mails, tasks and claims are kept in this object, the player's chips and bag in the world.
 */
#include "standin/login/LoginServer.h"

#include "common/config/Settings.h"
#include "common/device/System.h"
#include "engine/core/Clock.h"
#include "proto/Club.h"
#include "proto/Props.h"
#include "proto/Rewards.h"
#include "proto/RoomEntry.h"
#include "proto/RoomList.h"
#include "proto/Social.h"
#include "standin/login/ClubDesk.h"
#include "standin/login/DealerDesk.h"
#include "standin/login/Exchange.h"
#include "standin/login/Lobby.h"
#include "standin/login/Products.h"
#include "standin/login/Tasks.h"
#include "standin/room/RoomServer.h"

namespace standin {

using namespace Proto;

namespace {

constexpr double kSecondsBetweenBroadcasts = 120;
constexpr int kReliefTiers = 5;
constexpr Chips kReliefPerTier = 400;
constexpr int kDailyGifts = 5;
constexpr int kDailyFriendRequests = 20;
/// The buy-in of a self-built table, in big blinds; its owner needs the least of it.
constexpr int kOwnRoomBigBlinds = 20;
constexpr int kOwnRoomMaxBigBlinds = 100;
/// The one code that the stand-in accepts, once.
constexpr std::string_view kRedeemCode = "VEZIV2026";
constexpr Chips kRedeemChips = 8'888;
/// One routine broadcast in so many goes to the kept system messages instead.
constexpr std::size_t kBroadcastsPerSystemMessage = 3;

std::vector<Proto::givenInfoEx> standingGifts() {
    std::vector<Proto::givenInfoEx> gifts;
    for (const auto& [giver, returned] :
         {std::pair("vorn1001", 0), std::pair("vorn1002", 1), std::pair("vorn1011", 0)}) {
        Proto::givenInfoEx gift;
        gift.giver = giver;
        gift.returned = static_cast<std::uint8_t>(returned);
        gifts.push_back(gift);
    }
    return gifts;
}

}  // namespace

// The allowances and the standing lists are filled here, once for the life of the object; a new
// login does not reset them. The handlers capture this object's address, so it must not move while
// they can run.
LoginServer::LoginServer(World& world, RoomServer& roomServer)
    : m_world(world),
      m_roomServer(roomServer),
      m_friendRequestsLeft(kDailyFriendRequests),
      m_giftsLeft(kDailyGifts),
      m_notices(standingNotices()),
      m_mails(standingMails()),
      m_tasks(standingTasks()),
      m_loginDays(standingLoginDays()),
      m_handsPlayed(standingHandsPlayed()),
      m_slots(*this, world),
      m_props(*this, world),
      m_tournaments(*this, world, roomServer) {
    gifts = standingGifts();
    // Both login messages end in logIn(). They differ in what is signed along with the account:
    // the nickname here, the token for the second.
    onKnock<stLoginC>([this](auto& request) {
        logIn(request.account.view(), request.nickName.view(), request.ticks, request.signature.view());
    });
    onKnock<stReLoginC>([this](auto& request) {
        logIn(request.account.view(), request.token.view(), request.ticks, request.signature.view());
    });
    addPlayerHandlers();
    addLobbyHandlers(*this, world.rooms, roomServer);
    addClubHandlers(*this, world);
    addDealerHandlers(*this, world);
    addTournamentHandlers(*this, m_tournaments);
}

void LoginServer::addPlayerHandlers() {
    on<stGuessListC>([this](auto&) { send(pack(stGuessList(), m_world.guessHand.winners())); });
    on<stQuickStartC>([this](auto&) { quickStart(); });
    on<stUseRoomCardC>([this](auto&) { useRoomCard(); });
    on<stCreateRoomC>([this](auto& request) { createOwnRoom(request); });
    on<stUsePropC>([this](auto& request) { useProp(request); });
    on<stGiveTrialCardC>([this](auto&) { giveCard(kTrialCardProp); });
    on<stGivePromotionCardC>([this](auto& request) { giveCard(request.propID); });
    on<stReliefC>([this](auto&) { grantRelief(); });
    on<stHallTipSeenC>([this](auto&) { m_world.player.hallTipSeen = true; });
    on<stFinishGuideC>([this](auto&) { m_world.player.tutorialFinished = true; });
    on<stExchangeC>([this](auto& request) { exchange(request.exchangeID); });
    on<stFindOtherC>([this](auto& request) {
        for (const Message& message : profileOf(request)) send(message);
    });
    on<stSystemBBSListC>([this](auto&) { tellNotices(); });
    // An empty handler accepts its message with neither a change nor an answer.
    on<stReadBBSC>([](auto&) {});
    on<stPrivateChat>([](auto&) {});
    on<stMailOperateC>([this](auto& request) { operateMail(request.operation, request.mailID); });
    // The client gets no reply to a deletion; an unknown ID removes nothing.
    on<stDeleteMailC>(
        [this](auto& request) { std::erase_if(m_mails, [&](auto& mail) { return mail.mailID == request.mailID; }); });
    on<stChangeNameC>([this](auto& request) { m_world.player.name = request.name.str(); });
    on<stFinishTaskC>([this](auto& request) { advanceTask(request.taskID); });
    on<stClaimTaskC>([this](auto& request) { claimTask(request.taskID); });
    on<stSignEveryC>([this](auto&) {
        m_world.player.chips += m_signIn.sign();
        tellChips();
    });
    on<stAchievementsC>([this](auto&) { tellAchievements(); });
    on<stClaimAchievementC>([this](auto& request) { claimAchievement(request.achieveID); });
    on<stGetLogonsInfoC>([this](auto&) { tellLoginDays(); });
    on<stGetPlayRoundSInfoC>([this](auto&) { tellHandsPlayed(); });
    on<stClaimLogonsC>([this](auto& request) { claimLoginDays(request.days); });
    on<stActivityWinnersC>([this](auto& request) { tellCardPartyWinners(request.itemID); });
    on<stActivityClaimC>([this](auto& request) { claimCardParty(request.itemID); });
    on<stClaimPlayRoundsC>([this](auto& request) { claimHandsPlayed(request.roomType, request.hands); });
    on<stRedeemCodeC>([this](auto& request) { redeem(request.code.view()); });
    on<stProfileOpenedC>([](auto&) {});
    on<stAddFriendC>([this](auto& request) { requestFriend(request); });
    on<stFollowFriendC>([this](auto& request) { follow(request.account.view()); });
    on<stGivenListC>([this](auto&) { tellGifts(); });
    on<stGivenListAckC>([](auto&) {});
    // The count of gifts left comes back with the role data, which the client waits for.
    on<stGiveGiftC>([this](auto&) {
        // The count stops at zero, so a gift too many does not make it negative before it is
        // narrowed to a byte for the client.
        m_giftsLeft = std::max(0, m_giftsLeft - 1);
        tellFreshRole();
    });
    on<stVipHeadC>([this](auto&) {
        stVipHead answer;
        answer.masterScore = answer.masterScoreNow = m_world.player.points;
        send(answer);
    });
}

void LoginServer::redeem(std::string_view code) {
    // A wrong code and a second use get the same reply. The mark is set before the chips are
    // added, and nothing in this class clears it.
    if (code != kRedeemCode || m_redeemed) return toast("兑换码无效或已被使用");
    m_redeemed = true;
    m_world.player.chips += kRedeemChips;
    tellChips();
    toast(fmt::format("兑换成功，获得{}筹码", kRedeemChips));
}

void LoginServer::requestFriend(const stAddFriendC& request) {
    if (m_friendRequestsLeft <= 0) return toast("今日可用加好友次数已用完！");
    // Counted down before the reply is built, so the first of the day's 20 requests tells the
    // player that 19 are left.
    --m_friendRequestsLeft;
    stAddFriendResult answer;
    answer.charID = request.charID;
    answer.account = request.account.view();
    send(packText(answer, fmt::format("好友请求已发送，今日还可添加{}次", m_friendRequestsLeft)));
}

void LoginServer::follow(std::string_view account) {
    for (const auto& [id, room] : m_world.rooms.all()) {
        // Password rooms are passed over, so a friend who sits in one is reported as not at a
        // table.
        if (!room.password.empty()) continue;
        const auto seated = [&](const Person* person) { return person && person->account == account; };
        // Empty seats hold null, which the test must let pass. The first room with the friend in
        // it ends the search.
        if (std::ranges::none_of(room.regulars, seated)) continue;
        stFollowFriendResult answer;
        answer.online = 1;
        answer.roomID = room.id;
        answer.roomType = room.type;
        answer.bigBlind = static_cast<std::uint32_t>(room.stakes.bigBlind());
        m_roomServer.addressIn(answer);
        return send(answer);
    }
    toast("该好友当前不在牌桌上");
}

void LoginServer::step() {
    if (isAdmitted()) m_tournaments.step();
    if (!isAdmitted() || engine::Clock::steadySeconds() < m_nextBroadcastAt) return;
    // The line is picked with the count before it goes up, the channel with the count after: the
    // lines for counts 0 and 1 are broadcast, the one for count 2 becomes a system message.
    const std::string_view line = routineBroadcast(m_broadcastCount);
    if (++m_broadcastCount % kBroadcastsPerSystemMessage == 0) {
        systemMessage(line);
    } else {
        broadcast(line);
    }
    // Timed from now and not from the missed moment, so a long pause brings one late line instead
    // of a burst.
    m_nextBroadcastAt = engine::Clock::steadySeconds() + kSecondsBetweenBroadcasts;
}

void LoginServer::kick(std::uint8_t reason) {
    stLoginKicked notice;
    notice.reason = reason;
    send(notice);
}

void LoginServer::toast(std::string_view text) {
    send(packText(stSysChat(), text));
}

void LoginServer::broadcast(std::string_view text) {
    send(packText(stAnnounceChat(), text));
}

void LoginServer::tellNotices() {
    send(noticeList(m_notices));
}

void LoginServer::systemMessage(std::string_view text) {
    send(packText(stSysChatSave(), text));
}

void LoginServer::tellMails() {
    send(pack(stMailList(), m_mails));
}

// A mail's state runs from 0 for new through 1 for read to 2 for claimed, and it does not go back:
// reading a claimed mail changes nothing. The answer holds just the one mail, also when its state
// stayed the same.
void LoginServer::operateMail(std::uint8_t operation, std::int32_t mailID) {
    // A packed field is read by value.
    const auto found = std::ranges::find_if(m_mails, [&](const tMail& mail) { return mail.mailID == mailID; });
    if (found == m_mails.end()) return;
    if (operation == stMailOperateC::Read && found->state == 0) found->state = 1;
    // State 2 is what keeps the attachments from being paid out twice. A mail without attachments
    // reaches it too.
    if (operation == stMailOperateC::Claim && found->state != 2) {
        claim(*found);
        found->state = 2;
    }
    send(pack(stMailList(), std::vector{*found}));
}

void LoginServer::claim(const tMail& mail) {
    if (!mail.hasAttachments) return;
    std::vector<tBagItem> changed;
    for (const tMailAttachment& attachment : mail.attachments) {
        // The first empty slot ends the attachments; whatever stands behind it is ignored.
        if (attachment.propID == 0 || attachment.amount == 0) break;
        // Chips are a balance of their own and do not go into the bag, so they cause no bag
        // update.
        if (attachment.propID == kChipsProp) {
            m_world.player.chips += attachment.amount;
            continue;
        }
        // The map takes its key by reference, for which the field is first copied into a plain
        // variable.
        const std::uint16_t propID = attachment.propID;
        auto& count = m_world.player.bag[propID];
        count = static_cast<std::uint16_t>(count + attachment.amount);
        // The update carries the new total of the prop, not the amount added: 2 in the bag and 3
        // attached are told as 5.
        changed.push_back({propID, count});
    }
    if (!changed.empty()) send(pack(stBagUpdate(), changed));
    tellChips();
}

void LoginServer::tellTasks() {
    send(pack(stNoticeQuest(), m_tasks));
}

void LoginServer::tellAchievements() {
    stAchievements message;
    std::size_t slot = 0;
    for (const auto& [id, status] : m_achievements) {
        // The message has a fixed number of slots; achievements beyond it are left out, and slots
        // without one keep their defaults.
        if (slot == std::size(message.achievements)) break;
        message.achievements[slot++] = {id, status};
    }
    send(message);
}

void LoginServer::claimAchievement(std::uint8_t id) {
    const auto found = m_achievements.find(id);
    // Status 0 means reached but not yet claimed. An achievement missing from the map has not been
    // reached, and both that and a claimed one are passed over in silence.
    if (found == m_achievements.end() || found->second != 0) return;
    found->second = 1;
    m_world.player.chips += achievementReward(id);
    tellChips();
    stAchievementClaimed answer;
    answer.achieveID = id;
    send(answer);
}

void LoginServer::tellLoginDays() {
    send(m_loginDays);
}

void LoginServer::tellHandsPlayed() {
    send(m_handsPlayed);
}

// Reward IDs count from 1 and the claimed marks from 0, hence the subtraction. The current state
// is sent whether or not the claim succeeded, so a refused claim still gets an answer.
void LoginServer::claimLoginDays(int days) {
    if (const ActivityReward* reward = loginDayReward(days); reward && m_loginDays.days >= days) {
        auto& claimed = m_loginDays.claimed[reward->id - 1];
        // exchange() sets the mark and returns the old one in a single step, so a repeated claim
        // pays nothing.
        if (!std::exchange(claimed, 1)) {
            m_world.player.chips += reward->chips;
            tellChips();
        }
    }
    tellLoginDays();
}

void LoginServer::claimHandsPlayed(int roomType, int hands) {
    const ActivityReward* reward = handsPlayedReward(roomType, hands);
    // The range check has to come first, since the type is turned into an index below.
    if (reward && roomType >= 3 && roomType <= 6) {
        const int index = roomType - 3;
        // The four types are kept as two pairs: type 5 has index 2, which is place 0 of the second
        // pair, and type 4 has index 1, place 1 of the first.
        auto& pair = index < 2 ? m_handsPlayed.types3And4 : m_handsPlayed.types5And6;
        auto& claimed = pair.claimed[index % 2][reward->id - 1];
        if (pair.rounds[index % 2] >= hands && !std::exchange(claimed, 1)) {
            m_world.player.chips += reward->chips;
            tellChips();
        }
    }
    tellHandsPlayed();
}

void LoginServer::tellSignIn() {
    send(packText(stSignEvery(), m_signIn.text()));
}

void LoginServer::advanceTask(int taskID) {
    const auto found = std::ranges::find_if(m_tasks, [&](const questItem& task) { return task.taskID == taskID; });
    // Progress stops at the target. Reaching it pays nothing yet; that takes claimTask().
    if (found != m_tasks.end() && found->progress < found->target) found->progress = found->progress + 1;
    tellTasks();
}

void LoginServer::claimTask(int taskID) {
    const auto found = std::ranges::find_if(m_tasks, [&](const questItem& task) { return task.taskID == taskID; });
    // State 0 is unclaimed and 1 claimed, so a task pays once and not before its target is
    // reached. The list goes out in either case.
    if (found != m_tasks.end() && found->state == 0 && found->progress >= found->target) {
        found->state = 1;
        m_world.player.chips += taskReward(taskID);
        tellChips();
    }
    tellTasks();
}

void LoginServer::tellCardPartyWinners(int id) {
    const CardParty::Prize* prize = m_world.cardParty.find(id);
    if (!prize) return;
    stActivityWinners answer;
    answer.itemID = static_cast<std::uint8_t>(id);
    // What is left is the room's to tell.
    answer.awardsLeft = kAwardsUnchanged;
    std::vector<Account> winners(CardParty::kEarlierWinners);
    for (std::size_t i = 0; i < winners.size(); ++i) {
        // The ID shifts the starting point, so different prizes show different winners: prize 2
        // begins with the third regular. The remainder wraps round at the end of the list.
        winners[i] = regulars()[(i + static_cast<std::size_t>(id)) % regulars().size()].account;
    }
    // Status 2 means that the player has claimed this prize, so he joins the list behind the
    // earlier winners.
    if (prize->status == 2) {
        winners.emplace_back();
        winners.back() = m_world.player.account;
    }
    send(pack(answer, winners));
}

void LoginServer::claimCardParty(int id) {
    CardParty::Prize* prize = m_world.cardParty.find(id);
    // Status 1 is the one that can be claimed; claiming moves it to 2 and takes one from the
    // stock, so a second claim stops here.
    if (!prize || prize->status != 1 || prize->left == 0) return;
    prize->status = 2;
    --prize->left;
    stActivityClaimed answer;
    answer.itemID = static_cast<std::uint8_t>(id);
    send(answer);
    // A prize without chips ends with the confirmation, as there is no balance to tell.
    if (prize->chips == 0) return;
    m_world.player.chips += prize->chips;
    tellChips();
}

void LoginServer::tellChips() {
    stRefreshChips notice;
    notice.chips = m_world.player.chips;
    // Silent before the login is accepted, so other code may call this at any time. The role data
    // sent at login stands in for what was held back.
    if (isAdmitted()) send(notice);
}

void LoginServer::tellBag() {
    std::vector<tBagItem> items;
    const auto now = engine::Clock::unixSeconds();
    for (const auto& [propID, count] : m_world.player.bag) {
        const auto life = m_world.player.lifetimes.find(propID);
        // A lifetime is a span in seconds, while the client gets a point in time: 3,600 becomes
        // the Unix time one hour from now. Zero marks a prop that does not expire.
        const auto expiry = life == m_world.player.lifetimes.end() ? 0 : now + life->second;
        items.push_back({propID, count, static_cast<std::uint32_t>(expiry)});
    }
    send(pack(stBagList(), items));
}

void LoginServer::tellDealers() {
    // The qualification is needed because the member of the same name hides the free function.
    standin::tellDealers(*this, m_world);
}

void LoginServer::tellLockedRooms() {
    send(lockedRoomList(m_world.rooms));
}

void LoginServer::tellClub(std::uint32_t clubID) {
    // Nothing is sent before the login is accepted; logIn() sends the membership itself.
    if (!isAdmitted()) return;
    send(membershipOf(m_world));
    stClubRefresh refresh;
    refresh.clubID = clubID;
    refresh.flags = stClubRefresh::Clubs | stClubRefresh::Members | stClubRefresh::JoinRequests;
    send(refresh);
}

// Adds a bought product to the player and reports it. An unknown ID returns false before anything
// has changed, so the caller can tell that nothing was delivered.
bool LoginServer::deliver(std::string_view productID) {
    const Product* product = findProduct(productID);
    if (!product) return false;
    Player& player = m_world.player;
    player.chips += product->chips;
    // The pack flags are only ever raised here: a later purchase of another product must not make
    // a pack look unbought again.
    player.hasFirstPack |= product->once == Product::FirstPack;
    player.hasYearPack |= product->once == Product::YearPack;
    // A negative number means that the product holds no jewel pack.
    if (product->jewelPack >= 0) m_props.startJewelPack(product->jewelPack);
    if (product->horns > 0) {
        player.bag[kHornProp] += product->horns;
        tellBag();
    }
    tellChips();
    stBuyGold receipt;
    receipt.firstPackBought = player.hasFirstPack;
    receipt.firstYearBought = player.hasYearPack;
    send(receipt);
    return true;
}

void LoginServer::grantRelief() {
    Player& player = m_world.player;
    if (player.reliefLeft <= 0) return toast("今天的救济金已经领完了");
    --player.reliefLeft;
    stReliefGranted answer;
    answer.tier = m_world.dice.between(1, kReliefTiers);
    // The tier drawn sets the amount at 400 chips a step, so tier 3 brings 1,200.
    player.chips += answer.tier * kReliefPerTier;
    send(answer);
    tellChips();
}

bool LoginServer::hasRoomCard() const {
    const auto cards = m_world.player.bag.find(kRoomCardProp);
    return cards != m_world.player.bag.end() && cards->second > 0;
}

void LoginServer::takeProp(std::uint16_t propID) {
    auto& bag = m_world.player.bag;
    // The count is compared before it goes down: at 2, one piece stays, and at 1 the entry itself
    // goes. Callers can therefore test with contains(). They must do so first, because a removal
    // notice is sent in any case.
    if (bag[propID]-- <= 1) bag.erase(propID);
    stPropRemoved notice;
    notice.propID = propID;
    notice.count = 1;
    send(notice);
}

void LoginServer::giveCard(std::uint16_t propID) {
    if (!m_world.player.bag.contains(propID)) return toast("道具不存在");
    // The card just leaves the player's bag; no other bag gains it here. The full bag follows the
    // removal notice.
    takeProp(propID);
    tellBag();
}

void LoginServer::useProp(const stUsePropC& request) {
    if (!m_world.player.bag.contains(request.propID)) return toast("道具不存在");
    takeProp(request.propID);
    // For a horn the address field carries the text to be shouted. Other props are used up without
    // a further effect here.
    if (request.propID == kHornProp) broadcast(m_world.player.name + "：" + request.address.str());
}

void LoginServer::sendToRoom(const Room& room) {
    tRoomToReEnter destination{.roomID = room.id, .roomType = room.type};
    m_roomServer.addressIn(destination);
    // The password decides which of the two orders goes out. Both hold the same destination, and
    // the second adds the password so that the client need not ask for it.
    if (room.password.empty()) {
        stReEnterRoom order;
        order.room = destination;
        return send(order);
    }
    stReEnterPwdRoom order;
    order.room = destination;
    order.password.fill(room.password);
    send(order);
}

// Builds the answers without sending them, in the order in which they must go out. A person who is
// not found still gets a result, with the error set and an empty list.
std::vector<Message> LoginServer::profileOf(const stFindOtherC& request) const {
    const Person* person = findPerson(m_world.player, request.charID, request.account.view());
    stFindOtherResult answer;
    answer.error = person == nullptr;
    std::vector<Message> messages{pack(answer, person ? std::vector{person->role()} : std::vector<stRoleMainData>())};
    // A regular's VIP standing follows the profile, so that the lists can frame the head by it.
    if (!person || person == &m_world.player) return messages;
    stOtherVipHead vip;
    vip.masterScore = person->points;
    vip.charID = person->charID;
    const Proto::Bytes bytes = Proto::bytesOf(vip);
    messages.emplace_back(bytes.begin(), bytes.end());
    return messages;
}

void LoginServer::logIn(std::string_view account, std::string_view token, std::uint32_t ticks,
                        std::string_view signature) {
    const std::string signedText = fmt::format("{}{}{}{}", account, token, ticks, Settings::shared()->loginSalt);
    // Later checks overwrite earlier reasons: a wrong signature is reported before an unknown
    // account, and that before the refusal set in advance.
    std::optional<std::string> refusal = m_refusal;
    if (account != m_world.player.account) refusal = "账号不存在";
    if (signature != System::getMD5String(signedText)) refusal = "登录签名错误";
    stLoginResult result;
    result.result = refusal.has_value();
    // The result goes out in both cases, with an empty text on success; a refused client gets
    // nothing after it.
    send(packText(result, refusal.value_or("")));
    if (refusal) return;

    // Must come before the messages below, since tellChips() and tellClub() stay silent until the
    // player is admitted.
    admit();
    m_nextBroadcastAt = engine::Clock::steadySeconds() + kSecondsBetweenBroadcasts;
    // The role has to go out before the new-player mark is cleared further down, because its
    // tutorial state depends on that mark.
    tellRole();
    tellDealers();
    tellBag();
    m_props.welcome();
    tellCharmItems();
    tellLockedRooms();
    send(membershipOf(m_world));
    stEverLogin history;
    // Reads and clears the mark in one step: the first login reports no earlier one, and the next
    // reports that there was.
    history.hasLoggedInBefore = !std::exchange(m_world.player.isNew, false);
    send(history);
    if (!m_world.player.tutorialFinished) send(stPopGuide());
    tellMails();
    tellTasks();
    tellLoginDays();
    tellHandsPlayed();
    tellGifts();
    if (pushesSignInAtLogin && !m_signIn.signedToday()) tellSignIn();
    if (pushesNoticesAtLogin) tellNotices();
    // A player who still has a seat is sent back to his table, after the hall has its data.
    if (const Table* table = m_roomServer.table(); table && table->playerSeat() != kNoSeat) sendToRoom(table->room());
}

void LoginServer::tellGifts() {
    stGivenList list;
    list.count = static_cast<std::uint32_t>(gifts.size());
    list.newCount = 1;
    send(pack(list, std::span<const Proto::givenInfoEx>(gifts)));
}

void LoginServer::tellRole() {
    const Player& player = m_world.player;
    stInitRole message;
    message.role = player.role();
    // Each login draws a new key. The world keeps the latest one on its own and adds it to the
    // list of keys, where the earlier ones remain.
    message.sessionKey = m_world.sessionKey = m_world.dice.between(1, INT32_MAX - 1);
    m_world.sessionKeys.push_back(m_world.sessionKey);
    message.giftsLeft = static_cast<std::uint8_t>(m_giftsLeft);
    message.friendRequestsLeft = static_cast<std::uint8_t>(m_friendRequestsLeft);
    // Counts as done only for a player who is no longer new, so someone who finished the tutorial
    // before his first login sees it as open that once.
    message.tutorialState = player.tutorialFinished && !player.isNew;
    message.hallTipSeen = player.hallTipSeen;
    message.reliefLeft = player.reliefLeft;
    message.brokeLine = Player::kBrokeLine;
    message.firstPackBought = player.hasFirstPack;
    message.firstYearBought = player.hasYearPack;
    send(message);
}

// Repeats the role and the two allowances without a session key, so the key from the login stays
// in force.
void LoginServer::tellFreshRole() {
    stFreshRole message;
    message.role = m_world.player.role();
    message.giftsLeft = static_cast<std::uint8_t>(m_giftsLeft);
    message.friendRequestsLeft = static_cast<std::uint8_t>(m_friendRequestsLeft);
    send(message);
}

void LoginServer::tellCharmItems() {
    // The places are fixed: head frame, card back, table skin. They follow the order of the charm
    // goods in the exchange.
    stExchangeItems items;
    items.expiry[0] = m_world.player.headFrameUntil;
    items.expiry[1] = m_world.player.cardBackUntil;
    items.expiry[2] = m_world.player.tableSkinUntil;
    send(items);
}

void LoginServer::exchange(std::uint32_t exchangeID) {
    if (!exchangeGood(m_world.player, exchangeID)) return toast("兑换失败");
    // The good may have cost charm, points or chips and may have brought chips, a prop or time, so
    // every one of these is told again instead of working out which has changed.
    stCharm charm;
    charm.charm = m_world.player.charm;
    send(charm);
    stMasterExp score;
    score.tournamentsPlayed = m_world.player.tournamentsPlayed;
    score.masterScore = m_world.player.points;
    send(score);
    tellChips();
    tellBag();
    tellCharmItems();
    toast("兑换成功");
}

void LoginServer::quickStart() {
    // Also with no room to offer: the refusal at the door is what ends the client's wait.
    m_roomServer.reserveForQuickStart();
    stRoomOrder order;
    m_roomServer.addressIn(order);
    send(order);
}

void LoginServer::useRoomCard() {
    // The card is checked but not taken here; the answer just tells the client where to connect.
    if (!hasRoomCard()) return toast("包裹中没有建房卡");
    stPwdRoomAddress answer;
    answer.port = m_roomServer.port();
    send(packText(answer, kLoopback));
}

void LoginServer::createOwnRoom(const stCreateRoomC& request) {
    const Chips bigBlind = request.bigBlind;
    // The big blind must be even, because the small blind is exactly half of it; an odd one would
    // lose a chip in the division.
    const bool isShaped = bigBlind >= 2 && bigBlind % 2 == 0 && (request.capacity == 5 || request.capacity == 9);
    if (!isShaped) return toast("房间创建失败！");
    // At a big blind of 200 the owner needs 4,000 chips. They are checked and not taken.
    if (m_world.player.chips < kOwnRoomBigBlinds * bigBlind) return toast("所带筹码不足！");
    Room& room = m_world.rooms.add(RoomType::SelfCreated, RoomKind::Plain, request.capacity, bigBlind / 2);
    room.minMultiple = kOwnRoomBigBlinds;
    room.maxMultiple = kOwnRoomMaxBigBlinds;
    // The room points at the player in the world and does not own him, so he has to outlive it.
    room.owner = &m_world.player;
    room.isOpen = request.locked == 0;
    stCreateRoomResult answer;
    answer.roomID = room.id;
    answer.sessionKey = m_world.sessionKey;
    m_roomServer.addressIn(answer);
    send(answer);
}

}  // namespace standin
