/*
 * Describes the player level row to the reflection layer, binding column names to members on top
 * of those of Sample.
 */
#include "core/tables/rows/PlayerLevel.h"

const plat::refl::Fields<PlayerLevel>& PlayerLevel::fields() {
  // Built once, on the first call; later calls return the same object.
  static const plat::refl::Fields<PlayerLevel> f = plat::refl::Fields<PlayerLevel>("PlayerLevel")
                                                       .base<Sample>()
                                                       .field("level", &PlayerLevel::level)
                                                       .field("needExp", &PlayerLevel::needExp)
                                                       .field("searchPvPNeedMetal", &PlayerLevel::searchPvPNeedMetal);
  return f;
}
