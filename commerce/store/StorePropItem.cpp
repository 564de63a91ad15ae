/*
 * Shows one award icon, from a server record or a table record, through the same bound properties.
 * The tooltip is handed over whenever values change and again in ItemObjectInit, because a cell
 * can get its values before its widget.
 */
#include "commerce/store/StorePropItem.h"

#include <exception>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "ui/services/widgets/BMTip.h"

StorePropItem::StorePropItem(const Proto::Icon& icon) {
  registerAll();
  show(icon.path(), icon.name(), icon.count(), icon.tip());
}

StorePropItem::StorePropItem(const GoodsIcon* icon) {
  registerAll();
  refresh(icon);
}

void StorePropItem::registerAll() {
  registerProperty("GearItemIcon", GearItemIconProperty);
  registerProperty("GearVisible", GearVisibleProperty);
  registerProperty("Num", NumProperty);
  registerProperty("Name", NameProperty);
}

void StorePropItem::refresh(const GoodsIcon* icon) {
  if (icon) {
    show(icon->path, icon->name, icon->count, icon->tip);
    return;
  }
  // Only the visibility changes; Tip keeps its last text, which is handed over again.
  GearVisibleProperty.set(false);
  setTooltip();
}

void StorePropItem::show(const std::string& path, const std::string& name, std::int32_t count, const std::string& tip) {
  GearVisibleProperty.set(true);
  GearItemIconProperty.set(path);
  // A count of 3 is shown as "X3".
  NumProperty.set("X" + std::to_string(count));
  NameProperty.set(plat::ui::Localization::Get(name));
  Tip = tip;
  setTooltip();
}

void StorePropItem::setTooltip() { HandTipToIcon(itemObject.get(), "Icon", Tip); }

void StorePropItem::ItemObjectInit(plat::GameObject& object) {
  plat::ui::ItemContext::ItemObjectInit(object);
  // A tooltip that cannot be set is only logged, so that the cell's initialisation still
  // completes.
  try {
    setTooltip();
  } catch (const std::exception& e) {
    plat::log::warning(std::string("store prop cell: tooltip not set: ") + e.what());
  }
}
