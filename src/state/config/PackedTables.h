// The two packed tables of the bundle: experience levels and phrases.
#pragma once

#include "state/config/CTableDataBase.h"

namespace table {

struct [[gnu::packed]] RoleExpBase {
    std::uint16_t level;
    std::uint32_t exp;  ///< Needed to reach the next level.
};
static_assert(sizeof(RoleExpBase) == 6);

class CTableRoleExpBase : public CTableBase<RoleExpBase> {
public:
    /// Null for a level that the table lacks.
    const RoleExpBase* GetRoleExpBase(int level) const;
};

struct [[gnu::packed]] PhraseBase {
    std::uint32_t id;
    std::uint32_t text;  ///< For CTableDataBase::text.
};

using CTablePhraseBase = CTableBase<PhraseBase>;

/// Each loads its file when the table is still empty.
const CTableRoleExpBase* GetTableRoleExpBase();
const CTablePhraseBase* GetTablePhraseBase();

}  // namespace table
