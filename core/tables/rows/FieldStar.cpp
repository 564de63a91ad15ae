#include "core/tables/rows/MapRows.h"

const plat::refl::Fields<FieldStar>& FieldStar::fields() {
  static const plat::refl::Fields<FieldStar> f = plat::refl::Fields<FieldStar>(std::string(kClassName))
                                                     .base<Sample>()
                                                     .field("starShipID", &FieldStar::starShipID);
  return f;
}
