#pragma once
// One military rank on the military ranks page: title, starting integral, tier, icon,
// whether it is the player's rank, and the colours and heights of its tier. Each widget
// attached to it is laid out once ("Root" sprite height, "indicate" height).
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/Progress.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class HonorBanner : public plat::ui::ItemContext {
 public:
  explicit HonorBanner(std::shared_ptr<const MilitaryRank> rank);

  std::shared_ptr<const MilitaryRank> rank;

  plat::bind::Property<std::string> Title;
  plat::bind::Property<std::int32_t> Score{0};
  plat::bind::Property<std::int32_t> Index{0};
  plat::bind::Property<std::string> Icon;
  plat::bind::Property<bool> IsCurrent{false};
  plat::bind::Property<std::string> ColorA;
  plat::bind::Property<std::string> ColorB;
  plat::bind::Property<std::string> ColorC;
  plat::bind::Property<std::string> ColorD;

  // By tier; 0 for a tier outside 1 to 6.
  std::int32_t height = 0;
  std::int32_t indicateheight = 0;
  // The attached widget has been laid out.
  bool isInit = false;

  void ItemObjectInit(plat::GameObject& object) override;
  // Lays the widget out once; nothing without a widget.
  void Refresh();
};
