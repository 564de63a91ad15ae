#pragma once
// A building slot of the home station, one per building kind: while the kind
// is not built it stands in the scene (its "effect" shows where a building may
// go, a tap previews the hologram and opens the upgrade panel); once the player
// owns the kind it creates the building's object from the template and hides
// itself. Main thread only.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/buildings/BuildingBehaviour.h"
#include "base/buildings/BuildingLabel.h"
#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/gesture/Gesture.h"

class BuildingBaseBehaviour : public plat::Behaviour, public DUIBindTarget {
 public:
  // The slot tapped last, or none.
  static inline plat::Ref<BuildingBaseBehaviour> currentBaseBehaviour;
  // The hologram preview; at most one in the process.
  static inline plat::Ref<plat::GameObject> holoObj;
  // Whether a tap on a slot may act now (the battle state is over and the
  // defence layout editor is closed); empty: always.
  static inline std::function<bool()> tapAllowed;

  BuildingBaseBehaviour() = default;
  BuildingBaseBehaviour(const BuildingBaseBehaviour& other) : plat::Behaviour(other), bindType(other.bindType) {}

  std::int32_t bindType = 0;
  std::shared_ptr<Building> building;
  plat::Ref<plat::GameObject> baseEffect;
  plat::Ref<plat::GameObject> buildingObject;
  plat::Ref<BuildingBehaviour> ownBehavior;
  // The slot's label is shown.
  bool duiShown = false;
  BuildingLabelParts labelParts;

  // The kind's first row at level 0, and the "effect" object.
  void initBuilding();
  // When the player owns the kind: that building, and its object on the slot.
  void initPlayerBuilding();
  void buildBuilding(const std::shared_ptr<Building>& owned);
  void makeHOLO();
  static void clearHOLO();
  void refreshBaseEffect();
  // The label shows only for a slot with a building whose object is active; without
  // the flag it shows the bare name, its circle hidden.
  void showBaseDui(bool shown);
  void SetBehaviorEffect();
  // The label's bind: the building's name and "SideBar_build"; a click on its circle
  // opens the upgrade panel.
  void BindBldInfo(DUIAdapter& adapter);
  bool OnDUIBind(std::string_view method, DUIAdapter& adapter) override;
  void EnterBuildingView();
  // A tap on the slot: its hologram preview and the upgrade panel while the kind can be
  // built; ignored unless the tap picked the slot's own object.
  void OnTap(const plat::Gesture& gesture);
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;
  // The building object placed on the slot, or null.
  BuildingBehaviour* model() const { return ownBehavior.get(); }

  // Event handlers.
  void buildStart(const std::shared_ptr<Building>& started);
  void HandleBuildCancelEvent(std::int8_t type, const std::shared_ptr<Building>& cancelled);
  void HandleBuildOverEvent(const std::shared_ptr<Building>& finished);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void setLabelShown(bool shown);

  std::vector<Messenger::Subscription> enabled_;
  Messenger::Subscription cancel_;
};
