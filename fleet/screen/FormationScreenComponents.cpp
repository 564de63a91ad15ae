/*
 * Registers the screen's view, the stage, its groups and its camera under the names templates use,
 * with readers for the fields a template may set. It also gathers the resets of the process-wide
 * values that tests need.
 */
#include "fleet/screen/FormationScreenComponents.h"

#include "fleet/screen/CameraFollowPoints.h"
#include "fleet/screen/FormationBehaviour.h"
#include "fleet/screen/FormationRoot.h"
#include "fleet/screen/Formation_View.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/template/TemplateRegistry.h"

void RegisterFormationScreen() {
  using plat::ui::FieldReader;
  using plat::ui::TemplateRegistry;
  // The view's name stands for all four registrations, so it must stay among them for a repeated
  // call to do nothing.
  if (TemplateRegistry::Has("Formation_View")) return;
  TemplateRegistry::Register<Formation_View>("Formation_View", [](Formation_View& v, FieldReader& f) {
    f.read("View", v.View);
    f.read("finishFillBtn", v.finishFillBtn);
    f.read("shareBg", v.shareBg);
    f.read("shipListView1", v.shipListView1);
    f.read("shipListView2", v.shipListView2);
    f.read("shipListView3", v.shipListView3);
  });
  TemplateRegistry::Register<FormationRoot>("FormationRoot");
  TemplateRegistry::Register<FormationBehaviour>("FormationBehaviour");
  // The camera points are paths below the camera's parent, the stage.
  TemplateRegistry::Register<CameraFollowPoints>("CameraFollowPoints", [](CameraFollowPoints& c, FieldReader& f) {
    f.read("followSpeed", c.followSpeed);
    plat::Transform* stage = f.object().transform().parent();
    // A path resolves only if it is a string, the camera has a parent and the object exists below
    // it. Otherwise no point is added and false is returned for that entry.
    f.readList("followPoints", "a path of an object below the stage", [&c, stage](const nlohmann::json& path) {
      plat::GameObject* point =
          path.is_string() && stage ? stage->gameObject().FindChild(path.get<std::string>()) : nullptr;
      if (point) c.followPoints.emplace_back(point);
      return point != nullptr;
    });
  });
}

void ResetFormationScreenForTests() {
  FormationBehaviour::ResetForTests();
  Formation_View::ResetForTests();
}
