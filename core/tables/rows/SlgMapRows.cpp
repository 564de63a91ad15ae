/*
 * Builds, for three kinds of map row, the table that ties field names to class members. Each
 * fields() call hands out a reference to one function-local static, made on the first call and
 * kept for the rest of the program. The tables hold member pointers and no row data, so a single
 * table serves every row of its class. Fields inherited from Sample come in through
 * base<Sample>().
 */
#include "core/tables/rows/MapRows.h"

const plat::refl::Fields<SlgCorpsFortress>& SlgCorpsFortress::fields() {
  // The initialiser runs once, even when several threads make the first call together; later calls
  // only return the finished table.
  static const plat::refl::Fields<SlgCorpsFortress> f = plat::refl::Fields<SlgCorpsFortress>(std::string(kClassName))
                                                            .base<Sample>()
                                                            .field("baseLevel", &SlgCorpsFortress::baseLevel)
                                                            .field("speed", &SlgCorpsFortress::speed)
                                                            .field("width", &SlgCorpsFortress::width)
                                                            .field("height", &SlgCorpsFortress::height)
                                                            .field("crystal", &SlgCorpsFortress::crystal);
  return f;
}

const plat::refl::Fields<SlgGridConfig>& SlgGridConfig::fields() {
  // Type, resource and modelName carry a separate XML name, so the XML name resourceCost stands
  // for the member resource. Renaming such a member leaves the data's spelling alone as long as
  // the xml option is kept.
  static const plat::refl::Fields<SlgGridConfig> f = plat::refl::Fields<SlgGridConfig>(std::string(kClassName))
                                                         .base<Sample>()
                                                         .field("uid", &SlgGridConfig::uid)
                                                         .field("level", &SlgGridConfig::level)
                                                         .field("Type", &SlgGridConfig::Type, {.xml = "type"})
                                                         .field("resource", &SlgGridConfig::resource, {.xml = "resourceCost"})
                                                         .field("modelName", &SlgGridConfig::modelName, {.xml = "model"})
                                                         .field("conversion", &SlgGridConfig::conversion);
  return f;
}

const plat::refl::Fields<SoloSlgSegment>& SoloSlgSegment::fields() {
  // Here gearId alone has its own XML name, gearid, which differs just in case.
  static const plat::refl::Fields<SoloSlgSegment> f = plat::refl::Fields<SoloSlgSegment>(std::string(kClassName))
                                                          .base<Sample>()
                                                          .field("level", &SoloSlgSegment::level)
                                                          .field("nextLevelSid", &SoloSlgSegment::nextLevelSid)
                                                          .field("minScore", &SoloSlgSegment::minScore)
                                                          .field("needScore", &SoloSlgSegment::needScore)
                                                          .field("winK", &SoloSlgSegment::winK)
                                                          .field("failK", &SoloSlgSegment::failK)
                                                          .field("color", &SoloSlgSegment::color)
                                                          .field("gearId", &SoloSlgSegment::gearId, {.xml = "gearid"});
  return f;
}
