/*
 * Registers Rank_View under its name, checking first so a repeated call leaves the existing entry
 * alone.
 */
#include "social/rankings/InstallRankScreen.h"

#include "platform/ui/template/TemplateRegistry.h"
#include "social/rankings/Rank_View.h"

void InstallRankScreen() {
  if (!plat::ui::TemplateRegistry::Has("Rank_View")) plat::ui::TemplateRegistry::Register<Rank_View>("Rank_View");
}
