#include "activity/slots/SlotRows.h"

#include "common/text/Dates.h"
#include "common/text/Money.h"
#include "ui/text/CEmojiManager.h"

namespace {

constexpr float kNameWidth = 120;

}  // namespace

std::string listCell_t::rowText(int number, std::string_view text) {
    std::string row = "  ";
    if (number > 0) {
        const int filler = number < 10 ? 4 : number < 100 ? 2 : 0;
        row += std::to_string(number) + " " + std::string(static_cast<std::size_t>(filler), ' ');
    }
    return row + std::string(text);
}

void listCell_t::setTitle(int number, std::string_view text) {
    // A line holds a name and an amount, so it may take the whole row: at the row's font that keeps a name of four
    // characters and a seven-digit amount whole.
    Utilities::onCutShowText(rowText(number, text), m_title, width());
}

void rank2Cell_t::setInfo(int index, const rank2Info_t& row) {
    m_index->setText(std::to_string(index));
    Utilities::onCutShowText(row.name, m_name, kNameWidth);
    m_money->setText(Utilities::GetMoneyString(row.amount, 4));
    m_time->setText(Utilities::Time2String(row.time));
}
