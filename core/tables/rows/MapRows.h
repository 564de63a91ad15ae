#pragma once
// Configuration rows: the campaign chapters and stars and the strategic map.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include "core/tables/Sample.h"

class Chapter : public Row<Chapter> {
 public:
  static constexpr std::string_view kClassName = "Chapter";
};

class FieldStar : public Row<FieldStar> {
 public:
  static constexpr std::string_view kClassName = "FieldStar";
};

class SlgCorpsFortress : public Row<SlgCorpsFortress> {
 public:
  static constexpr std::string_view kClassName = "SlgCorpsFortress";
};

class SlgGridConfig : public Row<SlgGridConfig> {
 public:
  static constexpr std::string_view kClassName = "SlgGridConfig";
};

class SoloSlgSegment : public Row<SoloSlgSegment> {
 public:
  static constexpr std::string_view kClassName = "SoloSlgSegment";
};
