/*
 * Localises a server's text and shows it as a warning, escaping it first when no translation was
 * found.
 */
#include "ui/shell/ServerText.h"

#include "platform/ui/Markup.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UITopManager.h"

void PopServerWarning(const std::string& text) {
  std::string shown = Corvane::UI::Localize(text);
  // An unchanged result counts as no translation, so its markup is escaped to show literally.
  if (shown == text) shown = plat::ui::EscapeMarkup(text);
  // The final true marks the text as already translated.
  Corvane::UI::UITopManager::popWarning(shown, {}, true);
}
