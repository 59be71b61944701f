#pragma once
// What a boost-shop tile sells: the three level-start boosters (1 no fire, 2 double coin,
// 3 fast cook), the heart refill, and two in-level boosters that only have descriptions.
namespace ze {

enum class BoostKind : int { BoostTimer, BoostCustomer, Boost1, Boost2, Boost3, BoostHeart };

// The level-start booster number of a kind (1..3), or 0.
inline int BoosterNumber(BoostKind k) {
  switch (k) {
    case BoostKind::Boost1: return 1;
    case BoostKind::Boost2: return 2;
    case BoostKind::Boost3: return 3;
    default: return 0;
  }
}

}  // namespace ze
