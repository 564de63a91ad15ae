#include "core/tables/rows/MapRows.h"

#include <climits>
#include <cstdint>

#include <fmt/format.h>

#include "core/tables/rows/ConfigTexts.h"
#include "platform/log/Log.h"

const plat::refl::Fields<FieldStar>& FieldStar::fields() {
  static const plat::refl::Fields<FieldStar> f = plat::refl::Fields<FieldStar>(std::string(kClassName))
                                                     .base<Sample>()
                                                     .field("recommendLineup", &FieldStar::recommendLineup)
                                                     .field("starShipID", &FieldStar::starShipID)
                                                     .field("starShipSwitch", &FieldStar::starShipSwitch);
  return f;
}

const std::vector<std::int16_t>& FieldStar::RecommandList() {
  if (recommandList) return *recommandList;
  recommandList.emplace();
  if (recommendLineup.empty()) return *recommandList;
  try {
    for (const std::int32_t id : config_texts::Ints(recommendLineup, {kClassName, sid, "recommendLineup"})) {
      if (id < INT16_MIN || id > INT16_MAX) {
        plat::log::warning(fmt::format("star {}: recommended gear {} is no row id, skipped", sid, id));
        continue;
      }
      recommandList->push_back(static_cast<std::int16_t>(id));
    }
  } catch (const ConfigTextError& e) {
    plat::log::warning(e.what());
    recommandList->clear();
  }
  return *recommandList;
}
