#include "activity/slots/Game1.h"

#include <charconv>

#include "common/sound/Sounds.h"
#include "common/text/Encoding.h"
#include "common/text/Money.h"
#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/nodes/ClipNode.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "net/ServerLinks.h"
#include "proto/Slots.h"
#include "state/DataManager.h"
#include "state/config/tableConfig.h"
#include "state/slots/Game1Data.h"
#include "ui/dialogs/MyToast.h"
#include "ui/dialogs/Waitting.h"
#include "ui/text/CEmojiManager.h"

using namespace engine;

namespace {

constexpr std::string_view kSheet = "Images/game2.plist";
constexpr std::string_view kSheetPicture = "Images/game2.png";
// The window's animations, each with a sheet of its own.
constexpr std::array<std::string_view, 7> kAnimations{
    "laohuji_ranshao_001",  "laohuji_anniu_01",  "laohuji_zhizhen",       "laohuji_Eff_miss",
    "laohuji_Eff_shandian", "laohuji_Eff_huode", "laohuji_Eff_jinbi_shou"};
constexpr float kNameWidth = 140;
constexpr int kListSpacing = 30;  // Seconds between two requests of one list.
constexpr float kNextAutomaticSpin = 0.5f;
constexpr float kToDoubleUp = 1.0f;
enum Reel { Left = 1, Middle = 2, Right = 3 };
constexpr int kSpinning = 1;
constexpr int kAllStopped = 15;
constexpr int kSpinOver = 14;

std::int64_t now() {
    return Clock::unixSeconds();
}

bool isDue(int lastRequest) {
    return lastRequest == 0 || now() - lastRequest >= kListSpacing;
}

void requestList(std::uint8_t kind) {
    Proto::stSlotListC request;
    request.kind = kind;
    SendLoginServerData(request);
}

std::vector<std::string> textsOf(const auto& list) {
    std::vector<std::string> texts;
    for (const auto& entry : list) texts.emplace_back(entry.view());
    return texts;
}

}  // namespace

void Game1::_configValue::addHistory(int colour) {
    while (history.size() > kHistoryLength - 1) history.pop_back();
    history.push_front(colour);
}

void Game1::show(Node* parent) {
    // The sheets are decoded and sent to GL in the background first, so that the window does not decode them in its
    // opening frame; it shows a few frames after the touch. Only the latest touch opens one.
    const int showing = ++m_showings;
    std::vector<std::string> sheets{std::string(kSheetPicture)};
    for (std::string_view name : kAnimations) sheets.push_back(fmt::format("animation/{0}/{0}0.png", name));
    // Where a popup opened now would go; one that would leave with the scene that leaves is not opened.
    const Weak<Node> scene = parent ? Director::shared().upcomingScene() : Popup::placeOf(nullptr);
    TextureCache::shared().loadAhead(
        std::move(sheets), [showing, scene, parent = Weak<Node>(parent), wasGiven = parent != nullptr] {
            if (showing != m_showings) return;
            // Not over a scene that has gone or is going meanwhile, nor into a parent that has.
            if (!scene || scene.get() != Director::shared().upcomingScene() || (wasGiven && !parent)) return;
            // The older window leaves after the newer exists, so that it leaves the sheets loaded.
            Ref<Game1> older = m_Instance;
            const auto window = make<Game1>();
            if (older) older->removeFromParent();
            window->open(wasGiven ? parent.get() : scene.get());
            Utilities::PlayBackGroundSound(enumBackGroundSound::SlotMachine, true);
        });
}

Game1::Game1() : m_tab2(*this), m_panels(*this) {
    m_Instance = this;
    FrameCache::shared().addFrames(kSheet);
    loadLayout("game1");
    m_tab2.setRateLabels();
    initAnimation();
}

Game1::~Game1() {
    // A window replaced by a newer one goes at the end of the frame, after the newer one has started its music.
    if (m_Instance != this) return;
    m_Instance = nullptr;
    Utilities::PlayBackGroundSound(enumBackGroundSound::Lobby, true);
}

void Game1::bind(LayoutBindings& layout) {
    bindFrame(layout, "machine", "dim");
    layout.member("_spriteBg", m_background);
    layout.member("spriteTab1Left", m_frames[0]);
    layout.member("spriteTab1Middle", m_frames[1]);
    layout.member("spriteTab1Right", m_frames[2]);
    layout.member("labelName", m_name);
    layout.member("labelChip", m_chips);
    layout.member("labelBMFontAll", m_pool);
    layout.member("labelBMFontYazhu", m_betLabel);
    layout.member("processBarTili", m_staminaPicture);
    layout.member("labelTili", m_stamina);
    layout.member("btnGo", m_go);
    layout.member("btnAuto1", m_auto1);
    layout.member("btnAuto2", m_auto2);
    layout.member("nodeGameTab1", m_tab1);
    layout.member("nodeGameTab2", m_tab2Node);
    layout.member("spriteArrowLeft", m_arrowLeft);
    layout.member("spriteArrowRight", m_arrowRight);
    layout.member("nodeWinEffect2", m_winHolder);
    layout.member("nodeEffectShoufen", m_collectHolder);
    layout.member("nodeEffectLost", m_missHolder);
    layout.handler("onClose", [this] { onClose(); });
    layout.handler("onAdd", [this] { onAdd(); });
    layout.handler("onSub", [this] { onSub(); });
    layout.handler("onAuto1", [this] {
        m_auto1->setVisible(false);
        m_auto2->setVisible(true);
    });
    layout.handler("onAuto2", [this] {
        m_auto1->setVisible(true);
        m_auto2->setVisible(false);
    });
    // Go acts as the button goes down.
    layout.handler("onGo", [] {});
    m_tab2.bind(layout);
    m_panels.bind(layout);
}

Ref<Armature> Game1::addAnimation(std::string_view name, Node* parent, Point at, int z) {
    Ref<Armature> animation = Armature::load(name);
    if (!animation) return nullptr;
    animation->setPosition(at);
    parent->addChild(animation, z);
    return animation;
}

void Game1::initAnimation() {
    m_background->setOpacity(0);
    m_background->setZOrder(2);
    if (auto board = addAnimation("laohuji_ranshao_001", m_background->parent(), m_background->position(), 1)) {
        board->play("Play");
    }
    m_go->setOpacity(0);
    m_go->on(ControlEvent::TouchDown, [this] { onGo(); });
    m_goAnimation = addAnimation("laohuji_anniu_01", m_go->parent(), m_go->position(), m_go->zOrder());
    if (m_goAnimation) m_goAnimation->play("Play_1");
    m_arrowLeft->setVisible(false);
    m_arrowRight->setVisible(false);
    m_pointerLeft = addAnimation("laohuji_zhizhen", m_arrowLeft->parent(), m_arrowLeft->position(), 0);
    m_pointerRight = addAnimation("laohuji_zhizhen", m_arrowRight->parent(), m_arrowRight->position(), 0);
    if (m_pointerLeft) m_pointerLeft->play("Play_3");
    if (m_pointerRight) m_pointerRight->play("Play_1");

    const auto listen = [this](Armature& animation, Armature::MovementEvent event, const std::string& movement) {
        setEffectVisibleFalse(animation, event, movement);
    };
    if (auto miss = addAnimation("laohuji_Eff_miss", m_missHolder->parent(), m_missHolder->position(), 6)) {
        miss->setVisible(false);
        m_tab2.attachMissAnimation(miss);
    }
    const Point between{(m_arrowLeft->position().x + m_arrowRight->position().x) / 2, m_arrowLeft->position().y};
    m_lightning = addAnimation("laohuji_Eff_shandian", m_arrowLeft->parent(), between, 3);
    m_win = addAnimation("laohuji_Eff_huode", m_winHolder, {}, 3);
    m_winNumber = m_winHolder->add<BitmapLabel>("Images/font/number2.fnt");
    m_winNumber->setOpacity(0);
    m_winNumber->setPosition({0, -20});
    m_winNumber->setZOrder(4);
    for (Armature* effect : {m_lightning.get(), m_win.get()}) {
        if (!effect) continue;
        effect->setVisible(false);
        effect->setMovementListener(listen);
    }
    if (auto coins = addAnimation("laohuji_Eff_jinbi_shou", m_collectHolder, {}, 3)) {
        coins->setVisible(false);
        coins->setMovementListener(listen);
        m_tab2.attachCollectAnimation(coins);
    }
}

void Game1::entered() {
    Popup::entered();
    timers().every("update1S", 1.0f, [this] { update1S(); });
    SendLoginServerData(Proto::stSlotLimitsC());
    requestList(Proto::stSlotListC::Pool);
    SendLoginServerData(Proto::stSlotStaminaC());
    m_tab2.entered();
    if (tableConfig::getInstance()->tableTiger_isLoaded()) {
        switchToTab(1);
        m_configLoaded = true;
        refresh();
    } else {
        m_waiting = Waitting::create();
        m_waiting->setPosition(toLocal(runningScene()->size().center()));
        addChild(m_waiting, 20);
        tableConfig::getInstance()->tableTiger_request();
    }
    m_auto1->setVisible(true);
    m_auto2->setVisible(false);
    m_panels.closeAll();
}

void Game1::exited() {
    timers().cancelAll();
    Popup::exited();
    // Not before: the window shows its pictures and hears its answers while it closes. A newer window keeps the sheet.
    if (m_Instance != this) return;
    FrameCache::shared().removeFrames(kSheet);
    TextureCache::shared().remove(kSheetPicture);
}

void Game1::HideLayer() {
    close();
}

void Game1::onClose() {
    HideLayer();
}

void Game1::onEventDone(Event id, const EventData& data) {
    Game1Data& store = *Game1Data::getInstance();
    switch (id) {
        case Event::ChipsRefreshed: return showChips(clientState().role().chips);
        case Event::SlotMachineConfigDownloaded:
            if (!m_waiting) return;
            tableConfig::getInstance()->tableTiger_loadData(data.text());
            m_waiting->removeFromParent();
            m_waiting = nullptr;
            m_configLoaded = true;
            switchToTab(1);
            return refresh();
        case Event::SlotLimitsArrived:
            if (const auto* limits = data.as<Proto::stSlotLimits>()) {
                store.defaultBet = static_cast<std::uint64_t>(limits->defaultBet);
                store.betStep = static_cast<std::uint64_t>(limits->betStep);
                store.maxBet = static_cast<std::uint64_t>(limits->maxBet);
                store.minBet = static_cast<std::uint64_t>(limits->minBet);
                refresh();
            }
            return;
        case Event::SlotStaminaArrived:
            if (const auto* stamina = data.as<Proto::stSlotStamina>()) {
                store.stamina = stamina->stamina;
                store.maxStamina = stamina->maxStamina;
                refresh();
            }
            return;
        case Event::SlotPoolArrived:
            if (const auto* pool = data.as<Proto::stSlotPool>()) {
                store.poolTotal = static_cast<std::uint64_t>(pool->total);
                refresh();
            }
            return;
        case Event::SlotSpun:
            if (const auto* answer = data.as<Proto::stSlotSpin>()) onSpun(*answer);
            return;
        case Event::SlotDoubledUp:
            if (const auto* answer = data.as<Proto::stSlotDoubleUp>()) m_tab2.onGuessed(*answer);
            return;
        case Event::SlotCollected:
            if (data.as<Proto::stSlotCollected>()) m_tab2.tab2onEnd();
            return;
        case Event::SlotRankingArrived:
            if (const auto* list = data.as<Proto::ListView<Proto::stSlotRanking>>(); list && !list->entries.empty()) {
                store.rankTexts = textsOf(*list);
                m_panels.refreshRank();
            }
            return;
        case Event::SlotHistoryArrived:
            if (const auto* list = data.as<Proto::ListView<Proto::stSlotHistory>>(); list && !list->entries.empty()) {
                store.historyTexts = textsOf(*list);
                m_panels.refreshHistoryList();
            }
            return;
        default: return;
    }
}

void Game1::refresh() {
    tab1Refresh();
    m_tab2.tab2Refresh();
    const auto& role = clientState().role();
    if (role.charID != 0) {
        Utilities::onCutShowText(Utilities::eitherToUTF8(role.roleName.view()), m_name, kNameWidth);
        showChips(role.chips);
    }
    m_panels.refreshHistoryList();
    m_panels.refreshRank();
}

void Game1::showChips(std::int64_t chips) {
    m_chips->setText(Utilities::numberConvertToThousands(chips));
}

void Game1::tab1Refresh() {
    const Game1Data& store = *Game1Data::getInstance();
    if (m_configLoaded && !m_reels[0]) attachTurnLayer();
    m_pool->setText(Utilities::numberConvertToThousands(static_cast<std::int64_t>(store.poolTotal)));
    if (!m_staminaBar) createProgressTili();
    // Before the stamina arrives its maximum is 0, and the bar is empty.
    m_staminaBar->setPercent(store.maxStamina > 0 ? static_cast<float>(store.stamina) * 100 / store.maxStamina : 0);
    m_stamina->setText(fmt::format("{}/{}", store.stamina, store.maxStamina));
    m_stamina->setZOrder(2);
    setBet(store.defaultBet);
}

void Game1::attachTurnLayer() {
    const auto& symbols = tableConfig::getInstance()->tigerSymbols();
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        Sprite& frame = *m_frames[i];
        const Size size = frame.size();
        auto clip = make<ClipNode>(size);
        clip->setPosition(frame.position() - Point{frame.anchor().x * size.width, frame.anchor().y * size.height});
        m_reels[i] = clip->add<TurnLayer>(size);
        for (const tableTiger& symbol : symbols) m_reels[i]->addSprite(symbol.id, symbol.img);
        m_reels[i]->resetPosition();
        frame.parent()->addChild(clip, frame.zOrder() + 1);
    }
}

void Game1::createProgressTili() {
    m_staminaPicture->setVisible(false);
    m_staminaBar = make<Progress>(m_staminaPicture->pictureName(), Progress::Shape::Bar);
    m_staminaBar->setPosition(m_staminaPicture->position());
    m_staminaBar->setAnchor(m_staminaPicture->anchor());
    m_staminaBar->setScale(m_staminaPicture->scaleX(), m_staminaPicture->scaleY());
    m_staminaBar->setPercent(0);
    m_staminaPicture->parent()->addChild(m_staminaBar, m_staminaPicture->zOrder());
}

void Game1::switchToTab(int tab) {
    m_tab1->setVisible(tab == 1);
    m_tab2Node->setVisible(tab != 1);
    if (tab == 1) {
        m_go->enableTouches();
        return;
    }
    m_go->disableTouches();
    m_tab2.prepare();
}

std::int64_t Game1::bet() const {
    const std::string_view text = m_betLabel->text();
    std::int32_t bet = 0;
    std::from_chars(text.data(), text.data() + text.size(), bet);
    return bet;
}

void Game1::setBet(std::uint64_t bet) {
    m_betLabel->setText(fmt::format("{}", bet));
}

bool Game1::CanGo(bool showToasts) const {
    const int perGo = tableConfig::getInstance()->tigerSettings().tiliPerGo;
    if (perGo > 0 && Game1Data::getInstance()->stamina < perGo) {
        if (showToasts) MyToast::sendeToast("体力不足");
        return false;
    }
    if (clientState().role().chips >= bet()) return true;
    if (showToasts) MyToast::sendeToast("金币不足");
    return false;
}

void Game1::onGo() {
    if (!CanGo(true)) return;
    if (m_goAnimation) m_goAnimation->play("Play_2");
    const TigerSettings& settings = tableConfig::getInstance()->tigerSettings();
    // Reels cannot turn without a positive acceleration and top speed.
    if (!m_configLoaded || settings.accelerationSpeed <= 0 || settings.maxSpeed <= 0) {
        return MyToast::sendeToast("配置文件没有加载成功");
    }
    if (m_reelFlags & kSpinning) return MyToast::sendeToast("游戏还在进行中");
    // A spin started by hand takes the place of the automatic one that waits, which would be a second bet.
    timers().cancel("nextSpin");
    tab1doBegin();
}

void Game1::tab1doBegin() {
    if (m_pointerLeft) m_pointerLeft->play("Play_4");
    if (m_pointerRight) m_pointerRight->play("Play_2");
    const TigerSettings& settings = tableConfig::getInstance()->tigerSettings();
    for (const auto& reel : m_reels) reel->doBegin(settings.accelerationSpeed, settings.maxSpeed);
    m_reelFlags = kSpinning;
    m_values.doubleUp = false;
    m_values.results = {};
    m_values.winnings = 0;
    Utilities::PlayCommonSound(enumCommonSound::SlotSpin);
    Proto::stSlotSpinC request;
    request.bet = bet();
    SendLoginServerData(request);
}

void Game1::onSpun(const Proto::stSlotSpin& answer) {
    m_values.doubleUp = true;
    m_values.lastActionTime = now();
    m_values.results = {answer.symbols[0], answer.symbols[1], answer.symbols[2]};
    m_values.winnings = static_cast<std::uint64_t>(answer.winnings);
    tab1doEnd(answer.symbols[0], answer.symbols[1], answer.symbols[2]);
}

void Game1::tab1doEnd(int left, int middle, int right) {
    if (!m_reels[0]) return;
    const bool win = left == middle && middle == right;
    const int results[] = {left, middle, right};
    for (int reel = Left; reel <= Right; ++reel) {
        m_reels[static_cast<std::size_t>(reel - 1)]->doEnd(results[reel - 1], [reel, win] {
            if (m_Instance) m_Instance->tab1onStop(reel, win);
        });
    }
}

void Game1::tab1onStop(int reel, bool win) {
    if (!(m_reelFlags & kSpinning)) return;
    m_reelFlags |= 1 << reel;
    // The reels stop close together, and a few effects at most sound at once: the chime of a win takes the place of
    // the last reel's knock rather than being the one that is dropped.
    if (m_reelFlags != kAllStopped || !win) Utilities::PlayCommonSound(enumCommonSound::SlotStop);
    if (m_reelFlags != kAllStopped) return;
    m_reelFlags = kSpinOver;
    if (m_pointerLeft) m_pointerLeft->play("Play_3");
    if (m_pointerRight) m_pointerRight->play("Play_1");
    if (win) return showWin();
    if (isAutomatic() && CanGo(false)) timers().after("nextSpin", kNextAutomaticSpin, [this] { tab1doBegin(); });
}

void Game1::showWin() {
    Utilities::PlayCommonSound(enumCommonSound::SlotWin);
    if (m_lightning) {
        m_lightning->setVisible(true);
        m_lightning->play("Play");
    }
    if (m_win) m_win->setVisible(true);
    m_winNumber->setText(Utilities::numberConvertToThousands(static_cast<std::int64_t>(m_values.winnings)));
    m_winNumber->stopAllActions();
    m_winNumber->run(act::sequence(act::fadeIn(0.4f), act::delay(0.4f), act::fadeOut(0.2f)));
    if (m_win) m_win->play("Play");
    m_go->disableTouches();
    timers().after("toDoubleUp", kToDoubleUp, [this] { switchToTab(2); });
}

void Game1::setEffectVisibleFalse(Armature& animation, Armature::MovementEvent event, const std::string& movement) {
    log::info("vvvvv {},{},{}", static_cast<const void*>(&animation), static_cast<int>(event), movement);
    if (event != Armature::MovementEvent::Complete || !m_collectHolder->isHaveChild(&animation)) return;
    m_tab2.collectFinished();
    switchToTab(1);
}

void Game1::update1S() {
    requestAllChip();
    requestHistoryList();
    requestRank();
    m_tab2.collectWhenIdle();
}

void Game1::requestAllChip() {
    Game1Data& store = *Game1Data::getInstance();
    if (!isDue(store.poolRequestTime)) return;
    requestList(Proto::stSlotListC::Pool);
    store.poolRequestTime = static_cast<int>(now());
}

void Game1::requestHistoryList() {
    Game1Data& store = *Game1Data::getInstance();
    if (!isDue(store.historyRequestTime)) return;
    requestList(Proto::stSlotListC::History);
    store.historyRequestTime = static_cast<int>(now());
}

void Game1::requestRank() {
    Game1Data& store = *Game1Data::getInstance();
    if (!isDue(store.rankRequestTime)) return;
    requestList(Proto::stSlotListC::Ranking);
    store.rankRequestTime = static_cast<int>(now());
}

void Game1::onAdd() {
    const Game1Data& store = *Game1Data::getInstance();
    const auto current = static_cast<std::uint64_t>(bet());
    if (current >= store.maxBet) return MyToast::sendeToast(fmt::format("最大值为{}", store.maxBet));
    setBet(std::min(current + store.betStep, store.maxBet));
}

void Game1::onSub() {
    const Game1Data& store = *Game1Data::getInstance();
    const auto current = static_cast<std::uint64_t>(bet());
    if (store.minBet >= current) return MyToast::sendeToast(fmt::format("最小值为{}", store.minBet));
    setBet(current - store.minBet < store.betStep ? store.minBet : current - store.betStep);
}
