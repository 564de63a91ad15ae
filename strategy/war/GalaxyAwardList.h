#pragma once
// GalaxyAwardList: one award cell of the camp war's result, made from a server
// icon record: its count text, quality colour and picture, with its tip kept.
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

namespace Proto {
class Icon;
}

class GalaxyAwardList : public plat::ui::ItemContext {
 public:
  explicit GalaxyAwardList(const Proto::Icon& icon);

  plat::bind::Property<std::string> CountProperty;
  // Empty for a quality without a colour.
  plat::bind::Property<std::string> QualityProperty;
  plat::bind::Property<std::string> IconProperty;
  std::string Tip;
};
