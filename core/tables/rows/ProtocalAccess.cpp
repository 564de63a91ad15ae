/*
 * Describes the `response` column on top of the Sample base, in one list built on first use.
 */
#include "core/tables/rows/ProtocalAccess.h"

const plat::refl::Fields<protocalAccess>& protocalAccess::fields() {
  static const plat::refl::Fields<protocalAccess> f =
      plat::refl::Fields<protocalAccess>("protocalAccess").base<Sample>().field("response", &protocalAccess::response);
  return f;
}
