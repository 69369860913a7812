/*
 * Answers the client's requests about banked chips, the rich card and the seven balls, and reports
 * the running jewel packs. The constructor registers the handlers on the login server. A request
 * that would change something is checked in full first, and a refusal is a toast that leaves the
 * world as it was. After a change the new state is read back from the world's player and sent, so
 * the change has to come before the telling. The player's own balls are those in his bag, while
 * m_others remembers who else holds one.
 */
#include "standin/login/PropDesk.h"

#include "engine/core/Clock.h"
#include "standin/login/LoginServer.h"

namespace standin {

using namespace Proto;

namespace {

constexpr int kBalls = 7;
constexpr std::int64_t kHour = 3'600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kHeldAfterGiving = 3 * kDay;
constexpr Chips kWishPrize = 1'000'000;
constexpr std::uint32_t kJewelPackDailyChips = 20'000;
constexpr std::int16_t kJewelPackDays = 30;

// Balls count from 1, so ball 1 is kFirstBall itself and ball 7 is kFirstBall + 6.
std::uint16_t ballProp(int number) {
    return static_cast<std::uint16_t>(kFirstBall - 1 + number);
}

// The client gets an absolute time in Unix seconds, not a duration. A negative secondsLeft gives a
// standing that has already run out, as for ball 5 below.
ball_Player heldBy(const Person& person, int number, std::int64_t secondsLeft) {
    ball_Player standing;
    standing.charID = person.charID;
    standing.ballID = number;
    standing.account = person.account;
    standing.expiry = static_cast<std::uint32_t>(engine::Clock::unixSeconds() + secondsLeft);
    return standing;
}

}  // namespace

// The handlers capture this, so the desk must stay at its address for as long as the server may
// call them. Entries of m_others are indexed by ball number less one: ball 3 is at index 2.
PropDesk::PropDesk(LoginServer& server, World& world) : m_server(server), m_world(world) {
    // Balls 1 and 2 are the player's when his bag holds them; 6 and 7 lie free.
    m_others[2] = heldBy(regulars()[1], 3, 5 * kDay - kHour);
    m_others[3] = heldBy(regulars()[3], 4, 5 * kHour + kHour / 2);
    m_others[4] = heldBy(regulars()[6], 5, -kHour);
    server.on<stMoneyBankQueryC>([this](auto&) {
        stMoneyBankValue answer;
        answer.balance = m_world.player.banked;
        m_server.send(answer);
    });
    server.on<stMoneyBankC>([this](auto& request) { bank(request); });
    server.on<stRichCardC>([this](auto& request) { payFromRichCard(request); });
    server.on<stGiveBallC>([this](auto& request) { giveBall(request); });
    server.on<stCombineBallsC>([this](auto&) { combineBalls(); });
    // Not the player's own balls: the client answers those with this very request.
    server.on<stBallPlayersC>([this](auto&) { tellStandings(); });
}

void PropDesk::welcome() {
    stGlobalConfig limits;
    limits.minDeposit = kMinDeposit;
    limits.minCarried = kMinCarried;
    m_server.send(limits);
    tellOwnBalls();
    // Without a running pack nothing is sent about awards at login.
    if (std::ranges::any_of(m_world.player.jewelDaysLeft, [](auto days) { return days > 0; })) tellAwards(false);
}

// Held balls are packed to the front: with only balls 2 and 5 in the bag, they fill slots 0 and 1.
void PropDesk::tellOwnBalls() {
    stOwnBalls own;
    int slot = 0;
    const auto now = engine::Clock::unixSeconds();
    for (int number = 1; number <= kBalls; ++number) {
        const std::uint16_t propID = ballProp(number);
        if (!m_world.player.bag.contains(propID)) continue;
        const auto life = m_world.player.lifetimes.find(propID);
        own.balls[slot].propID = propID;
        // A lifetime is stored as seconds left and counted from now at each sending. A ball
        // without one is given a day.
        own.balls[slot].expiry =
            static_cast<std::uint32_t>(now + (life == m_world.player.lifetimes.end() ? kDay : life->second));
        ++slot;
    }
    m_server.send(own);
}

// Starts from the other holder of each ball and lets the player's bag override it, so a ball he
// holds is shown as his whatever m_others says.
void PropDesk::tellStandings() {
    stBallPlayers standings;
    for (int number = 1; number <= kBalls; ++number) {
        ball_Player& standing = standings.players[number - 1];
        standing = m_others[number - 1];
        const std::uint16_t propID = ballProp(number);
        if (!m_world.player.bag.contains(propID)) continue;
        const auto life = m_world.player.lifetimes.find(propID);
        standing = heldBy(m_world.player, number, life == m_world.player.lifetimes.end() ? kDay : life->second);
    }
    m_server.send(standings);
    // The dragon frame is for a player who holds all seven at once, and nobody does.
    m_server.send(stBallHeads());
}

void PropDesk::bank(const stMoneyBankC& request) {
    Player& player = m_world.player;
    const Chips amount = request.amount;
    if (request.operation == stMoneyBankC::Deposit) {
        // The second test looks at what would remain in hand, so a deposit may take the player
        // down to kMinCarried but not below it.
        if (amount < kMinDeposit || player.chips - amount < kMinCarried) return m_server.toast("存入失败");
        player.chips -= amount;
        player.banked += amount;
    } else {
        // Any operation other than Deposit withdraws. Zero and negative amounts are refused, since
        // a negative one would move chips the other way.
        if (amount <= 0 || amount > player.banked) return m_server.toast("保险箱余额不足");
        player.banked -= amount;
        player.chips += amount;
    }
    stMoneyBankValue answer;
    answer.balance = player.banked;
    m_server.send(answer);
    m_server.tellChips();
}

void PropDesk::payFromRichCard(const stRichCardC& request) {
    Player& player = m_world.player;
    if (!player.bag.contains(request.propID)) return m_server.toast("道具不存在");
    if (!findPerson(player, request.receiverCharID) || request.receiverCharID == player.charID) {
        return m_server.toast("玩家不存在");
    }
    // The balance belongs to the player, not to the single card, and may be spent to the last
    // chip.
    if (request.amount <= 0 || request.amount > player.richCardLeft) return m_server.toast("土豪卡余额不足");
    player.richCardLeft -= request.amount;
    stRichCardInfo answer;
    answer.propID = request.propID;
    answer.amountLeft = player.richCardLeft;
    m_server.send(answer);
    // The card leaves the bag once it is used up, after the client has been told of the zero
    // balance.
    if (player.richCardLeft == 0) m_server.takeProp(request.propID);
}

void PropDesk::giveBall(const stGiveBallC& request) {
    Player& player = m_world.player;
    const Person* receiver = findPerson(player, request.receiverCharID);
    // Undoes ballProp, so that a prop which is not a ball falls outside 1 to 7 and is refused
    // before the number serves as an index.
    const int number = request.propID - kFirstBall + 1;
    if (number < 1 || number > kBalls || !player.bag.contains(ballProp(number))) return m_server.toast("道具不存在");
    // Looking up the player's own id yields the player himself, hence the comparison of addresses.
    if (!receiver || receiver == &player) return m_server.toast("玩家不存在");
    player.bag.erase(ballProp(number));
    // The receiver holds the ball for three days from now, and the next tellStandings shows him
    // with it.
    m_others[number - 1] = heldBy(*receiver, number, kHeldAfterGiving);
    tellOwnBalls();
    m_server.toast("赠送成功");
}

void PropDesk::combineBalls() {
    Player& player = m_world.player;
    for (int number = 1; number <= kBalls; ++number) {
        if (!player.bag.contains(ballProp(number))) return m_server.toast("尨珠不足七颗");
    }
    // Erasing waits for a loop of its own, so that a missing ball costs the player none of the
    // others.
    for (int number = 1; number <= kBalls; ++number) player.bag.erase(ballProp(number));
    player.chips += kWishPrize;
    tellOwnBalls();
    m_server.tellChips();
    m_server.toast("七颗尨珠合成成功，获得100万筹码");
}

// Buying a pack again sets it back to 30 days and does not add to the days left. Packs count from
// 0 to 6, so -1, a product without a pack, is ignored.
void PropDesk::startJewelPack(int pack) {
    if (pack < 0 || pack >= kBalls) return;
    m_world.player.jewelDaysLeft[static_cast<std::size_t>(pack)] = kJewelPackDays;
    tellAwards(true);
}

void PropDesk::tellAwards(bool showNow) {
    stDiamondAwardS awards;
    awards.showNow = showNow;
    for (std::size_t i = 0; i < 7; ++i) {
        awards.daysLeft[i] = m_world.player.jewelDaysLeft[i];
        awards.held[i] = m_world.player.jewelDaysLeft[i] > 0;
        // Each running pack adds its daily 20,000, so two of them add 40,000. This only reports
        // the sum; no chips are credited here.
        if (awards.held[i]) awards.chips += kJewelPackDailyChips;
    }
    m_server.send(awards);
}

}  // namespace standin
