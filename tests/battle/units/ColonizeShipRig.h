#pragma once
// The colonize ship model "colonizeShip_1" of the test package on the unit stage: the
// model bound to a type-1 station, the switch sounds as templates that record their
// plays, the shape sends recorded, and a stand-in defence editor whose units are boxes.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/units/ColonizeRefinery.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/TurretBaseBehaviour.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "platform/core/Engine.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "platform/res/Package.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/battle/factories/UnitModels.h"
#include "tests/support/ColonizeShipTemplates.h"
#include "ui/services/ServiceComponents.h"
#include "ui/services/TemplateFiles.h"
#include "ui/services/sound/SoundKit.h"

namespace colonize_ship_testing {

// The editor's units as plain boxes on free bodies; a rebuild puts them back 10 lower
// than they stood, as the real editor does from its lowered records.
class EditorStandIn : public ColonizeShipEditor {
 public:
  bool shown = false;
  int cleared = 0;
  int rebuilt = 0;
  std::vector<std::pair<bool, std::int32_t>> editEnds;
  std::vector<plat::Ref<plat::GameObject>> units;
  // The local positions last used for each unit. ClearUnits leaves them alone, since
  // RebuildLowered needs them after the objects are gone.
  std::vector<plat::Vector3> stored;
  plat::Ref<plat::GameObject> parent;

  void Place(const std::vector<plat::Vector3>& positions) {
    stored = positions;
    for (const plat::Vector3& p : positions) units.emplace_back(&Make(p));
  }
  bool IsShown() const override { return shown; }
  std::vector<plat::Ref<plat::GameObject>> Units() const override { return units; }
  // Destroys at once, so no old box is left to collide with a rebuilt one. A unit already
  // destroyed elsewhere is an empty reference and is skipped.
  void ClearUnits() override {
    ++cleared;
    for (auto& unit : units) {
      if (unit) plat::DestroyImmediate(*unit);
    }
    units.clear();
  }
  void EditEnd(bool send, std::int32_t colonizeState) override { editEnds.emplace_back(send, colonizeState); }
  // Lowers the stored places themselves, so repeated rebuilds add up: z 5 becomes -5, then -15. It
  // only appends, so units that were not cleared first stay in the list beside the new ones.
  void RebuildLowered() override {
    ++rebuilt;
    for (plat::Vector3& p : stored) {
      p.z -= 10.0f;
      units.emplace_back(&Make(p));
    }
  }
  // What the model hands the editor, as calls in order.
  std::vector<std::string> calls;
  std::vector<plat::Ref<GuardBehaviour>> guards;
  std::vector<ColonizeRefinery*> refineries;
  void ShowStationUnits(bool releaseDredgers) override {
    calls.push_back(releaseDredgers ? "units+dredgers" : "units");
  }
  void fleetsChange(const std::vector<std::shared_ptr<CombatUnit>>& list, bool lowered) override {
    calls.push_back("fleets " + std::to_string(list.size()) + (lowered ? " lowered" : ""));
  }
  void GuardsChange(const std::vector<std::shared_ptr<GuardSatellite>>& list, bool lowered) override {
    calls.push_back("guards " + std::to_string(list.size()) + (lowered ? " lowered" : ""));
  }
  // The list is emptied straight away, so guards added next start from zero whenever the old
  // objects actually go.
  void ClearGuards() override {
    for (auto& guard : guards) {
      if (guard) plat::Destroy(guard->gameObject());
    }
    guards.clear();
  }
  void AddGuard(GuardBehaviour& guard) override { guards.emplace_back(&guard); }
  std::vector<ColonizeRefinery*> Refineries() const override { return refineries; }
  void HideRefinesBar() override { calls.push_back("hide bars"); }
  void SetDredgesEngine(bool enable) override { calls.push_back(enable ? "dredgers on" : "dredgers off"); }
  // The ship and refinery objects with their recorded places.
  std::vector<UnitPlace> places;
  std::vector<UnitPlace> ShipAndRefineryPlaces() const override { return places; }

 private:
  // Being a trigger on a frozen body without gravity, the box stays where it is put and takes part
  // in overlaps without pushing anything.
  plat::GameObject& Make(const plat::Vector3& local) {
    plat::GameObject& unit = plat::GameObject::Create("unit", parent.get());
    unit.transform().setLocalPosition(local);
    auto& box = unit.AddComponent<plat::phys::BoxCollider>();
    box.setIsTrigger(true);
    auto& body = unit.AddComponent<plat::phys::Rigidbody>();
    body.setUseGravity(false);
    body.setConstraints(plat::phys::kFreezeAll);
    return unit;
  }
};

struct ColonizeShipStage : unit_models::UnitStage {
  std::vector<std::pair<std::int32_t, std::int32_t>> sent;  // uid, shape
  std::vector<std::string> sounds;
  std::shared_ptr<ColonizeStation> station = std::make_shared<ColonizeStation>();

  ColonizeShipStage() {
    RegisterServiceComponents();
    plat::ui::TemplateRegistry::Register<ColonizeShipBehaviour>("ColonizeShipBehaviour");
    testing_support::UseColonizeShipTemplates(sounds, unit_models::unitTemplate);
    // Replaces the real send with a record of uid and shape. The static hook captures this stage,
    // so the destructor must clear it.
    ColonizeShipBehaviour::sendShipState = [this](std::int32_t uid, std::int32_t shape) { sent.emplace_back(uid, shape); };
    station->uid = 41;
    station->type = 1;
  }
  // What is reset here is static and would otherwise carry over into the next test, including the
  // hook that points at this object.
  ~ColonizeShipStage() {
    ColonizeShipBehaviour::sendShipState = {};
    ColonizeShipBehaviour::current = {};
    SoundKit::ResetForTests();
    GameComponent::ResetForTests();
    ResourcesLoader::ResetForTests();
    setProcessServices({});
  }

  // The model bound to the station in the station's shape.
  ColonizeShipBehaviour& Model() {
    plat::Ref<plat::GameObject> object = ResourcesLoader::loadInstance("colonizeShip_1");
    EXPECT_TRUE(object);
    auto* model = object->GetComponent<ColonizeShipBehaviour>();
    // The record is bound first, because InitState then puts the model into the shape it gives. A
    // test that wants another starting shape sets station->colonizeState before calling Model().
    model->init(station, false);
    model->InitState();
    return *model;
  }
  void frames(int n) { rig.harness().frames(n); }

  // Climbs two levels, from the mount to its anchor and on to the battery. If either is missing
  // the name is empty.
  static std::string BatteryOf(const TurretBaseBehaviour& mount) {
    const plat::Transform* anchor = mount.transform().parent();
    const plat::Transform* battery = anchor ? anchor->parent() : nullptr;
    return battery ? battery->gameObject().name() : std::string();
  }
  static float BodyZ(const ColonizeShipBehaviour& model) { return model.ShipBodyTrans->transform().localPosition().z; }
};

}  // namespace colonize_ship_testing
