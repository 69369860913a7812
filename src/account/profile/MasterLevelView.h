// The master level, its stars and bar, and the master rank with its trend, as every profile shows them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Progress.h"
#include "engine/nodes/Sprite.h"
#include "ui/base/QxLayoutReader.h"

/// The web service's master score of one platform user.
struct MasterAnswer {
    std::string vornid;
    int score = 0;
    int rank = -1;
    int arrow = 0;

    /// Nothing for a text that is no JSON object with a "vornid".
    static std::optional<MasterAnswer> parse(std::string_view text);
};

class MasterLevelView {
public:
    /// Ranks above this are not shown.
    static constexpr int kLastShownRank = 500;
    static constexpr int kUnranked = -1;

    /// `levelPicture` formats the level into the frame of "dsfLvbg".
    explicit MasterLevelView(std::string_view levelPicture) : m_levelPicture(levelPicture) {}

    void bind(LayoutBindings& layout);

    /// The level that a master score reaches and how far into it. Without the level's row only the label changes.
    void showScore(std::int64_t total);
    /// Only the label, for a player of whom nothing is known.
    void showNoLevel();
    /// A level outside 1 to 999 leaves the label as it is.
    void keepLabelOutsideLevels() { m_labelsEveryLevel = false; }

    void showRank(int rank, int trend);
    void showNoRank();

    /// In percent; 0 for a row that needs no score.
    static std::int64_t percentOf(int inLevel, int needexp);

private:
    std::string m_levelPicture;
    bool m_labelsEveryLevel = true;
    engine::Ref<engine::Label> m_level;
    engine::Ref<engine::Sprite> m_levelFrame;
    engine::Ref<engine::Sprite> m_levelGround;
    engine::Ref<engine::Progress> m_bar;
    std::array<engine::Ref<engine::Sprite>, 5> m_stars;
    engine::Ref<engine::Label> m_rank;
    engine::Ref<engine::Sprite> m_trend;
};
