#pragma once
// One recommended gear of a campaign star, as the star screen and the battle's ready
// panel list it: the gear row's sprite. Header only, so the battle screens can list
// it without linking the campaign.
#include <memory>
#include <string>

#include "core/tables/rows/Items.h"
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

class StarMap_Recomand : public plat::bind::Context {
 public:
  // No row: the icon stays empty.
  explicit StarMap_Recomand(std::shared_ptr<const Gear> gear) : gear_(std::move(gear)) {
    if (gear_) GearItemIconProperty.set(gear_->path);
    registerProperty("GearItemIcon", GearItemIconProperty);
  }

  const std::shared_ptr<const Gear>& gear() const { return gear_; }
  plat::bind::Property<std::string> GearItemIconProperty;

 private:
  std::shared_ptr<const Gear> gear_;
};
