/*
 * Sells the goods of one fixed table and lists the same table as XML for the client.
 * exchangeGood() looks a good up, takes its price from the balance in the good's currency and then
 * runs its give function on the player. The caller has to tell the client about the changed
 * balances.
 */
#include "standin/login/Exchange.h"

#include "engine/core/Clock.h"

namespace standin {
namespace {

// The numbers of both enums go into the catalogue as they are, so changing one changes the file's
// format.
enum Currency { Points = 1, Charm = 2, Money = 3 };
enum Contact { None = 0, Address = 1, Phone = 2 };

constexpr std::uint32_t kDaysValid = 7;
constexpr std::uint32_t kSecondsADay = 24 * 60 * 60;

struct Good {
    std::uint32_t id;
    std::string_view text;
    std::string_view picture;
    Currency currency;
    std::uint32_t price;
    void (*give)(Player&) = nullptr;  ///< Null for what is delivered outside the game.
    Contact contact = None;
};

void prolong(std::uint32_t& expiry) {
    // Time still left is kept: with two days to go the new expiry is nine days off, while a lapsed
    // or unset one counts seven days from now.
    expiry = std::max(expiry, static_cast<std::uint32_t>(engine::Clock::unixSeconds())) + kDaysValid * kSecondsADay;
}

constexpr Good kGoods[] = {
    {1, "爱心头像框", "head_frame.png", Charm, 300, [](Player& player) { prolong(player.headFrameUntil); }},
    {2, "爱心牌背", "card_back.png", Charm, 500, [](Player& player) { prolong(player.cardBackUntil); }},
    {3, "爱心牌桌", "table_skin.png", Charm, 800, [](Player& player) { prolong(player.tableSkinUntil); }},
    {4, "5万筹码", "chips.png", Points, 500, [](Player& player) { player.chips += 50'000; }},
    {5, "大喇叭", "horn.png", Points, 100, [](Player& player) { ++player.bag[kHornProp]; }},
    {6, "建房卡", "room_card.png", Money, 20'000, [](Player& player) { ++player.bag[kRoomCardProp]; }},
    {7, "冠军奖杯", "trophy.png", Points, 20'000, nullptr, Address},
    {8, "50元话费", "phone_credit.png", Points, 5000, nullptr, Phone},
};

template <class Balance>
bool take(Balance& balance, std::uint32_t price) {
    // cmp_less compares by value across signed and unsigned types, so a negative balance counts as
    // too small.
    if (std::cmp_less(balance, price)) return false;
    balance -= price;
    return true;
}

bool pay(Player& player, const Good& good) {
    if (good.currency == Points) return take(player.points, good.price);
    return good.currency == Charm ? take(player.charm, good.price) : take(player.chips, good.price);
}

}  // namespace

bool exchangeGood(Player& player, std::uint32_t exchangeID) {
    // The phone-credit dialog names no good: it always asks for the credit that goes to a phone number.
    const Good* good = exchangeID == 0 ? std::ranges::find(kGoods, Phone, &Good::contact)
                                       : std::ranges::find(kGoods, exchangeID, &Good::id);
    // The order matters: the end of the table must not be dereferenced, and nothing is given
    // before the price is paid. A refusal leaves the player unchanged.
    if (good == std::end(kGoods) || !pay(player, *good)) return false;
    if (good->give) good->give(player);
    return true;
}

std::string exchangeCatalogueXml() {
    std::string xml = "<Root>";
    for (const Good& good : kGoods) {
        // The charm goods are the ones that run out, so they show 7 days and the others 0.
        xml += fmt::format(R"(<item exchangeid="{}" text="{}" img="{}" consumetype="{}" consumenum="{}" )"
                           R"(gamerInfoType="{}" expire="{}"/>)",
                           good.id, good.text, good.picture, +good.currency, good.price, +good.contact,
                           good.currency == Charm ? kDaysValid : 0);
    }
    return xml + "</Root>";
}

}  // namespace standin
