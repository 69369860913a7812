/*
 * Fills a row with rank, name and chips: badges for the first three ranks, text for the others.
 * The loader makes the row available to layouts by name, and the table variant adds a log line and
 * hides m_bgSelf on entering.
 */
#include "social/ranking/rankListCell.h"

#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "ui/text/CEmojiManager.h"

namespace {

constexpr std::uint32_t kYi = 100'000'000;
constexpr std::uint32_t kWan = 10'000;
constexpr std::uint32_t kQian = 1'000;
constexpr int kLastCountedRank = 99;
constexpr float kNameWidth = 60;

}  // namespace

rankListCell::rankListCell() {
    loadLayout("rankListTableCell");
    // Until it is filled the row shows no rank.
    for (const auto& badge : m_badges) badge->setVisible(false);
    m_rankTTF->setText("-");
}

void rankListCell::bind(LayoutBindings& layout) {
    layout.member("rank1", m_badges[0]);
    layout.member("rank2", m_badges[1]);
    layout.member("rank3", m_badges[2]);
    layout.member("bgSelf", m_bgSelf);
    layout.member("name", m_name);
    layout.member("num", m_num);
    layout.member("rankTTF", m_rankTTF);
}

// Whole units only, the rest is cut off: 123,456,789 gives 1亿, 56,789 gives 5万 and 9,999 gives 9千.
std::string rankListCell::chipsText(std::uint32_t chips) {
    if (chips >= kYi) return fmt::format("{}亿", chips / kYi);
    if (chips < kWan) return fmt::format("{}千", chips / kQian);
    return fmt::format("{}万", chips / kWan);
}

void rankListCell::setInfo(const Proto::hgRankItem& item, std::string_view name) {
    // Everything is hidden first, so a row can be filled again with another rank. Rank 2 shows
    // m_badges[1], 99 shows its number and 100 shows 99+.
    for (const auto& badge : m_badges) badge->setVisible(false);
    m_rankTTF->setVisible(false);
    const int rank = item.rank;
    if (rank >= 1 && rank <= 3) {
        m_badges[rank - 1]->setVisible(true);
    } else {
        m_rankTTF->setVisible(true);
        m_rankTTF->setText(rank > kLastCountedRank ? "99+" : std::to_string(rank));
    }
    m_num->setText(chipsText(item.chips));
    Utilities::onCutShowText(name, m_name, kNameWidth);
}

void rankListCellLoader::loader() {
    engine::Layout::registerKind<rankListCell>("rankListCell");
}

void rankTableviewListCell::setInfo(const Proto::hgRankItem& item, std::string_view name) {
    engine::log::debug("VORN item.chip:{} name:{}", +item.chips, name);
    rankListCell::setInfo(item, name);
}

void rankTableviewListCell::entered() {
    rankListCell::entered();
    // Runs at every entry, so code that wants the background seen must show it after that.
    m_bgSelf->setVisible(false);
}
