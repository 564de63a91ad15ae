#pragma once
// The award cell of award lists (battle results, mission rewards): an icon, a name, a
// count and, for items of a quality, its colour. Made from a dropped prop, from a
// server icon record or from a sprite and a count. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "proto/Object.pb.h"

class Props;
struct DropProp;

class GetAwardButton : public plat::bind::Context {
 public:
  GetAwardButton();

  // A prop of the Props table; when the table lacks its row, a warning and a cell that
  // shows the count only.
  static std::shared_ptr<GetAwardButton> FromProp(const DropProp& drop);
  // A server icon, its name as sent: its quality shows when above 0.
  static std::shared_ptr<GetAwardButton> FromIcon(const Proto::Icon& icon);
  // A sprite of the atlas and a count, without quality.
  static std::shared_ptr<GetAwardButton> FromSprite(std::string sprite, std::int32_t count);

  plat::bind::Property<std::string> iconProperty;
  plat::bind::Property<std::string> nameProperty;
  plat::bind::Property<int> materialcountProperty{0};
  plat::bind::Property<std::string> qualityProperty;
  plat::bind::Property<bool> ShowQualityProperty{false};
};

// The Props row of a dropped prop, or null with the warning "<what>: no Props row <sid>"
// when the table lacks it.
std::shared_ptr<const Props> DroppedPropRow(std::int16_t sid, std::string_view what);

// The colour text of an item quality (ResourceDefine's colours); empty for none.
std::string QualityColour(std::int32_t quality);
