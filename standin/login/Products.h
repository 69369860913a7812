// What the shop's products cost and bring.
#pragma once

#include <string_view>

#include "proto/Message.h"

namespace standin {

struct Product {
    enum Once { No, FirstPack, YearPack };

    int number = 0;  ///< What the product id ends in.
    int yuan = 0;
    Proto::Chips chips = 0;
    int horns = 0;
    Once once = No;
    int jewelPack = -1;  ///< Which of the seven jewel packs, or -1 for none.
};

/// Null for a product that is not on sale.
const Product* findProduct(std::string_view productID);

}  // namespace standin
