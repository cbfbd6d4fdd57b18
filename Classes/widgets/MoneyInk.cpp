/*
 * Picks white for zero, otherwise red or green by the amount's sign and the language.
 */
#include "widgets/MoneyInk.h"

#include "storage/Localisation.h"

namespace {

constexpr stage::Color3B kRedInk{240, 40, 40};
constexpr stage::Color3B kGreenInk{40, 220, 60};
constexpr stage::Color3B kEvenInk{255, 255, 255};

}  // namespace

stage::Color3B moneyChangeInk(int64_t amount) {
    if (amount == 0) return kEvenInk;
    const bool won = amount > 0;
    // Red when both sides agree: a Chinese win or an English loss.
    return won == isChinese() ? kRedInk : kGreenInk;
}
