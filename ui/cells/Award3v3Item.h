#pragma once
// Award3v3Item: the award cell of a 3v3 settlement, made from one war-end award: its
// icon, its count abbreviated, and its quality's colour (the quality mark shown for any
// quality but 0). Refreshed in place, so a reused list keeps its cells.
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

namespace Proto {
class WarEndAward;
}

class Award3v3Item : public plat::ui::ItemContext {
 public:
  explicit Award3v3Item(const Proto::WarEndAward& award);

  void Refresh(const Proto::WarEndAward& award);

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> CountProperty;
  plat::bind::Property<bool> ShowQualityProperty{false};
  plat::bind::Property<std::string> QualityProperty;
};
