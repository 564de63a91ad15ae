/*
 * Builds the field table through which a Chapter row's members are registered by name, on top of
 * the fields that its Sample base brings.
 */
#include "core/tables/rows/MapRows.h"

const plat::refl::Fields<Chapter>& Chapter::fields() {
  // The table is built on the first call and shared by later ones. The strings are the registered
  // names, separate from the C++ identifiers, so renaming a member leaves its registered name
  // alone unless the string changes too.
  static const plat::refl::Fields<Chapter> f = plat::refl::Fields<Chapter>(std::string(kClassName))
                                                   .base<Sample>()
                                                   .field("info", &Chapter::info)
                                                   .field("level", &Chapter::level)
                                                   .field("metal", &Chapter::metal)
                                                   .field("crystal", &Chapter::crystal)
                                                   .field("coin", &Chapter::coin)
                                                   .field("awardShip", &Chapter::awardShip)
                                                   .field("awardFort", &Chapter::awardFort)
                                                   .field("awardMaterial", &Chapter::awardMaterial)
                                                   .field("awradEquipment", &Chapter::awradEquipment)
                                                   .field("awradTimeHourglass", &Chapter::awradTimeHourglass);
  return f;
}
