/*
 * Goes from widget to child to holder and stops quietly at the first one missing.
 */
#include "ui/services/widgets/BMTip.h"

void HandTipToIcon(plat::GameObject* widget, std::string_view iconPath, const std::string& tip) {
  plat::GameObject* icon = widget ? widget->FindChild(iconPath) : nullptr;
  if (BMTip* holder = icon ? icon->GetComponent<BMTip>() : nullptr) holder->tip = tip;
}
