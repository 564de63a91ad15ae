#pragma once
// The player's station in the home scene: the command centre's model by level
// (with the next level as a hologram while the centre upgrades), the protection
// shield, the building bases and models, build tags, working effects, and the
// dock of the free colony ship with its launch towards the planet.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/buildings/BuildingBaseBehaviour.h"
#include "base/buildings/BuildingBehaviour.h"
#include "core/Messenger.h"
#include "core/MonoSingleton.h"
#include "core/tables/rows/Buildings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Renderer.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "ui/shell/UiTag.h"

class SpaceStationBehaviour : public MonoSingleton<SpaceStationBehaviour> {
 public:
  static constexpr std::int8_t kCommandCenter = 1;
  static constexpr float kJumpCountdown = 10.0f;
  static constexpr float kFlyOffSeconds = 30.0f;
  static constexpr std::int32_t kShareChannel = 27;

  // The station, set by Init and cleared by Release.
  static inline plat::Ref<SpaceStationBehaviour> playerStation;
  // Sends the launch request of a colonize station (3002/4 with its uid). Empty: the
  // login manager's ColonizeSendMission.
  static inline std::function<void(std::int32_t uid)> sendMission;

  SpaceStationBehaviour() = default;
  // A copy keeps the scene fields; it listens on its own once it wakes.
  SpaceStationBehaviour(const SpaceStationBehaviour& other);

  // Set with the scene.
  plat::Ref<plat::GameObject> colonizePoint;
  plat::Ref<plat::GameObject> colonizeShipPort;
  std::shared_ptr<plat::Material> holo;

  std::vector<plat::Ref<BuildingBaseBehaviour>> bases;
  std::vector<plat::Ref<BuildingBehaviour>> buildings;
  plat::Ref<ColonizeShipBehaviour> freeColonialShip;
  plat::Ref<plat::GameObject> curLevel;
  plat::Ref<plat::GameObject> nextLevel;
  plat::Ref<plat::GameObject> levelParent;
  std::vector<plat::MaterialList> srcMaterial;
  std::shared_ptr<Building> center;
  bool isFirst = true;
  // Launches asked for (a call without a docked ship or during a launch included).
  std::int32_t colonizeShipsSent = 0;

  void Init() override;
  void Release() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // A new instance of "Hatchery_core_<level>" below levelParent with a zero local
  // pose; null (with a warning) when the template is missing.
  plat::Ref<plat::GameObject> GetBuild(std::int32_t level);

  void BuildStartEvent(const std::shared_ptr<Building>& bld);
  void buidOverEvent(const std::shared_ptr<Building>& bld);
  void BuildCancelUpgradeEvent(std::int8_t type, const std::shared_ptr<Building>& bld);
  void UISwitch(Corvane::UI::UiTag tag);
  void ChangeToHolo(plat::GameObject& model);
  void ResetMaterial(plat::GameObject& model);

  // The protection shield inside the centre model for its level and upgrade state,
  // or null.
  plat::GameObject* m_cover();
  void Safe_Time_State_Change(bool on);

  void refreshColonizeShipPort();
  ColonizeShipBehaviour* initColonizeShipPort(const std::shared_ptr<ColonizeStation>& station);
  // Launches the docked ship; does nothing without one or while a launch runs.
  void sendColonizeShip();
  plat::Routine reayToJump();
  bool launching() const { return jump_.running(); }

  void refreshAllUnlockBuildings();
  void CheckWorkingEffect(std::int32_t buildingType);
  // On the one station: the first model of the type, else the first base bound to it.
  static plat::Transform* findBuildingTransfrom(std::int32_t buildingType);
  // The player's station becomes the orbit camera's target through its view settings
  // (refused while the camera is locked); atOnce drops the glide to the new place.
  // False without a camera or a station.
  static bool FocusOrbit(bool atOnce);

 private:
  struct Listening {
    Listening() = default;
    Listening(const Listening&) {}
    Listening& operator=(const Listening&) { return *this; }
    std::vector<Messenger::Subscription> list;
  };

  std::vector<BuildingBaseBehaviour*> liveBases() const;
  void sendLaunch(const ColonizeShipBehaviour& ship);

  Listening listening_;
  plat::Ref<plat::GameObject> cover_;
  bool started_ = false;
  plat::RoutineHandle jump_;
};
