#pragma once
// One prop dropped in a map battle, as the result screen lists it.
#include <memory>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

struct DropProp;

class DropPropButton : public plat::bind::Context {
 public:
  DropPropButton();

  // Null, with a warning, when the Props table lacks the drop's row.
  static std::shared_ptr<DropPropButton> From(const DropProp& drop);

  plat::bind::Property<int> countProperty{0};
  plat::bind::Property<std::string> nameProperty;
  plat::bind::Property<std::string> iconProperty;
  // The quality's colour, empty for none.
  plat::bind::Property<std::string> qualityProperty;
};
