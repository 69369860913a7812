/*
 * Plays short effects on the desk node: a banner with beams and stars, fireworks, falling ribbons,
 * a plate for a great hand, and a rising score change. cheer() picks among them from who won and
 * with which hand, and an own win also releases a bonus award that was stored earlier. Banners
 * gather their pieces under one group node that is removed as a whole, while fireworks and ribbons
 * hang on the desk itself and remove themselves.
 */
#include "table/desk/Celebrations.h"

#include <fmt/format.h>

#include "common/Routes.h"
#include "common/device/JavaClasses.h"
#include "common/sound/Sounds.h"
#include "common/text/Money.h"
#include "engine/core/Random.h"
#include "platform/vorn/CVornGenerate.h"
#include "state/DataManager.h"
#include "table/shared/DeskEffects.h"

using namespace engine;

namespace {

// Also the wait before the bonus award appears, so the award comes as the beams start to fade. It
// must stay below kBannerSeconds, because the wait runs on the banner's node.
constexpr float kBeamSeconds = 1.5f;
constexpr float kBannerSeconds = 3.5f;
constexpr int kStarsPerEdge = 7;
constexpr int kRibbons = 200;

Sprite* addSprite(Node& parent, std::string_view picture, Point at, float scale = 1) {
    auto* sprite = parent.add<Sprite>(picture);
    sprite->setPosition(at);
    sprite->setScale(scale);
    return sprite;
}

// The beam is hidden after 1.5 + 0.4 = 1.9 seconds, well before its turn ends, so only part of
// `degrees` is seen. The opposite signs that showBanner passes make its two beams turn against
// each other.
void addBeam(Node& parent, Point at, float scale, float degrees) {
    addSprite(parent, "youwin-linght.png", at)
        ->run(act::spawn(act::sequence(act::scaleTo(0.22f, scale), act::rotateBy(3.6f, degrees)),
                         act::sequence(act::delay(kBeamSeconds), act::fadeOut(0.4f), act::hide())));
}

// Flight and fading have separate random lengths, so some stars vanish before they reach the
// target. None removes itself; the parent must do that.
void addStar(Node& parent, Point target) {
    const float flight = Random::real(1.2f, 2);
    const float life = Random::real(1.2f, 2);
    addSprite(parent, "youwin-star.png", parent.size().center())
        ->run(act::spawn(act::moveTo(flight, target), act::fadeOut(life), act::scaleTo(life, 0.2f),
                         act::rotateBy(2, Random::real(0, 360))));
}

/// One burst upwards and to the sides, and one along the top and bottom edges.
void addStars(Node& parent) {
    constexpr std::array<float, kStarsPerEdge> kRises{35, 88, 166, 288, 400, 600, 700};
    constexpr std::array<float, kStarsPerEdge> kLeftXs{0, 99, 150, 200, 300, 350, 600};
    const auto [width, height] = parent.size();
    for (int i = 0; i < kStarsPerEdge; ++i) {
        addStar(parent, {width, height / 2 + kRises[i]});
        addStar(parent, {kLeftXs[i], height / 2 + kRises[i]});
    }
    for (int i = 0; i < 2 * kStarsPerEdge; ++i) {
        // The first six stars go to the bottom edge at columns 1 to 6, the other eight to the top
        // at columns 0 to 7. For example, i = 6 gives column 0 at the top.
        const bool goesDown = i < kStarsPerEdge - 1;
        const int column = (goesDown ? i : i - kStarsPerEdge) + 1;
        const float inside = Random::real(-35, 53);
        addStar(parent, {width * column / kStarsPerEdge + Random::real(0, 120), goesDown ? inside : height - inside});
    }
}

// Keeps the size at `low` or more in both directions, so a ribbon never turns too slowly to
// notice.
float eitherWay(float low, float high) {
    const float amount = Random::real(low, high);
    return Random::between(0, 1) ? amount : -amount;
}

void addRibbon(Node& parent, int number) {
    auto* ribbon = parent.add<Sprite>(fmt::format("colorRibbon{}.png", number));
    const float x = Random::real(-ribbon->width(), parent.width());
    ribbon->setPosition({x, parent.height() + ribbon->height()});
    ribbon->setScale(Random::real(1.4f, 2));
    ribbon->setOpacity(Random::between(155, 254));
    ribbon->setRotation(Random::real(0, 180));
    // Hidden through its random delay, and shown just as it starts to fall. With the longest delay
    // and fall it is gone after 4.2 seconds.
    ribbon->setVisible(false);

    const float seconds = Random::real(1, 2.2f);
    const float turn = Random::real(0, 180);
    Action tumble = act::flip(seconds, turn, eitherWay(1000, 2000));
    Action roll = act::rotateBy(seconds, eitherWay(100, 300));
    Action fall = act::moveTo(seconds, {x + Random::real(0, 50), -ribbon->height()});
    ribbon->run(act::sequence(act::delay(Random::real(0, 2)), act::show(),
                              act::spawn(std::move(tumble), std::move(roll), std::move(fall)), act::removeSelf()));
}

}  // namespace

void Celebrations::cheer(bool isOwnWin, HandType hand) {
    if (isOwnWin) showWinAnimation();
    // Relies on HandType being ordered by strength. These hands get the ribbon sound in place of
    // the common win sound, whoever won.
    if (hand > HandType::FullHouse) {
        playColorRittonAnimation();
        playCardTypeEffect(hand);
    } else {
        Utilities::PlayCommonSound(isOwnWin ? enumCommonSound::OwnWin : enumCommonSound::OtherPlayerWins);
    }
}

void Celebrations::showWinAnimation() {
    playFireworks();
    showBanner(m_win, "youwin03.png");
    // showBanner() must come first, since it points m_win at the new node that carries this delay.
    m_win->run(deskEffects::after(kBeamSeconds, [this] { showBonusAward(); }));
}

void Celebrations::showBonusAward() {
    // The exchange empties the store, so one award is shown once, and a win without a stored award
    // shows nothing.
    if (const auto award = std::exchange(m_bonusAward, std::nullopt)) {
        routes().table.showLuckEffect(clientState().role().charID, *award);
    }
}

void Celebrations::showMttFinalTable() {
    showBanner(m_finalTable, "final_table.png");
}

void Celebrations::showBanner(Weak<Node>& current, std::string_view picture) {
    if (current) current->removeFromParent();
    Node& group = *m_desk.add<Node>();
    current = &group;
    // Beams, stars and pictures are placed from the group's size, so it must be set before they
    // are added.
    group.setSize(m_desk.size());
    group.run(act::sequence(act::delay(kBannerSeconds), act::removeSelf()));

    const Point middle = group.size().center() + Point{0, 15};
    addBeam(group, middle, 3, 180);
    addBeam(group, middle, 2.2f, -180);
    addSprite(group, "winBack.png", middle, 3)
        ->run(act::sequence(act::fadeOut(0.8f), act::fadeIn(0.8f), act::fadeOut(0.7f)));
    addSprite(group, "winCover.png", middle, 3)->run(act::sequence(act::fadeIn(0.8f), act::fadeOut(0.8f)));
    addStars(group);
    addSprite(group, picture, middle, 0.7f)->run(deskEffects::bannerShow(1.2f, 0.3f));
}

void Celebrations::playFireworks() {
    constexpr int kFrames = 9;
    std::vector<std::string> frames;
    for (int i = 1; i <= kFrames; ++i) frames.push_back(fmt::format("Fireworks_{}.png", i));
    Sprite* fireworks = addSprite(m_desk, frames.front(), m_desk.size().center(), 4);
    fireworks->setVisible(false);
    // The loop has no end of its own; the action below ends it by removing the sprite after one
    // second.
    fireworks->run(act::forever(act::animate(std::move(frames), 0.1f)));
    fireworks->run(act::sequence(act::delay(0.3f), act::show(), act::delay(0.7f), act::removeSelf()));
}

void Celebrations::playColorRittonAnimation() {
    constexpr int kColors = 6;
    // Numbers run from 1 to 6 and start over: ribbon 0 uses picture 1, ribbon 6 picture 1 again.
    for (int i = 0; i < kRibbons; ++i) addRibbon(m_desk, i % kColors + 1);
    Utilities::PlayCommonSound(enumCommonSound::WinRibbon);
}

void Celebrations::playCardTypeEffect(HandType hand) {
    const char* name = hand == HandType::RoyalFlush      ? "piaodai3.png"
                       : hand == HandType::StraightFlush ? "piaodai2.png"
                                                         : "piaodai1.png";
    Sprite* banner = addSprite(m_desk, "piaodai_bg.png", m_desk.size().center() - Point{0, 100}, 0.7f);
    addSprite(*banner, name, banner->size().center() + Point{0, 15});
    banner->run(deskEffects::bannerShow(1, 0.3f));
}

void Celebrations::playMasterChanged(const Node& seat, std::uint32_t previousScore) {
    // Needs the role to hold the new score already. The subtraction is done in signed 64 bits so
    // that a loss stays negative: 100 after 130 gives -30, where unsigned 32 bits would wrap to a
    // huge gain.
    const std::int64_t change = std::int64_t{clientState().role().masterScore} - previousScore;
    if (change == 0) return;
    const std::string text = (change > 0 ? "+" : "-") + Utilities::GetMoneyString(std::abs(change), 3);
    ChipNode* amount = deskEffects::showRisingAmount(m_desk, m_desk.toLocal(seat.worldBox().center()), text);
    // Anchored at its right edge, so the caption ends just left of the amount however wide its
    // picture is.
    addSprite(*amount, "label_dashifen.png", {-10, -3})->setAnchor({1, 0});

    const stVornMainUserData* user = CVornGenerate::sharedVornGenerate()->GetVornMainUserData();
    Java::kActivity.call("sendLevelup", user->id, user->nickname);
}
