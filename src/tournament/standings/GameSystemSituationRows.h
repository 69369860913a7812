// The rows of the in-match standings window: a player's standing, a place's prize and a blind level. Two further
// rows are kept for the layouts that name them, though the window lists neither.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/base/Screen.h"

/// A player's place, chips and name.
class GameSystemSituationItemRank : public View {
public:
    static constexpr engine::Size kSize{878, 94};

    GameSystemSituationItemRank();
    void setProperty(int rank, std::uint32_t chips, std::string_view name);

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Label> m_rankLabel, m_nums, m_gameName;
    engine::Ref<engine::Sprite> m_gold;
};

/// A place's prize: the first item of its row and the master score.
class GameSystemSituationItemReward : public View {
public:
    static constexpr engine::Size kSize{878, 73};

    GameSystemSituationItemReward();
    /// A prize without an item shows a count of 0 and no picture.
    void setProperty(int place, std::optional<std::uint32_t> itemId, std::uint32_t count, int masterScore);

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Sprite> m_rankSprite, m_icon;
    engine::Ref<engine::Label> m_otherRank, m_cmNum, m_masterExp;
};

/// A blind level, and whether rebuys or add-ons end at it.
class GameSystemSituationItemIncBlind : public View {
public:
    static constexpr engine::Size kSize{878, 60};

    explicit GameSystemSituationItemIncBlind(bool multiTable);
    void setProperty(int level, int smallBlind, int intervalSeconds, int ante, bool addOnEnds, bool rebuyEnds);

private:
    void bind(LayoutBindings& layout) override;

    engine::Ref<engine::Label> m_rankNum, m_blind, m_time, m_preblind, m_rebuyTTF, m_addInTTF;
    engine::Ref<engine::Node> m_bg;
};

/// A standings row as a layer of its own, which takes the top of the active layers while it is on stage.
class GameSystemSituationItem : public Screen {
public:
    GameSystemSituationItem();

private:
    void entered() override;
};

/// A sit-and-go blind row that shows its layout as it stands: filling it changes nothing.
class GameSystemSituationItemSituation : public View {
public:
    static constexpr engine::Size kSize{878, 60};

    GameSystemSituationItemSituation();
    void setProperty(int, int, int) {}
};
