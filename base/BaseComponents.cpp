/*
 * Registers the station screens' component classes under the names templates use, then connects
 * the turret drag button to its upgrade pop-up. Much of the work is passed on to the Register
 * functions of the features. The second function clears the static hooks, flags and pointers that
 * would otherwise carry over from one test to the next. It leaves the direct registrations made
 * here in place, which is why several of them ask the registry first.
 */
#include "base/BaseComponents.h"

#include "base/buildings/BuildingBaseBehaviour.h"
#include "base/buildings/MissleBaseBehaviour.h"
#include "base/buildings/ViewPortCamera.h"
#include "base/buildings/list/Building_Model.h"
#include "base/buildings/list/Building_View.h"
#include "base/buildings/upgrade/DetailPanel.h"
#include "base/items/popups/ItemPopups.h"
#include "base/refinery/RefineryComponents.h"
#include "base/refinery/Refines_View.h"
#include "base/screens/CommandCenter_View.h"
#include "base/screens/Hangar_View.h"
#include "base/shipyard/plans/POP_OneBtnBuildShips.h"
#include "base/shipyard/screen/ShipFactory_View.h"
#include "base/speedup/POP_StepUpProduction.h"
#include "base/storage/StorageTabComponents.h"
#include "base/turrets/deploy/TurretDeploy_View.h"
#include "base/turrets/deploy/TurretDragButton.h"
#include "base/turrets/factory/FactoryStage.h"
#include "base/turrets/factory/TurretFactory_View.h"
#include "base/turrets/stage/TurretStageBehaviour.h"
#include "base/turrets/tabs/TabComponents.h"
#include "base/turrets/upgrade/POP_TurretOrGuardUp.h"
#include "base/workers/ScvBehaviour.h"
#include "base/weaponfactory/AmmoFactory_View.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "base/colonize/ColonizeFactoryBehavior.h"
#include "base/colonize/ColonizeStageBehaviour.h"
#include "base/colonize/ColonizeStageScene.h"

void RegisterBaseScreens() {
  using plat::ui::TemplateRegistry;
  POP_StepUpProduction_View::Register();
  POP_TurretOrGuardUp_View::Register();
  POP_OneBtnBuildShips_View::Register();
  RegisterTurretStage();
  Building_View::Register();
  DetailPanel_View::Register();
  // The string is the name a template refers to the class by, so it must stay equal to the one in
  // the template data even if the class is renamed.
  TemplateRegistry::Register<CommandCenter_View>("CommandCenter_View");
  TemplateRegistry::Register<Hangar_View>("Hangar_View");
  TemplateRegistry::Register<Refines_View>("Refines_View");
  TurretFactory_View::Register();
  ShipFactory_View::Register();
  RegisterWeaponFactory();
  // Skipped when the name is already registered, so a repeated call keeps the first registration
  // and its field reader.
  if (!TemplateRegistry::Has("ViewPortCamera")) {
    // The reader copies the template's values into the new component. The quoted names are the
    // keys looked up in the template, so renaming a C++ member must not change them.
    TemplateRegistry::Register<ViewPortCamera>("ViewPortCamera", [](ViewPortCamera& c, plat::ui::FieldReader& f) {
      f.read("distance", c.distance);
      f.read("followSpeed", c.followSpeed);
      f.read("lookSpeed", c.lookSpeed);
    });
  }
  if (!TemplateRegistry::Has("MissleBaseBehaviour")) TemplateRegistry::Register<MissleBaseBehaviour>("MissleBaseBehaviour");
  // The worker drone of the help dialogues, on its stage.
  if (!TemplateRegistry::Has("ScvBehaviour")) TemplateRegistry::Register<ScvBehaviour>("ScvBehaviour");
  // The dredger and aircraft templates of the station scene.
  RegisterRefineryComponents();
  RegisterWarehouseTabs();
  RegisterStorageTabs();
  RegisterTurretDeploy();
  RegisterItemPopups();
  // The colonize factory building's aprons, one per colonize ship type (type 1 first).
  if (!TemplateRegistry::Has("ColonizeFactoryBehavior")) {
    TemplateRegistry::Register<ColonizeFactoryBehavior>("ColonizeFactoryBehavior",
                                                        [](ColonizeFactoryBehavior& b, plat::ui::FieldReader& f) {
                                                          f.read("aprons", b.aprons);
                                                        });
  }
  ColonizeStageScene::Register();
  // Set only while empty, so a hook put there earlier, for example by a test, is kept. The lambda
  // gives the button its pop-up without the button's own code having to name it.
  if (!TurretDragButton::openUpgrade) {
    TurretDragButton::openUpgrade = [](const std::shared_ptr<TurretDragButton>& cell, std::int32_t kind) {
      POP_TurretOrGuardUp_View::Open(cell, kind);
    };
  }
}

void ResetBaseScreensForTests() {
  POP_StepUpProduction_Model::SetUnitHooks({});
  Building_View::SetHooks({});
  Building_Model::isInDetailPanel = false;
  // This one goes back to its default hooks, not to empty ones as most of the others here do.
  TurretFactoryStage::hooks() = TurretFactoryStage::defaults();
  // These are static pointers; dropping them keeps a later test from finding a building that
  // belonged to an earlier one.
  BuildingBaseBehaviour::currentBaseBehaviour.reset();
  BuildingBaseBehaviour::holoObj.reset();
  BuildingBaseBehaviour::tapAllowed = {};
  BuildingBehaviour::jobRunning = {};
  BuildingBehaviour::centreUpgradeStarted = {};
  TurretDeploy_View::hooks = {};
  // Clearing this lets the next RegisterBaseScreens install the pop-up hook again, since it fills
  // only an empty one.
  TurretDragButton::openUpgrade = {};
  ColonizeStageBehaviour::ResetForTests();
  ResetItemPopupsForTests();
  ShipFactory_Model::shared() = {};
}
