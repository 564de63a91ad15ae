#pragma once
// CorpsInfoItem: one row of the corps ranking on the war victory screen, filled from a
// corps's end-of-war record.
#include <cstdint>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

namespace Proto {
class CorpsEndInfo;
}

// The share of the map held, own / total, as "12.35%"; "0.00%" when the map has no
// cells (never NaN).
std::string GridShareText(std::int32_t own, std::int32_t total);
// The colour text of a corps icon colour: eight upper-case hexadecimal digits.
std::string CorpsColorText(std::int32_t color);

class CorpsInfoItem : public plat::ui::ItemContext {
 public:
  explicit CorpsInfoItem(const Proto::CorpsEndInfo* info = nullptr);

  // A missing record leaves the values as they are.
  void Refresh(const Proto::CorpsEndInfo* info);

  // The row colour of a rank: gold, purple, blue for the first three, grey after.
  static std::string TopColorOf(std::int32_t rank);

  plat::bind::Property<std::string> IndexProperty;
  plat::bind::Property<std::string> CorpsIconProperty;
  plat::bind::Property<std::string> CorpsColorProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> KillCorpsProperty;
  plat::bind::Property<std::string> starScoreProperty;
  plat::bind::Property<std::string> AwardProperty;
  plat::bind::Property<std::string> PointProperty;
  plat::bind::Property<std::string> CorpsPointsProperty;
  plat::bind::Property<std::string> TopColorProperty;
};
