/*
 * Builds a minimal main screen panel in code and feeds it from the player record. The template
 * puts a data context and the view on the root; the view's Awake creates the model and makes it
 * the context, and the labels find their text there by property name. Values are read in show, so
 * a change in the record appears at the next show.
 */
#include "login/road/MainScreenStandIn.h"

#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"

namespace {

constexpr int kUiLayer = 8;

plat::ui::TemplateBuilder boundLabel(const std::string& name, const std::string& path) {
  return plat::ui::TemplateBuilder(name)
      .layer(kUiLayer)
      .component("Label", {{"width", 400}, {"height", 40}})
      .component("TextBinding", {{"path", path}});
}

}  // namespace

MainScreenStandIn_Model::MainScreenStandIn_Model() {
  // These names must match the paths given to boundLabel in the template, or the label has nothing
  // to bind to.
  registerProperty("RoleName", RoleNameProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("Coin", CoinProperty);
}

void MainScreenStandIn_Model::Refresh() {
  // The local shared pointer keeps the record alive until the three values are copied.
  const std::shared_ptr<Player> player = Player::player;
  if (!player) {
    RoleNameProperty.set("-");
    LevelProperty.set("-");
    CoinProperty.set("-");
    return;
  }
  RoleNameProperty.set(player->roleName);
  LevelProperty.set(std::to_string(player->Level()));
  CoinProperty.set(std::to_string(player->Coin()));
}

void MainScreenStandIn_View::Awake() {
  model = std::make_shared<MainScreenStandIn_Model>();
  initContext(model);
}

void MainScreenStandIn_View::show(const Corvane::UI::UIArgs& args) {
  // Refreshed before the base class shows the panel, so it never opens with old values.
  if (model) model->Refresh();
  UIInterface::show(args);
}

void RegisterMainScreenStandIn() {
  plat::ui::TemplateRegistry::Register<MainScreenStandIn_View>("MainScreenStandIn_View");
}

std::shared_ptr<const plat::ui::Template> MainScreenStandInTemplate() {
  static const std::shared_ptr<const plat::ui::Template> kTemplate =
      plat::ui::TemplateBuilder("MainScreen")
          .layer(kUiLayer)
          .component("DataContext")
          .component("MainScreenStandIn_View")
          .child(plat::ui::TemplateBuilder("Content")
                     .layer(kUiLayer)
                     .component("VisibilityBinding", {{"path", "UIState"}})
                     .child(boundLabel("RoleName", "RoleName"))
                     .child(boundLabel("Level", "Level"))
                     .child(boundLabel("Coin", "Coin")))
          .build("login road stand-in");
  return kTemplate;
}
