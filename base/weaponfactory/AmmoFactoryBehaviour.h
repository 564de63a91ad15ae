#pragma once
// The weapon factory's 3D stage in the "universe" scene: the selected weapon's
// model stands under the anchor and is the orbit camera's target; a full-screen
// blur on the camera can be switched on behind the tech panel. Models are rented
// from the template pools by the weapon row's path and returned by name. Main thread only.
#include <string>

#include "core/MonoSingleton.h"
#include "core/tables/rows/Combat.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class AmmoFactoryBehaviour : public MonoSingleton<AmmoFactoryBehaviour> {
 public:
  plat::Ref<plat::GameObject> anchor;
  // The blur effect's object: active while the blur is on.
  plat::Ref<plat::GameObject> m_blur;
  plat::Ref<plat::GameObject> cacheModel;
  // The model placed last.
  static inline plat::Ref<plat::GameObject> current;

  AmmoFactoryBehaviour() = default;
  AmmoFactoryBehaviour(const AmmoFactoryBehaviour& other);

  // The blur off.
  void Init() override;
  void Release() override {}
  void RemapReferences(const plat::CloneMap& map) override;

  void ShowStage();
  // Blur off, stage inactive, model returned.
  void HideStage();
  // Clears the spin target and returns the model to its pool.
  void ClearCache();
  // Puts the weapon's model on the stage; none: logged, nothing placed. A model that
  // cannot be rented leaves the stage empty (logged).
  void changeModel(const Ammo* ammo);
  void ShowBlur();
  void HideBlur();

  static void Register();
};
