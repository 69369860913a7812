/*
 * Lets the player pick a card, asks the server for relief and shows the tier it grants behind that
 * card. request() notes the pick, onEventDone() accepts one grant for it, and onGranted() deals
 * the prizes and turns the picked card, whose turnFinish() then turns the others. m_chosen and
 * m_received guard this order: no grant counts before a pick, and no pick after a grant.
 */
#include "activity/relief/BrokeLayer.h"

#include "common/sound/Sounds.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "platform/vorn/CVornGenerate.h"
#include "proto/Rewards.h"
#include "session/Requests.h"
#include "shop/CShopLayer.h"
#include "shop/dialogs/MsgComDialog.h"
#include "state/DataManager.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/ProgressHUD.h"
#include "ui/effects/ChipEffect.h"
#include "ui/widgets/TapArea.h"

using namespace engine;

namespace {

// Place::prize indexes kPrizes, and dealPrizes() numbers the places from 0, so there must be as
// many prizes as places.
struct Prize {
    int chips;
    Card face;
};

/// By tier, from 1.
constexpr Prize kPrizes[] = {
    {400, makeCard(Suit::Hearts, 10)},  {800, makeCard(Suit::Hearts, 11)}, {1200, makeCard(Suit::Hearts, 12)},
    {1600, makeCard(Suit::Hearts, 13)}, {2000, makeCard(Suit::Hearts, 1)},
};

constexpr int kReliefsADay = 5;
constexpr int kVipFactor = 2;
constexpr std::size_t kPickOfCloseButton = 3;
constexpr float kTurnSeconds = 0.15f;
constexpr float kEdgeOn = 90;  // Degrees.

bool hasReliefLeft() {
    return clientState().reliefLeft > 0;
}

}  // namespace

BrokeLayer::BrokeLayer() {
    loadLayout("jiujijing");
    // Shows the reliefs used: with 2 of 5 left it reads 3. The clamp keeps it within 0 to 5 if the
    // server's count lies outside that range.
    m_times->setText(std::to_string(std::clamp(kReliefsADay - clientState().reliefLeft, 0, kReliefsADay)));
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        m_places[i].back->add<TapArea>(m_places[i].back->size(), [this, i] { request(i); });
    }
}

void BrokeLayer::bind(LayoutBindings& layout) {
    bindFrame(layout, "container");
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        layout.member(fmt::format("card_back{}", i + 1), m_places[i].back);
        layout.member(fmt::format("_Card{}", i + 1), m_places[i].card);
        layout.member(fmt::format("rewardNode{}", i + 1), m_places[i].plate);
        layout.member(fmt::format("rewardNum{}", i + 1), m_places[i].amount);
    }
    layout.member("times", m_times);
    layout.member("takeButton", m_takeButton);
    layout.handler("onShop", [] { CShopLayer::showShopLayer(nullptr, "BrokeLayer"); });
    layout.handler("onClose", [this] { onClose(); });
    layout.handler("onClose2", [this] { close(); });
}

void BrokeLayer::backKeyPressed() {
    if (!isClosing()) onClose();
}

// With relief left and no card picked, the button picks the fourth card instead of closing. That
// sets m_chosen, so the next press does close. The toast is withheld after a grant, as the player
// may just have taken the day's last relief.
void BrokeLayer::onClose() {
    // Nobody leaves without the chips that are due to him.
    if (!m_chosen && hasReliefLeft()) return request(kPickOfCloseButton);
    if (!m_received && !hasReliefLeft()) MyToast::sendeToast("您今天领取救济金次数已达上限");
    close();
}

void BrokeLayer::request(std::size_t pick) {
    // While the indicator is up a request is under way, and a new pick would move the prize to
    // another card.
    if (m_received || ProgressHUD::isShown()) return;
    m_chosen = pick;
    Utilities::PlayCommonSound(enumCommonSound::CardPicked);
    // Without relief left no grant will come to take the indicator off the offer of the shop.
    if (hasReliefLeft()) ProgressHUD::show("正在请求。。。");
    requests::requstBrokePanel();
    if (!hasReliefLeft())
        MsgComDialog::createMsgComDialog("很抱歉，您的救济金已领取完了。\n是否继续游戏？")->open(this);
}

void BrokeLayer::onEventDone(Event id, const EventData& data) {
    // A refresh that no pick asked for is ignored; onGranted() relies on m_chosen holding a value.
    if (id != Event::BrokeReliefRefreshed || !m_chosen || m_received) return;
    if (const auto* answer = data.as<Proto::stReliefGranted>()) onGranted(answer->tier);
}

void BrokeLayer::onGranted(int tier) {
    ProgressHUD::hide();
    m_received = true;
    m_takeButton->setEnabled(true);
    // A tier outside the table still counts as received, but no card is turned, since it would
    // index past kPrizes.
    if (tier < 1 || tier > std::ssize(kPrizes)) {
        log::warning("relief of the unknown tier {} was granted", tier);
        return MyToast::sendeToast("救济金已领取，请查看您的筹码");
    }
    dealPrizes(static_cast<std::size_t>(tier - 1));
    turn(*m_chosen);
    runningScene()->addChild(ChipEffect::create());
}

// Shuffles the prizes while numbering them, then swaps the granted one to the picked place. If the
// shuffle gives 3,0,4,1,2 and prize 1 is granted to place 0, the result is 1,0,4,3,2. The search
// cannot miss, because each index from 0 to 4 occurs once.
void BrokeLayer::dealPrizes(std::size_t granted) {
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        m_places[i].prize = i;
        std::swap(m_places[i].prize, m_places[Random::between(0, static_cast<int>(i))].prize);
    }
    std::swap(std::ranges::find(m_places, granted, &Place::prize)->prize, m_places[*m_chosen].prize);
}

void BrokeLayer::turn(std::size_t index) {
    // Turns the back until it is edge on and so invisible; at that moment turnFinish() puts the
    // face in its place.
    m_places[index].back->run(
        act::sequence(act::flip(kTurnSeconds, 0, kEdgeOn), act::call([this, index] { turnFinish(index); })));
}

void BrokeLayer::turnFinish(std::size_t index) {
    const Place& place = m_places[index];
    const Prize& prize = kPrizes[place.prize];
    const bool isVip = CVornGenerate::sharedVornGenerate()->GetVornMainUserData()->isVornVipUser();
    place.back->setVisible(false);
    place.card->setVisible(true);
    place.card->showCard(prize.face);
    place.plate->setVisible(true);
    // VIP players see every card doubled, so the 1200 of tier 3 reads 2400.
    place.amount->setText(std::to_string(prize.chips * (isVip ? kVipFactor : 1)));

    // The four other cards are covered and end here. Without this return each would set the rest
    // turning again.
    if (index != m_chosen) {
        place.card->add<Sprite>("relief_cover.png")->setPosition(place.card->size().center());
        return;
    }
    for (std::size_t other = 0; other < m_places.size(); ++other) {
        if (other != index) turn(other);
    }
}
