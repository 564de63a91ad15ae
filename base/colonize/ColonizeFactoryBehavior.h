#pragma once
// The colonize factory building's apron: it shows the model of the colonize ship type
// under production, on the apron of that type. The player record asks for a refresh
// whenever its production job is set or cleared (PlayerFeatures::RefreshColonizeFactory).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class ColonizeFactoryBehavior : public plat::Behaviour {
 public:
  // The apron component that woke last and is still alive.
  static inline plat::Ref<ColonizeFactoryBehavior> Instance;

  // One apron per colonize ship type (type 1 first); set with the scene.
  std::vector<plat::Ref<plat::GameObject>> aprons;
  plat::Ref<plat::GameObject> curModel;
  std::string modelPath;

  void Awake() override;
  // Shows the production the player holds, if any.
  void Start() override;
  void OnDestroy() override;

  // Replaces the apron's model by one of the colonize station row's type; a row id that
  // names no row (0 included) leaves the aprons empty. A template that cannot be rented
  // or a type without an apron is logged and leaves them empty too.
  void refreshModel(std::int16_t sid);
};
