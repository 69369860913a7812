/*
 * Turns a master score and rank into the label, frame, bar, stars and trend arrow that bind has
 * tied to the layout. showScore looks the level up in the configuration table, and showRank works
 * from the web service's figures, which MasterAnswer::parse reads. bind has to run before the show
 * methods, as they use its nodes unchecked.
 */
#include "account/profile/MasterLevelView.h"

#include "engine/io/JsonValue.h"
#include "state/config/tableConfig.h"

namespace {

constexpr int kPercentPerStar = 20;
constexpr int kHighestLabelledLevel = 999;
constexpr std::array kArrows{"jiantou_2.png", "jiantou_3.png", "jiantou_4.png"};

// A picture that does not exist leaves the sprite with the one it had.
void showIfExists(engine::Sprite& sprite, const std::string& picture) {
    if (engine::Sprite::exists(picture)) sprite.setPicture(picture);
}

}  // namespace

std::optional<MasterAnswer> MasterAnswer::parse(std::string_view text) {
    const auto json = engine::JsonValue::parseObject(text);
    if (!json || (*json)["vornid"].isNull()) return std::nullopt;
    return MasterAnswer{.vornid = (*json)["vornid"].text(),
                        .score = static_cast<int>((*json)["score"].integer()),
                        .rank = static_cast<int>((*json)["rank"].integer(-1)),
                        .arrow = static_cast<int>((*json)["arrow"].integer())};
}

void MasterLevelView::bind(LayoutBindings& layout) {
    layout.member("_labelLV", m_level);
    layout.member("dsfLvbg", m_levelFrame);
    layout.member("dsfLvImageBg", m_levelGround);
    layout.member("_progressMaster", m_bar);
    for (std::size_t i = 0; i < m_stars.size(); ++i) layout.member(fmt::format("_star{}", i + 1), m_stars[i]);
    layout.member("_rankValue", m_rank);
    layout.member("_upOrDown", m_trend);
}

std::int64_t MasterLevelView::percentOf(int inLevel, int needexp) {
    // Widened before the multiplication, as 30000000 * 100 would overflow an int. A score of 90
    // into a level that needs 200 gives 45.
    return needexp > 0 ? std::int64_t{inLevel} * 100 / needexp : 0;
}

void MasterLevelView::showNoLevel() {
    m_level->setText("LV0");
}

void MasterLevelView::showScore(std::int64_t total) {
    const tableConfig* levels = tableConfig::getInstance();
    int inLevel = 0;
    // The call also fills inLevel, the score gained within the level, which the bar and the stars
    // are worked out from.
    const int level = levels->tableMasterLevel_getLevelByTotalExp(total, inLevel);
    if (m_labelsEveryLevel || (level >= 1 && level <= kHighestLabelledLevel))
        m_level->setText(fmt::format("LV{}", level));
    tableMasterLevel row;
    if (!levels->tableMasterLevel_findData(level, row)) return;
    showIfExists(*m_levelFrame, fmt::vformat(m_levelPicture, fmt::make_format_args(level)));
    showIfExists(*m_levelGround, fmt::format("DZ_Lv{}Bg.png", level));
    const std::int64_t percent = percentOf(inLevel, row.needexp);
    m_bar->setPercent(static_cast<float>(percent));
    // Both pictures have to exist, or the stars stay as they are rather than change in part.
    if (!engine::Sprite::exists("star_an.png") || !engine::Sprite::exists("star_light.png")) return;
    for (int i = 0; i < std::ssize(m_stars); ++i) {
        // The thresholds are 20, 40, 60, 80 and 100, so 45 percent lights two stars and the fifth
        // needs a full level.
        const bool lit = percent >= kPercentPerStar * (i + 1);
        m_stars[i]->setPicture(lit ? "star_light.png" : "star_an.png");
    }
}

void MasterLevelView::showRank(int rank, int trend) {
    // A rank of 500 is still shown as a number; 501 and -1 give the text for unranked.
    m_rank->setText(rank == kUnranked || rank > kLastShownRank ? "未进排名" : std::to_string(rank));
    // showNoRank may have hidden the arrow before.
    m_trend->setVisible(true);
    // The trend is shifted by one into the array: -1 takes the first arrow, 0 the second and 1 the
    // third. Another value keeps the present picture.
    if (trend >= -1 && trend <= 1) m_trend->setPicture(kArrows[trend + 1]);
}

void MasterLevelView::showNoRank() {
    m_rank->setText("未进排名");
    m_trend->setVisible(false);
}
