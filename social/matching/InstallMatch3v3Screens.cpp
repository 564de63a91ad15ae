#include "social/matching/InstallMatch3v3Screens.h"

#include "platform/ui/template/TemplateRegistry.h"
#include "social/matching/Matching3V3History_View.h"
#include "social/matching/POP_MatchingSuccess_View.h"

namespace {

template <class View>
void registerOnce(const char* name) {
  if (!plat::ui::TemplateRegistry::Has(name)) plat::ui::TemplateRegistry::Register<View>(name);
}

}  // namespace

void InstallMatch3v3Screens() {
  registerOnce<POP_MatchingSuccess_View>("POP_MatchingSuccess_View");
  registerOnce<Matching3V3History_View>("Matching3V3History_View");
}
