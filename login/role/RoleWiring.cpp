/*
 * Fills three service tables with small functions that connect the shell, the role panel and the
 * guest pop-up to the login manager and the network pump. The functions capture no manager or
 * pump; each call looks up what it needs, so the tables can be filled before either exists.
 */
#include "login/role/RoleWiring.h"

#include <string>
#include <utility>

#include "login/LoginManager.h"
#include "login/LoginWiring.h"
#include "login/popups/POP_TouristLogin.h"
#include "login/role/Login_View.h"
#include "login/role/RoleServices.h"
#include "net/pump/Client.h"
#include "net/wiring/GameConnection.h"
#include "player/Player.h"
#include "ui/shell/ShellServices.h"

namespace {

using Account = std::pair<std::string, std::string>;

}  // namespace

bool RoleNeedsNaming() {
  // A missing player record means there is nothing to name yet, so it must not count as an empty
  // name.
  const Player* player = Player::player.get();
  if (!player) return false;
  // A named role still counts while mission row 10 is listed; the mission list itself may be null
  // and is tested first.
  return player->roleName.empty() ||
         (player->Missions() && player->Missions()->contains(Login_View::kOpeningMissionRow));
}

void InstallRoleCreation() {
  Corvane::UI::ShellServices& shell = Corvane::UI::shellServices();
  shell.roleNeedsNaming = RoleNeedsNaming;
  shell.sendClientLogin = Login_View::sendClientLogin;

  // Every entry finds the manager when it runs, so none outlives it.
  RoleServices& role = roleServices();
  // The first argument is the result while there is no manager, here false.
  role.needReload = [] { return withLoginManager(false, [](LoginManager& m) { return m.needReload; }); };
  role.clearNeedReload = [] { withLoginManager([](LoginManager& m) { m.needReload = false; }); };
  role.reloadGame = [] {
    // The connection is dropped before the scene loads, and also when there is no pump to load it.
    Corvane::Net::gameConnection()->DisConnect();
    if (auto* pump = Corvane::Net::Client::Instance()) pump->LoadLoginScene(true);
  };

  TouristLoginServices& guest = touristLoginServices();
  guest.sendTouristNumber = [] { withLoginManager([](LoginManager& m) { m.SendGeTTouristNumber(); }); };
  guest.login = [](const std::string& account, const std::string& password) {
    withLoginManager([&](LoginManager& m) { m.Login(account, password); });
  };
  guest.getUrl = [] { withLoginManager([](LoginManager& m) { m.GetUrl(); }); };
  // The account and password are copied out as a pair; without a manager both are empty.
  guest.touristAccount = [] {
    return withLoginManager(Account{}, [](LoginManager& m) { return Account{m.touristNumber, m.touristPassword}; });
  };
  guest.setRegisterType = [](std::int32_t kind) { withLoginManager([kind](LoginManager& m) { m.registerType = kind; }); };
  guest.region = [] { return withLoginManager(std::int32_t{0}, [](LoginManager& m) { return m.region; }); };
  guest.loadPopPanel = [](const std::string& name, plat::GameObject* parent, const Corvane::UI::UIArgs& args) {
    withLoginManager([&](LoginManager& m) { m.LoadPopPanel(name, parent, args); });
  };
  // The overseas registration shows the e-mail login the pump opens.
  guest.showEmailLogin = [] {
    // Both the pump and its hook may be absent, and calling an empty std::function would throw.
    if (auto* pump = Corvane::Net::Client::Instance(); pump && pump->hooks().login.openEmailLogin) {
      pump->hooks().login.openEmailLogin();
    }
  };
}
