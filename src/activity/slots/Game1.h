// The slot machine: three reels spun for chips against the login server, a double-up game on the winnings, and side
// lists and panels. At most one window exists. The double-up tab and the side panels are parts of their own that bind
// to the same layout; their operations keep the names that the window gives them.
//
// The window stands on Game1Data (limits, stamina, pool, lists) and on the slot-machine settings of tableConfig.
#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "activity/slots/DoubleUpTab.h"
#include "activity/slots/SlotPanels.h"
#include "activity/slots/TurnLayer.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Progress.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Button.h"
#include "ui/base/Popup.h"
#include "ui/input/TextFiled.h"

class Game1 : public Popup, public Veziv::UI::TextFiledEvent {
public:
    /// The spin and double-up values of the window.
    struct _configValue {
        static constexpr std::size_t kHistoryLength = 4;
        bool doubleUp = false;  ///< Set by every spin answer, cleared by a new spin and by the end of double-up.
        std::array<int, 3> results{};
        std::uint64_t winnings = 0;
        std::deque<int> history;  ///< Drawn colours, newest first.
        int stars = 0;
        std::int64_t lastActionTime = 0;  ///< Whole seconds.

        void addHistory(int colour);
    };

    /// Replaces a window that exists, and starts the slot machine's music, once the window's sheets are loaded.
    static void show(engine::Node* parent = nullptr);
    static Game1* instance() { return m_Instance; }

    Game1();
    ~Game1() override;

    void HideLayer();
    void refresh();
    void tab1Refresh();
    void switchToTab(int tab);
    bool CanGo(bool showToasts) const;
    void tab1doBegin();
    void tab1doEnd(int left, int middle, int right);
    void tab1onStop(int reel, bool win);

    void onEventDone(Event id, const EventData& data) override;
    void backKeyPressed() override {}
    void onTextEditFinish() override { m_panels.onTextEditFinish(); }

    /// The bet as the label shows it, read as a signed 32-bit number.
    std::int64_t bet() const;
    bool isAutomatic() const { return m_auto2->isVisible(); }
    const _configValue& values() const { return m_values; }
    _configValue& values() { return m_values; }
    const std::array<engine::Ref<TurnLayer>, 3>& reels() const { return m_reels; }
    const DoubleUpTab& doubleUp() const { return m_tab2; }
    void showChips(std::int64_t chips);

private:
    void bind(LayoutBindings& layout) override;
    void entered() override;
    void exited() override;
    void onClickblack() override {}

    void initAnimation();
    engine::Ref<engine::Armature> addAnimation(std::string_view name, engine::Node* parent, engine::Point at, int z);
    void attachTurnLayer();
    void createProgressTili();
    void update1S();
    void requestAllChip();
    void requestHistoryList();
    void requestRank();
    void onGo();
    void onAdd();
    void onSub();
    void setBet(std::uint64_t bet);
    void onSpun(const Proto::stSlotSpin& answer);
    void showWin();
    void setEffectVisibleFalse(engine::Armature& animation, engine::Armature::MovementEvent event,
                               const std::string& movement);
    void onClose();

    static inline Game1* m_Instance = nullptr;
    static inline int m_showings = 0;

    engine::Ref<engine::Node> m_waiting;
    _configValue m_values;
    std::array<engine::Ref<TurnLayer>, 3> m_reels;
    bool m_configLoaded = false;
    int m_reelFlags = 0;
    engine::Ref<engine::Progress> m_staminaBar;

    engine::Ref<engine::Sprite> m_background;
    std::array<engine::Ref<engine::Sprite>, 3> m_frames;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_chips;
    engine::Ref<engine::BitmapLabel> m_pool;
    engine::Ref<engine::BitmapLabel> m_betLabel;
    engine::Ref<engine::Sprite> m_staminaPicture;
    engine::Ref<engine::Label> m_stamina;
    engine::Ref<engine::Button> m_go;
    engine::Ref<engine::Button> m_auto1;
    engine::Ref<engine::Button> m_auto2;
    engine::Ref<engine::Node> m_tab1;
    engine::Ref<engine::Node> m_tab2Node;
    engine::Ref<engine::Sprite> m_arrowLeft;
    engine::Ref<engine::Sprite> m_arrowRight;
    engine::Ref<engine::Node> m_winHolder;
    engine::Ref<engine::Node> m_collectHolder;
    engine::Ref<engine::Node> m_missHolder;

    engine::Ref<engine::Armature> m_goAnimation;
    engine::Ref<engine::Armature> m_pointerLeft;
    engine::Ref<engine::Armature> m_pointerRight;
    engine::Ref<engine::Armature> m_lightning;
    engine::Ref<engine::Armature> m_win;
    engine::Ref<engine::BitmapLabel> m_winNumber;

    DoubleUpTab m_tab2;
    SlotPanels m_panels;

    friend class DoubleUpTab;
};
