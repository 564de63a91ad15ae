#pragma once
// AwardItem: an award cell built from a server award record: the icon and quality
// colour of the prop row it names, and its count. A sid without a prop row leaves
// the cell empty.
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

namespace Proto {
class Award;
}

class AwardItem : public plat::ui::ItemContext {
 public:
  explicit AwardItem(const Proto::Award& award);

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<int> CountProperty{0};
  plat::bind::Property<std::string> QualityProperty;
};
