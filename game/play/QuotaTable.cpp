/*
 * Publishes the starting component as the shared instance, then zeroes its restaurant's counters.
 */
#include "game/play/QuotaTable.h"

#include "game/play/QuotaBook.h"

namespace ze {

void QuotaTable::Start() {
  instance = this;
  QuotaBook::ClearCounters(restaurant);
}

}  // namespace ze
