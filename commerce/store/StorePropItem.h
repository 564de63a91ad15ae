#pragma once
// The award icon cell of a goods cell and of award lists: icon, visibility, count
// ("X<count>"), localised name and the tooltip, which also goes to the "Icon"
// child's blueprint tooltip holder once the cell has its widget.
#include <string>

#include "core/tables/rows/Items.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/Object.pb.h"

class StorePropItem : public plat::ui::ItemContext {
 public:
  explicit StorePropItem(const Proto::Icon& icon);
  explicit StorePropItem(const GoodsIcon* icon);

  // With a record: shown with its values; without: hidden, the texts kept.
  void refresh(const GoodsIcon* icon);
  void ItemObjectInit(plat::GameObject& object) override;

  std::string Tip;
  plat::bind::Property<std::string> GearItemIconProperty;
  plat::bind::Property<bool> GearVisibleProperty{false};
  plat::bind::Property<std::string> NumProperty;
  plat::bind::Property<std::string> NameProperty;

 private:
  void registerAll();
  void show(const std::string& path, const std::string& name, std::int32_t count, const std::string& tip);
  // The tooltip text on the widget's "Icon" child, when it carries a holder.
  void setTooltip();
};
