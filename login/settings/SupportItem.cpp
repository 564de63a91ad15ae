/*
 * Localises the key once, at construction, and registers the resulting text under "Name".
 */
#include "login/settings/SupportItem.h"

#include "ui/shell/ShellServices.h"

SupportItem::SupportItem(const std::string& key, std::int32_t index) : index(index) {
  NameProperty.set(Corvane::UI::Localize(key));
  registerProperty("Name", NameProperty);
}
