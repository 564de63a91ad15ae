#pragma once
// The strategic map's scene on an engine with a fake clock: the map objects as the
// game builds them (BuildSlgMap: the camera at (0, 400, -200) looking 60 degrees down,
// cell 20, the tap surface's top at y = 0), registered in the scene reference map and
// shown, a board of the given size in the model, sized, the fog object, a UI runtime
// for the gestures, a UI camera with one widget in the top left corner (for the hover
// test), and templates: the package's where it holds one (the "SelectMapUnit" marker,
// the info point "ShowPoint", the sounds, the cell views), to which the rig adds a child
// that names the template (cameFrom), and for every other name a view whose first child
// has a renderer and whose second child names the template. Statics of
// the model, the fog, the bus and the loader are reset on the way in and out.
// Header-only: it needs the strategy library, which only the test programs that
// include it link.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Messenger.h"
#include "core/scene/SceneReference.h"
#include "core/timer/TimeEventManager.h"
#include "platform/addons/Fog.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/template/Template.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "player/map/FowManager.h"
#include "player/map/Slg.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/map/Dravicam.h"
#include "strategy/map/SlgGrid.h"
#include "strategy/map/SlgMapunitControl.h"
#include "strategy/map/SlgMapScene.h"
#include "tests/support/GestureDriver.h"
#include "tests/support/Harness.h"
#include "tests/support/PackageTemplates.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"
#include "ui/services/sound/SoundKit.h"

namespace testing_support {

class MapSceneRig {
 public:
  static constexpr plat::Vector2 kWidgetPoint{96.0f, 576.0f};
  static constexpr plat::Vector2 kScreenCentre{480.0f, 320.0f};

  Harness h;
  GestureDriver fingers{h};
  SlgMapObjects map;

  explicit MapSceneRig(int columns = 10, int rows = 10) {
    resetStatics();
    plat::ui::Screen::setSize(960, 640);
    RegisterServiceComponents();
    RegisterMapComponents();
    ResourcesLoader::Hooks hooks;
    hooks.source = sceneTemplate;
    ResourcesLoader::SetHooks(std::move(hooks));
    Slg& model = Slg::instance();
    model.MaxX(columns - 1);
    model.MaxY = rows - 1;

    plat::Engine& e = h.engine();
    fog = &e.CreateObject("FogOfWar").AddComponent<plat::addons::Fog>();
    auto& ui = e.CreateObject("UICamera").AddComponent<plat::ui::UiCamera>();
    ui.orthographicSize = 1.0f;
    plat::GameObject& widget = e.CreateObject("Button");
    widget.transform().setPosition({-1.2f, 0.8f, 0.0f});
    widget.AddComponent<plat::ui::Collider>().size = {0.3f, 0.3f, 1.0f};

    map = BuildSlgMap(e);
    plat::GameObject& references = e.CreateObject("SceneReference");
    references.SetActive(false);
    auto& refs = references.AddComponent<SceneReference>();
    refs.references.emplace_back(*map.root);
    refs.references.emplace_back(*map.camera);
    references.SetActive(true);
    map.root->SetActive(true);
    camera().IsSmoothingEnabled = false;
    grid().RefreshMap(true);
    h.frames(1);
  }
  ~MapSceneRig() { resetStatics(); }
  MapSceneRig(const MapSceneRig&) = delete;
  MapSceneRig& operator=(const MapSceneRig&) = delete;

  SlgGrid& grid() { return *map.board->GetComponent<SlgGrid>(); }
  SlgMapunitControl& units() { return *map.units->GetComponent<SlgMapunitControl>(); }
  Orvelle::Dravicam& camera() { return *map.camera->GetComponent<Orvelle::Dravicam>(); }
  plat::Camera& lens() { return *map.camera->GetComponent<plat::Camera>(); }
  // Where the map camera shows a world point, in screen pixels.
  plat::Vector2 screenPointOf(const plat::Vector3& world) {
    const plat::Vector3 p = lens().WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  plat::addons::Fog* fog = nullptr;

  // The rig's templates by name (see the top of the file).
  static ResourcesLoader::TemplatePtr sceneTemplate(std::string_view path) {
    const std::string name(path);
    // A package template gets the child that names it, so a rented view tells where it came from.
    if (PackageHoldsTemplate(path)) {
      nlohmann::json view = PackageTemplateJson(path);
      view["children"].push_back({{"name", templateMark(name)}});
      return plat::ui::Template::FromJson(view, name);
    }
    // Any other name (a table row's model): a mesh as its first child, and a child that
    // names the template.
    return plat::ui::TemplateBuilder(name).child(plat::ui::TemplateBuilder("mesh").component("Renderer"))
        .child(plat::ui::TemplateBuilder(templateMark(name)))
        .build("rig");
  }

  // A mark on the cell in the model's mark table.
  static void markCell(std::int32_t x, std::int32_t y, SlgMark::MarkType type) {
    auto mark = std::make_shared<SlgMark>();
    mark->x = x;
    mark->y = y;
    mark->markType = type;
    Slg::instance().slgMark.insert_or_assign(GridPostion::KeyOf(x, y), mark);
  }

  // The child by which a rented view tells the template it came from.
  static std::string templateMark(std::string_view name) { return "tpl:" + std::string(name); }
  static bool cameFrom(const plat::GameObject* view, std::string_view name) {
    return view && view->FindChild(templateMark(name)) != nullptr;
  }

  // A cell record of the corps in the model's store.
  static std::shared_ptr<Proto::SlgGrid> holdCell(std::int32_t x, std::int32_t y, const std::string& corps,
                                                  std::int32_t type = 0) {
    auto record = std::make_shared<Proto::SlgGrid>();
    record->set_x(x);
    record->set_y(y);
    record->set_corps_id(corps);
    record->set_type(type);
    Slg::instance().SlgAllGrid.insert_or_assign(GridPostion::KeyOf(x, y), std::make_shared<SlgGridInfo>(record));
    return record;
  }

 private:
  static void resetStatics() {
    Messenger::ResetForTests();
    Slg::ResetForTests();
    FowManager::ResetForTests();
    ResourcesLoader::ResetForTests();
    TimeEventManager::Instance().Release();
    SoundKit::ResetForTests();
  }
};

}  // namespace testing_support
