#pragma once
// Configuration rows: corps levels, positions and the corps boss raid.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include "core/tables/Sample.h"

class Corps : public Row<Corps> {
 public:
  static constexpr std::string_view kClassName = "Corps";
};

class CorpsPosition : public Row<CorpsPosition> {
 public:
  static constexpr std::string_view kClassName = "CorpsPosition";
};

class CorpsBoss : public Row<CorpsBoss> {
 public:
  static constexpr std::string_view kClassName = "CorpsBoss";
};

class CorpsBossMonster : public Row<CorpsBossMonster> {
 public:
  static constexpr std::string_view kClassName = "CorpsBossMonster";
};
