#pragma once
// IconItem: a cell of the battle report detail: a lost ship, turret or guard
// satellite, or used ammunition, with the icon of the row its sid names (the low
// 16 bits) and its count. A sid without a row gives no icon and a count of 0.
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

namespace Proto {
class LossShip;
class LossStar;
class UseAmmo;
class LossFort;
}  // namespace Proto

class IconItem : public plat::ui::ItemContext {
 public:
  explicit IconItem(const Proto::LossShip& loss);
  explicit IconItem(const Proto::LossStar& loss);
  explicit IconItem(const Proto::UseAmmo& use);
  explicit IconItem(const Proto::LossFort& loss);
  // An empty report's cell, for checks of an empty list (its constructors tie on a blank
  // record): a lost ship of none.
  static std::shared_ptr<IconItem> BlankSample();

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<bool> isShipProperty{false};
  plat::bind::Property<int> CountProperty{0};

 private:
  void registerAll(bool isShip);
  // Shows the row's icon and the count when the row exists.
  void fill(bool found, std::string icon, int count);
};
