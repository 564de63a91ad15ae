#pragma once
// A building's object on the station (or on a colonize station): its model for
// the level, a hologram look while a construction or upgrade runs, the working
// effect while the building works, the floating label's state, the finish
// effect presented once the main screen shows, and taps that open the
// building's screen. The label's state is shown on its scene-anchored copy once
// the adapter has made it. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/buildings/BuildingLabel.h"
#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/gesture/Gesture.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "ui/shell/UiTag.h"

class BuildingBehaviour : public plat::Behaviour, public DUIBindTarget {
 public:
  static constexpr float kFirstEffectDelay = 3.5f;

  // Whether the turret factory's jobs run (productions or upgrades), until the
  // turret service lands; empty: none run.
  static inline std::function<bool(std::int32_t buildingType)> jobRunning;
  // The centre's upgrade started: the station shows the next core as a hologram.
  static inline std::function<void(const std::shared_ptr<Building>&)> centreUpgradeStarted;

  BuildingBehaviour() = default;
  BuildingBehaviour(const BuildingBehaviour& other);

  // Set with the template.
  std::int32_t buildingType = 0;
  std::shared_ptr<plat::Material> holo;
  plat::Ref<plat::GameObject> workingEffect;
  plat::Ref<plat::GameObject> overEffect;
  plat::Ref<plat::Animator> animator;

  std::shared_ptr<Building> m_building;
  plat::Ref<plat::Renderer> m_renderers;
  std::shared_ptr<plat::Material> srcMaterial;
  bool isPlayEffect = true;
  BuildingLabelState label;
  BuildingLabelParts labelParts;

  std::int32_t Level() const { return level_; }
  // Stores the level and drives the model's "level" (halved, rounded up, on a colonize station).
  void Level(std::int32_t level);
  bool workingEffectShown() const { return workingShown_; }
  void SetWorkingEffect(bool shown);

  void initBuilding(const std::shared_ptr<Building>& building);
  void buildOver(const std::shared_ptr<Building>& building);
  void ChangeToHolo();
  void CheckWorkingEffect();
  void RefreshBindInfo();
  void PlayEffect();
  // The label's bind: keeps its parts; a click on its circle runs OnClickUIInfo.
  void BindInfo(DUIAdapter& adapter);
  bool OnDUIBind(std::string_view method, DUIAdapter& adapter) override;
  void OnClickUIInfo();
  void EnterBuildingView();
  // A tap on the station's building object opens its own screen from the main screen;
  // a tap that picked another object, or a building of a colonize station, is ignored.
  void OnTap(const plat::Gesture& gesture);
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override;
  // The select effect on a building's object: nothing for no building; the sound
  // "SE_button_bld_inbuild" while the building has a job; the object's outline
  // joins the highlight; the orbit camera, unlocked, turns to the object.
  static void OnSelectEffect(const std::shared_ptr<Building>& building, plat::GameObject* object);
  // Destroys the object (the shipyard queue drops the ship model it placed).
  void removeChild(plat::GameObject& object);

  // Event handlers.
  void OnBuildEvent(const std::shared_ptr<Building>& building);
  void buildOverEvent(const std::shared_ptr<Building>& building);
  void buildCancelEvent(std::int8_t type, const std::shared_ptr<Building>& building);
  void HandleBuildingsChange(const std::shared_ptr<std::map<std::int8_t, std::shared_ptr<Building>>>& map);
  void UISwitch(Corvane::UI::UiTag tag);
  void OnShowMainScreen(Corvane::UI::UiTag tag);
  void OnHideMainScreen(Corvane::UI::UiTag tag);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapReferences(const plat::CloneMap& map) override;

 private:
  bool onColonize() const { return m_building && m_building->buildLocation == Building::LOCATION_COLONIZE; }
  void swapMaterials(const std::shared_ptr<plat::Material>& to);
  plat::Routine delayedEffect();

  std::int32_t level_ = 0;
  bool workingShown_ = false;
  std::vector<Messenger::Subscription> enabled_;
  std::vector<Messenger::Subscription> life_;
};
