#pragma once
// The formation stage: one preview group per track under "formationRoot/formation_1..6"
// and the gliding camera under "Camera". Shown while the formation screen is open;
// while shown, the formation events refresh the group of their track.
#include <array>
#include <cstdint>
#include <vector>

#include "core/Messenger.h"
#include "core/MonoSingleton.h"
#include "fleet/screen/CameraFollowPoints.h"
#include "fleet/screen/FormationBehaviour.h"
#include "platform/core/Ref.h"

class Formation;

class FormationRoot : public MonoSingleton<FormationRoot> {
 public:
  static constexpr std::size_t kGroups = 6;

  FormationRoot() = default;
  // A copy finds its own camera and groups when it wakes, and listens to nothing.
  FormationRoot(const FormationRoot& other) : MonoSingleton<FormationRoot>(other) {}

  plat::Ref<plat::GameObject> m_root;
  plat::Ref<CameraFollowPoints> m_CameraFollower;
  std::array<plat::Ref<FormationBehaviour>, kGroups> formations;
  plat::Ref<FormationBehaviour> current;

  void Init() override;
  void Release() override {}

  void Show();
  void Hide();
  // The group of the position becomes current, the camera goes to its point, and the
  // group shows the formation the screen works on there, when there is one.
  void SetIndex(std::int32_t position);
  void SetCamera(std::int32_t position);
  void MoveCameraPre();
  void MoveCameraNext();
  // The first group of the formation's track refreshes with it.
  void SetFormationBehaviour(const std::shared_ptr<Formation>& formation);

  void OnDestroy() override { listeners_.clear(); }

 private:
  std::vector<Messenger::Subscription> listeners_;
};
