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
    const auto it = f.json().find("followPoints");
    if (it == f.json().end()) return;
    plat::Transform* stage = f.object().transform().parent();
    if (!it->is_array() || !stage) {
      f.mismatch("followPoints", "a list of object paths below the stage");
      return;
    }
    for (const auto& path : *it) {
      plat::GameObject* point = path.is_string() ? stage->gameObject().FindChild(path.get<std::string>()) : nullptr;
      if (!point) {
        f.mismatch("followPoints", "paths of objects below the stage");
        continue;
      }
      c.followPoints.emplace_back(point);
    }
  });
}

void ResetFormationScreenForTests() {
  FormationBehaviour::ResetForTests();
  Formation_View::ResetForTests();
}
