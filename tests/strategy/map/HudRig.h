#pragma once
// The cell HUD on the map scene: MapSceneRig's board, the test package's marker
// "SelectMapUnit" (whose adapter makes the HUD "UISelectUnit" and binds it) and pop-ups
// on an overlay, the map manager with a recorder of the requests sent, a player "me"
// and a corps "blue" whose side the model plays. select selects a cell through the
// board, as a tap does.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/res/Package.h"
#include "platform/ui/Localization.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/map/SelectMapUnit.h"
#include "strategy/map/UISelectUnit.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/MapSceneRig.h"
#include "tests/support/MapWire.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/TemplateFiles.h"
#include "ui/shell/Banner_View.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/ShellComponents.h"
#include "ui/shell/UITopManager.h"

namespace map_tests {

class HudRig {
 public:
  explicit HudRig(int columns = 10, int rows = 10) : scene(columns, rows) {
    ProcessServices services;
    services.package = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package");
    setProcessServices(std::move(services));
    RegisterShellComponents();
    ResourcesLoader::Hooks hooks;
    hooks.source = [](std::string_view path) -> ResourcesLoader::TemplatePtr {
      if (path == "SelectMapUnit" || path == "UISelectUnit" || path.starts_with("POP_")) {
        return LoadTemplateFromPackage(path);
      }
      return testing_support::MapSceneRig::sceneTemplate(path);
    };
    ResourcesLoader::SetHooks(std::move(hooks));
    scene.h.engine().CreateObject("Overlay").AddComponent<Corvane::UI::UITopManager>();
    testing_support::installMapManager();
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t main, std::int32_t) {
      sent.push_back(testing_support::decodeMapRequest(payload, main));
    });
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
    CorpsManager::myCorp = std::make_shared<Corps>();
    model().selfCorpsID = "blue";
    model().enemyCorpsID = "red";
  }
  ~HudRig() {
    testing_support::uninstallMapManager();
    SetGameRequestSender({});
    Player::player.reset();
    CorpsManager::myCorp.reset();
    BattleManager::isOpenColoAttack(false);
    SampleFactoryComponent::setTables(nullptr);
    Corvane::UI::UITopManager::ResetForTests();
    plat::ui::Localization::Reset();
    setProcessServices({});
  }
  HudRig(const HudRig&) = delete;
  HudRig& operator=(const HudRig&) = delete;

  static Slg& model() { return Slg::instance(); }

  // Selects the cell as a tap on it does; the first selection makes the marker, whose
  // adapter makes and binds the HUD when it starts, a frame later.
  UISelectUnit& select(std::int32_t x, std::int32_t y) {
    scene.grid().SelectPlane(scene.grid().GetCellCenter(x, y));
    if (!hudObject) {
      scene.h.frames(1);
      SelectMapUnit& marker = *scene.grid().tar;
      hudObject = marker.uiobj;
    }
    return hud();
  }
  UISelectUnit& hud() { return *hudObject->GetComponent<UISelectUnit>(); }

  // The names of the buttons the HUD shows, in the order they were switched on.
  std::vector<std::string> shownButtons() {
    std::vector<std::string> names;
    for (const plat::Ref<plat::GameObject>& button : hud().btnLst) {
      if (button && button->activeSelf()) names.push_back(button->name());
    }
    return names;
  }

  // A cell record of the corps with a garrison per corps.
  static std::shared_ptr<Proto::SlgGrid> cell(std::int32_t x, std::int32_t y, const std::string& corps,
                                              std::int32_t type = 0) {
    return testing_support::MapSceneRig::holdCell(x, y, corps, type);
  }
  // Own cells over the rectangle, bounds included.
  static void own(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    for (std::int32_t x = x0; x <= x1; ++x) {
      for (std::int32_t y = y0; y <= y1; ++y) cell(x, y, "blue");
    }
  }
  // An own march standing on (x, y) in the state.
  static std::shared_ptr<FleetMarch> march(Slg::MarchMap& table, std::int32_t uid, std::int32_t x, std::int32_t y,
                                           std::int32_t state) {
    auto m = std::make_shared<FleetMarch>();
    m->starX = x;
    m->starY = y;
    m->state = state;
    table.insert_or_assign(uid, m);
    return m;
  }
  static void mark(std::int32_t x, std::int32_t y, SlgMark::MarkType type) {
    auto m = std::make_shared<SlgMark>();
    m->x = x;
    m->y = y;
    m->markType = type;
    model().slgMark.insert_or_assign(GridPostion::KeyOf(x, y), m);
  }

  // The warning shown since the last call (its key, or its text when translated).
  static std::string takeWarning() {
    Banner_View* banner = Corvane::UI::UITopManager::warningView();
    return banner ? std::exchange(banner->msgKey, std::string()) : std::string();
  }
  static std::string dialogText() {
    Dialog_View* dialog = Corvane::UI::UITopManager::DialogView();
    return dialog && dialog->model ? dialog->model->MsgProperty.get() : std::string();
  }
  static void confirmDialog() {
    if (Dialog_View* dialog = Corvane::UI::UITopManager::DialogView(); dialog && dialog->model) {
      dialog->model->rightButton();
    }
  }

  testing_support::MapSceneRig scene;
  plat::Ref<plat::GameObject> hudObject;
  std::vector<testing_support::MapRequest> sent;
};

}  // namespace map_tests
