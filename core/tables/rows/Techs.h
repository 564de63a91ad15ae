#pragma once
// Configuration rows: research rows: ship, ammunition, flagship and corps techs.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include "core/tables/Sample.h"

class Tech : public Row<Tech> {
 public:
  static constexpr std::string_view kClassName = "Tech";
};

class CorpsTech : public Row<CorpsTech, Tech> {
 public:
  static constexpr std::string_view kClassName = "CorpsTech";
};

class ShipTech : public Row<ShipTech, Tech> {
 public:
  static constexpr std::string_view kClassName = "ShipTech";
};

class AmmoTech : public Row<AmmoTech, Tech> {
 public:
  static constexpr std::string_view kClassName = "AmmoTech";
};

class FlagShipTech : public Row<FlagShipTech, Tech> {
 public:
  static constexpr std::string_view kClassName = "FlagShipTech";
};
