#pragma once
// The rating prompt; so far only where it was opened from.
namespace ze {

struct RatingPopup {
  static inline bool fromRate = false;  // opened after a level (false: from the map)
};

}  // namespace ze
