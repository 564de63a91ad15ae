#pragma once
// SlgCorpsInfo: one entry of the corps log on the war information screen.
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

namespace Proto {
class SlgCorpsData;
}

class SlgCorpsInfo : public plat::ui::ItemContext {
 public:
  explicit SlgCorpsInfo(const Proto::SlgCorpsData& entry);

  plat::bind::Property<int> IconIndexProperty{0};
  plat::bind::Property<std::string> PosProperty;
  plat::bind::Property<std::string> TimeProperty;
  // The server's text, markup-escaped.
  plat::bind::Property<std::string> StateProperty;
};
