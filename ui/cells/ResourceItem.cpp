/*
 * Binds one icon and count; the constructor registers the names and then calls Refresh, so new and
 * reused cells are filled alike.
 */
#include "ui/cells/ResourceItem.h"

#include <utility>

#include "core/tools/NumberTexts.h"

ResourceItem::ResourceItem(std::string icon, std::int32_t count) {
  registerProperty("ResIcon", ResIconProperty);
  registerProperty("ResCount", ResCountProperty);
  Refresh(std::move(icon), count);
}

void ResourceItem::Refresh(std::string icon, std::int32_t count) {
  ResIconProperty.set(std::move(icon));
  ResCountProperty.set(NumberTexts::GetNumberAbbreviation(count));
}
