#pragma once
// UIEffectManager: particle effects in UI space above the panels: temporary ones
// (5 s), permanent ones (until HideAllEffect) and ones that fly to a point, with
// E_Arrive broadcast on arrival. One idle copy per effect name is kept for reuse.
// Below its object it expects "EffectAnchor" (parent of playing effects), "Camera"
// (the effect camera) and "Pool" (parent of idle effects).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiCamera.h"

// One playing or idle effect.
class UIEffectUnit {
 public:
  // The effect whose particles are never collected.
  static constexpr std::string_view kNoParticles = "UI_Eff_once_bluemap_down 1";

  UIEffectUnit(std::string name, plat::GameObject& copy);

  std::string name;
  plat::Ref<plat::GameObject> obj;
  std::vector<plat::Ref<plat::ParticleSystem>> particles;
  float lastTime = 0.0f;
  bool isPermanent = false;
  // The running flight, for flying effects.
  plat::RoutineHandle flight;

  plat::GameObject* mRoot() const { return obj.get(); }
  // Widens a particle system on screens that are not 16:9.
  static void ChangeEffectScale(plat::ParticleSystem& particles);
};

class UIEffectManager : public MonoSingleton<UIEffectManager> {
 public:
  static constexpr std::int32_t type_Metal = 1;
  static constexpr std::int32_t type_Crystal = 2;
  static constexpr std::int32_t type_Coin = 3;
  // Seconds a temporary effect plays.
  static constexpr float lastTime = 5.0f;
  // World units a flying effect covers per second.
  static constexpr float kFlySpeed = 3.0f;
  // A flight ends once its progress reaches this.
  static constexpr float kArrival = 0.97f;

  // The fields of the top status bar that a flight can head for: the names the
  // status-position hook answers, for the hook and every caller alike.
  struct StatusField {
    static constexpr std::string_view Metal = "metal";
    static constexpr std::string_view Crystal = "crystal";
    static constexpr std::string_view Coin = "uCoin";
  };

  struct Hooks {
    // The main camera's screen point of a point of the 3D scene (none: no camera).
    std::function<std::optional<plat::Vector3>(const plat::Vector3& world)> mainCameraWorldToScreen;
    // The world position of a field of the top status bar (a StatusField).
    std::function<std::optional<plat::Vector3>(std::string_view field)> statusFieldPosition;
  };
  static void SetHooks(Hooks hooks);
  // The position of the status bar's field (a StatusField); none without the hook.
  static std::optional<plat::Vector3> Status(std::string_view field);

  using Unit = std::shared_ptr<UIEffectUnit>;
  std::vector<Unit> temporaryEffects;
  std::vector<Unit> permenantEffects;
  std::vector<Unit> flyEffects;
  std::map<std::string, Unit, std::less<>> effectDic;
  plat::Vector3 pos;

  void Init() override;
  void Release() override {}
  void Update() override;

  void ShowTemporaryEffect(std::string_view name, const plat::Vector3& position);
  void ShowOneEffect(std::string_view name, const plat::Vector3& position);
  void ShowPermenantEffect(std::string_view name, const plat::Vector3& position);
  void ShowFlyEffect(std::string_view name, const plat::Vector3& from, const plat::Vector3& to);
  // The start is a point of the 3D scene, seen by the main camera.
  void ShowFlyEffect_3DToUI(std::string_view name, const plat::Vector3& from, const plat::Vector3& to);
  // The sound "SE_button_finish" and the temporary effect "UI_Eff_coin_finish".
  void ShowFinishNow(const plat::Vector3& position);
  // A temporary effect, or the finish-now effect, at an object's position; nothing
  // without the object or without a manager.
  static void ShowTemporaryEffectAt(std::string_view name, const plat::GameObject* at);
  // A temporary effect where no place is given: at the effect layer's centre; nothing
  // without a manager.
  static void ShowTemporaryEffectAtCentre(std::string_view name);
  static void ShowFinishNowAt(const plat::GameObject* at);
  // The burst and flight of a resource kind (1 metal, 2 crystal, 3 coin) from start to
  // its status-bar counter; any other kind plays nothing.
  void ShowReceiveRes(std::int32_t kind, const plat::GameObject& start);
  // A temporary burst at the start, then the flight; an empty name skips its part.
  void PlayReceiveEffect(std::string_view flyName, std::string_view burstName, const plat::Vector3& from,
                         const plat::Vector3& to);
  void ShowLeaveShip(const plat::Vector3& position);
  // Puts every effect away (flights end without E_Arrive) and deactivates the manager.
  void HideAllEffect();

  // Puts a unit away: into effectDic when no idle unit of its name is there, else its
  // copy is destroyed.
  void DisableModel(const Unit& unit);

 private:
  enum class Kind { Temporary, Permanent, Fly };
  Unit show(std::string_view name, const plat::Vector3& position, Kind kind);
  Unit takeUnit(const std::string& name);
  plat::Vector3 convert(const plat::Vector3& position, bool fromScene);
  void startFlight(const Unit& unit, const plat::Vector3& from, const plat::Vector3& to);
  plat::Routine fly(Unit unit, plat::Vector3 from, plat::Vector3 to);
  plat::ui::UiCamera* uiCamera();

  plat::Ref<plat::GameObject> effectAnchor_;
  plat::Ref<plat::ui::UiCamera> effectCamera_;
  plat::Ref<plat::GameObject> pool_;
  plat::Ref<plat::ui::UiCamera> uiCamera_;
};
