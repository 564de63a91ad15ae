/*
 * Registers an icon's two properties before setting any value, as the constructor with arguments
 * delegates to the default one.
 */
#include "battle/screens/BuffIconButton.h"

BuffIconButton::BuffIconButton() {
  registerProperty("Icon", IconProperty);
  registerProperty("IsScv", IsScvProperty);
}

BuffIconButton::BuffIconButton(const std::string& icon, bool isScv) : BuffIconButton() { Refresh(icon, isScv); }

void BuffIconButton::Refresh(const std::string& icon, bool isScv) {
  IconProperty.set(icon);
  IsScvProperty.set(isScv);
}
