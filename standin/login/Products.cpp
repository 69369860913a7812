/*
 * Holds the shop's price list and finds an entry by its full product id.
 */
#include "standin/login/Products.h"

namespace standin {
namespace {

// Values stand in the order number, yuan, chips, horns, once, jewelPack. Those left out keep their
// defaults, so a plain chip product has jewelPack -1.
constexpr Product kProducts[] = {
    // Chips, as the shop's cards promise them.
    {15, 6, 60'000},
    {21, 12, 125'000},
    {16, 30, 310'000},
    {17, 68, 720'000},
    {18, 198, 2'130'000},
    {19, 328, 3'600'000},
    {20, 648, 7'280'000},
    {30, 1000, 11'280'000},
    {36, 666, 8'880'000, 0, Product::YearPack},
    // Jewel packs.
    {27, 6, 60'000, 0, Product::No, 0},
    {26, 30, 300'000, 0, Product::No, 1},
    {25, 68, 680'000, 0, Product::No, 2},
    {24, 198, 1'980'000, 0, Product::No, 3},
    {23, 328, 3'280'000, 0, Product::No, 4},
    {28, 648, 6'480'000, 0, Product::No, 5},
    {29, 12, 240'000, 0, Product::FirstPack, 6},
    // Horns.
    {31, 50, 0, 10},
    {32, 158, 0, 35},
};

}  // namespace

// The whole id is compared, so one ending in 3 does not find product 30. The result points into
// the static table and must not be freed.
const Product* findProduct(std::string_view productID) {
    const auto* found = std::ranges::find_if(kProducts, [&](const Product& product) {
        return productID == fmt::format("com.quisel.game.qelt.{}", product.number);
    });
    return found == std::end(kProducts) ? nullptr : found;
}

}  // namespace standin
