/*
 * Makes the account views and the country list known to the template registry under their type
 * names. A template can then create them and fill their fields: View for the pop-ups, where it is
 * optional, and label for the country list.
 */
#include "login/account/AccountComponents.h"

#include "login/account/CountrySelector.h"
#include "login/account/EmailLogin_View.h"
#include "login/account/POP_ChangeBind_View.h"
#include "login/account/POP_ModifyPwd_View.h"
#include "login/account/POP_Registe_View.h"
#include "login/account/POP_SendEmail_View.h"
#include "login/account/POP_Sucess_View.h"
#include "platform/ui/Label.h"
#include "platform/ui/template/TemplateRegistry.h"

namespace {

template <class View>
void registerView(const char* name) {
  // The callback copies the one field these views share; a template without it leaves the member
  // as constructed.
  plat::ui::TemplateRegistry::Register<View>(name, [](View& view, plat::ui::FieldReader& fields) {
    if (fields.has("View")) fields.read("View", view.View);
  });
}

}  // namespace

void RegisterAccountComponents() {
  // The initialiser of a function-local static runs once, so later calls register nothing again.
  static const bool registered = [] {
    registerView<EmailLogin_View>("EmailLogin_View");
    registerView<POP_Registe_View>("POP_Registe_View");
    registerView<POP_ModifyPwd_View>("POP_ModifyPwd_View");
    registerView<POP_ChangeBind_View>("POP_ChangeBind_View");
    registerView<POP_SendEmail_View>("POP_SendEmail_View");
    registerView<POP_Sucess_View>("POP_Sucess_View");
    plat::ui::TemplateRegistry::Register<CountryPopupList>(
        "CountryPopupList", [](CountryPopupList& list, plat::ui::FieldReader& fields) { fields.read("label", list.label); });
    plat::ui::TemplateRegistry::Register<OnSelectionChange>("OnSelectionChange");
    return true;
  }();
  (void)registered;
}
