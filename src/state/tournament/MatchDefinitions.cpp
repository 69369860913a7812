/*
 * Gives how many of an item a reward holds, 0 if it has none.
 */
#include "state/tournament/MatchDefinitions.h"

#include "state/Records.h"

std::uint32_t Game_Data_Reward::getNums(std::uint32_t id) const {
    return records::orEmpty(records::find(vecItems, &Game_Data_Reward_Item::nId, id)).nCount;
}
