#pragma once
// Configuration rows: texts and colours for the screens.
// The fields of each class come with the feature that reads them.
#include <string_view>

#include "core/tables/Sample.h"

class TipInfo : public Row<TipInfo> {
 public:
  static constexpr std::string_view kClassName = "TipInfo";
};

class PropertyColor : public Row<PropertyColor> {
 public:
  static constexpr std::string_view kClassName = "PropertyColor";
};

class UIData : public Row<UIData> {
 public:
  static constexpr std::string_view kClassName = "UIData";
};
