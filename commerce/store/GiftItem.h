#pragma once
// The item cell of a gift package (the buy-success list and the gift reminder):
// kind, amount and name in the package's colour markup, icon and quality colour;
// and the reader of a package's contents text.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/rows/Items.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class GiftItem : public plat::ui::ItemContext {
 public:
  static constexpr std::int32_t Type_Material = 1, Type_Buff = 2, Type_BlueMap = 3, Type_Turret = 4, Type_Guard = 5,
                                Type_Res = 6, Type_SCV = 7;

  explicit GiftItem(const Props& prop);
  // Row 6 in "[AF6FE0]", others in "[DCDCDC]"; a material shows its flat icon and
  // quality colour, other kinds their 3D icon (the quality stays as it was).
  void Refresh(const Props& prop);

  plat::bind::Property<std::int32_t> GiftTypeProperty{0};
  plat::bind::Property<std::string> ValueProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> GiftIconProperty;
  plat::bind::Property<std::string> QualityProperty;
};

// The contents of a package's gearId ("propSid:count" joined by ","): copies of
// the prop rows with their number set to the count, in order. An entry that is
// not two pieces, or whose pieces are not numbers, is skipped and logged with the
// goods' row id; so is one naming no prop row or, with `dropBlueprints`, a prop of
// type 3.
std::vector<std::shared_ptr<Props>> GiftGears(std::int16_t goodsSid, std::string_view gearId, bool dropBlueprints);

// The store's goods of that row id (none when no tab holds it) into `goods`, and
// the contents of its gearId as GiftGears reads them.
std::vector<std::shared_ptr<Props>> PackGears(std::int16_t sid, bool dropBlueprints, std::shared_ptr<Goods>& goods);
