#pragma once
// Configuration rows: corps levels, positions and the corps boss raid.
// The fields of each class come with the feature that reads them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/tables/Sample.h"
#include "platform/containers/OrderedMap.h"

class CorpsShip;
class CorpsTech;

class Corps : public Row<Corps> {
 public:
  static constexpr std::string_view kClassName = "Corps";

  // Owned state of the player's corps, read from replies.
  std::string uid;
  std::int32_t stockCrystal = 0;
  std::int32_t stockMetal = 0;
  std::int32_t StockCoin = 0;
  // The corps' ships by ship type and its techs by tech id.
  plat::OrderedMap<std::int8_t, std::shared_ptr<CorpsShip>> CorpShips;
  plat::OrderedMap<std::uint8_t, std::shared_ptr<CorpsTech>> techMap;
  // The player's own position row id among the members; 0 when absent.
  std::int16_t myPosition = 0;
};

class CorpsPosition : public Row<CorpsPosition> {
 public:
  static constexpr std::string_view kClassName = "CorpsPosition";

  // Sort weight of the position, higher first in the sign-up list.
  std::int32_t sortid = 0;
  static const plat::refl::Fields<CorpsPosition>& fields() {
    static const plat::refl::Fields<CorpsPosition> f =
        plat::refl::Fields<CorpsPosition>(std::string(kClassName)).base<Sample>().field("sortid", &CorpsPosition::sortid);
    return f;
  }
};

class CorpsBoss : public Row<CorpsBoss> {
 public:
  static constexpr std::string_view kClassName = "CorpsBoss";
};

class CorpsBossMonster : public Row<CorpsBossMonster> {
 public:
  static constexpr std::string_view kClassName = "CorpsBossMonster";
};
