/*
 * Connects the help pop-up's three template commands to their actions: two become calls to the
 * host application, the third goes back to the view, which hides and destroys itself. The model
 * reaches the view through a Ref, so a late exit command does nothing.
 */
#include "login/settings/POP_AIHelp_View.h"

#include <utility>

#include "login/settings/SettingsServices.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "player/host/HostFields.h"
#include "ui/popups/PopupViewRegistry.h"

POP_AIHelp_Model::POP_AIHelp_Model(plat::Ref<POP_AIHelp_View> view) : m_view(std::move(view)) {
  registerCommand("GotoAIHelp", [this] { GotoAIHelp(); });
  registerCommand("ShowFAQ", [this] { ShowFAQ(); });
  registerCommand("ExitPage", [this] { ExitPage(); });
}

void POP_AIHelp_Model::GotoAIHelp() {
  // Without a player both fields are empty strings, and the join is still tried.
  const auto& player = Player::player;
  const std::string roleName = player ? player->roleName : std::string();
  const std::string userId = player ? player->UserId() : std::string();
  // The role name is chosen by the player; the user id names the account.
  if (auto text = joinHostFields({hostText(roleName), hostExact(userId)}, "showElva")) {
    // Reached only if the two fields could be joined; otherwise the host isn't called.
    settings_io::callHost("showElva", {*text});
  }
}

void POP_AIHelp_Model::ShowFAQ() { settings_io::callHost("showFAQs"); }

void POP_AIHelp_Model::ExitPage() {
  if (POP_AIHelp_View* view = m_view.get()) view->ExitPage();
}

void POP_AIHelp_View::Register() { RegisterPopupView<POP_AIHelp_View>("POP_AIHelp_View"); }

void POP_AIHelp_View::Awake() {
  m_model = std::make_shared<POP_AIHelp_Model>(plat::Ref<POP_AIHelp_View>(this));
  initContext(m_model);
}

void POP_AIHelp_View::ExitPage() {
  hide();
  // The check avoids asking for destruction twice when the object is already on its way out.
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}
