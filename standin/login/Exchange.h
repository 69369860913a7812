// The goods of the exchange: what they cost and bring, and the catalogue file that lists them.
#pragma once

#include <string>

#include "standin/world/Person.h"

namespace standin {

/// Takes the price from the player and gives him the good. False for an unknown good and for one he cannot pay.
bool exchangeGood(Player& player, std::uint32_t exchangeID);

std::string exchangeCatalogueXml();

}  // namespace standin
