#pragma once
// The boss raid manager's rig with the raid's screens installed: the pop-ups' templates
// are the sample package's, so the manager's replies open the real pop-ups; the boss
// raid's fixture package gives the map's objects (at its root) before the rig's own
// sources. Panels are probes unless a test swaps in the package's; the map object is
// made on demand.
#include <filesystem>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/GameObject.h"
#include "platform/phys/Collider.h"
#include "platform/res/Package.h"
#include "platform/ui/template/Template.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "scene/camera/CameraComponents.h"
#include "strategy/boss/BossMapBehaviour.h"
#include "strategy/boss/InstallBossRaid.h"
#include "tests/battle/raid/BossRaidRig.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"
#include "ui/services/TemplateFiles.h"

namespace boss_raid_tests {

class BossPopupRig : public BossRaidRig {
 public:
  BossPopupRig() {
    RegisterServiceComponents();
    ResourcesLoader::Hooks hooks;
    hooks.source = [this](std::string_view path) -> ResourcesLoader::TemplatePtr {
      if (auto found = fromBook(path)) return found;
      return LoadTemplateFromPackage(path);
    };
    ResourcesLoader::SetHooks(std::move(hooks));
    InstallBossRaid();
  }

  // The pop-up of the kind the panel manager keeps, while it stands.
  template <class View>
  View* popup() {
    const auto found = manager->cachePopView.find(std::type_index(typeid(View)));
    return found == manager->cachePopView.end() ? nullptr : dynamic_cast<View*>(found->second.get());
  }

  // Replaces the probe panel of that name by the panel's own template (the sample package's).
  template <class View>
  View* usePackagePanel(const std::string& name) {
    if (auto found = manager->UI.find(name); found != manager->UI.end() && found->second) {
      h.engine().DestroyImmediate(found->second->gameObject());
    }
    // Past the rig's probe of that name, which the template cache may hold.
    const auto panel = LoadTemplateFromPackage(name);
    if (!panel) return nullptr;
    plat::GameObject* made = &panel->Instantiate(h.engine(), &manager->gameObject());
    View* view = made->GetComponent<View>();
    if (!view) return nullptr;
    made->setName(name);
    made->SetActive(false);
    manager->UI[name] = plat::Ref<Corvane::UI::UIInterface>(view);
    return view;
  }

  // The fixture's boss map object, made and active.
  BossMapBehaviour* makeMap() {
    RegisterCameraComponents();
    if (!plat::ui::TemplateRegistry::Has("BoxCollider")) {
      plat::ui::TemplateRegistry::Register<plat::phys::BoxCollider>("BoxCollider");
    }
    const auto made = LoadTemplateFromPackage("SceneObj/BossMapBehaviour");
    if (!made) return nullptr;
    made->Instantiate(h.engine()).SetActive(true);
    return BossMapBehaviour::Instance();
  }

 private:
};

}  // namespace boss_raid_tests
