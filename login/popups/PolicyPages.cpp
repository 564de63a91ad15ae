#include "login/popups/PolicyPages.h"

#include "platform/ui/UrlOpener.h"
#include "ui/shell/UITopManager.h"

void ShowServerPage(bool success, const std::string& text, std::string& kept) {
  if (!success) {
    Corvane::UI::UITopManager::popWarning(text);
    return;
  }
  if (plat::ui::OpenUrl(text)) kept = text;
}
