#include "commerce/store/StorePropItem.h"

StorePropItem::StorePropItem(const Proto::Icon& icon) {
  registerProperty("Icon", IconProperty);
  registerProperty("Name", NameProperty);
  registerProperty("Count", CountProperty);
  registerProperty("Tip", TipProperty);
  IconProperty.set(icon.path());
  NameProperty.set(icon.name());
  CountProperty.set(icon.counttip());
  TipProperty.set(icon.tip());
}
