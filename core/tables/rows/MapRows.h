#pragma once
// Configuration rows: the campaign chapters and stars and the strategic map.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include "core/tables/Sample.h"
#include "core/timer/TimeEvent.h"
#include <string>
#include <memory>
#include <cstdint>
#include <optional>
#include <vector>

class Chapter : public Row<Chapter> {
 public:
  static constexpr std::string_view kClassName = "Chapter";
};

class FieldStar : public Row<FieldStar> {
 public:
  static constexpr std::string_view kClassName = "FieldStar";

  // Recommended gear: prop row ids separated by ",".
  std::string recommendLineup;
  // 1 lets the player pilot the flagship in this star's battle.
  std::int32_t starShipSwitch = 0;

  // recommendLineup as row ids, parsed once; empty for an empty text. A piece that is
  // no 16-bit number is skipped with a warning.
  const std::vector<std::int16_t>& RecommandList();
  // The star can be taken again or its flagship switch is 1.
  bool CanPlayPlain() const { return takenAgain || starShipSwitch == 1; }

  // Owned state.
  bool takenAgain = false;
  std::int8_t score = 0;
  std::int32_t metalAward = 0;
  std::int32_t crystalAward = 0;
  std::shared_ptr<TimeEvent> refreshEvent;
  // The ship row of the flagship flown at this star.
  std::int32_t starShipID = 0;
  // The cache of RecommandList.
  std::optional<std::vector<std::int16_t>> recommandList;

  static const plat::refl::Fields<FieldStar>& fields();
};

// A corps fortress kind; loaded with the tables, looked up by nothing yet.
class SlgCorpsFortress : public Row<SlgCorpsFortress> {
 public:
  static constexpr std::string_view kClassName = "SlgCorpsFortress";

  std::uint8_t baseLevel = 0;
  float speed = 0.0f;
  std::uint8_t width = 0;
  std::int16_t height = 0;
  std::int32_t crystal = 0;

  static const plat::refl::Fields<SlgCorpsFortress>& fields();
};

// A kind of map cell, named by the cell record's sid.
class SlgGridConfig : public Row<SlgGridConfig> {
 public:
  static constexpr std::string_view kClassName = "SlgGridConfig";

  std::int32_t uid = 0;
  // Shown as "LV-" and the level; the first argument of the cell-change confirmation.
  std::int32_t level = 0;
  std::int32_t Type = 0;
  // The corps fortress cost shown on a corps-war map.
  std::int32_t resource = 0;
  // The template of the cell's neutral view; empty for none.
  std::string modelName;
  // The cost of changing the cell.
  std::int32_t conversion = 0;

  static const plat::refl::Fields<SlgGridConfig>& fields();
};

class SoloSlgSegment : public Row<SoloSlgSegment> {
 public:
  static constexpr std::string_view kClassName = "SoloSlgSegment";
};
