/*
 * Keeps one lazily loaded instance of each packed table and looks up experience rows by level.
 */
#include "state/config/PackedTables.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace table {
namespace {

template <class Table>
const Table* loadedTable(std::string_view name) {
    static auto* table = new Table;
    // A failed load leaves the table empty, so the next call tries again; the caller gets an empty
    // table, not null.
    if (!table->isLoaded() && !table->Load(fmt::format("tables/{}.con32", name))) {
        engine::log::error("{0}.con32文件损坏，请确保xml文件与表格文件的一致性", name);
    }
    return table;
}

}  // namespace

const RoleExpBase* CTableRoleExpBase::GetRoleExpBase(int level) const {
    const auto rows = records();
    // The binary search needs rows in ascending order of level. It stops at the first level not
    // below the one asked for, hence the equality test: among 1, 2 and 4, asking for 3 lands on 4
    // and gives null.
    const auto row = std::ranges::lower_bound(rows, level, {}, [](const RoleExpBase& r) -> int { return r.level; });
    return row != rows.end() && row->level == level ? &*row : nullptr;
}

const CTableRoleExpBase* GetTableRoleExpBase() {
    return loadedTable<CTableRoleExpBase>("RoleExpBase");
}

const CTablePhraseBase* GetTablePhraseBase() {
    return loadedTable<CTablePhraseBase>("PhraseBase");
}

}  // namespace table
