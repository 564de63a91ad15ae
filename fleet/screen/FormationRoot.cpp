/*
 * Binds the stage's preview groups to tracks when it wakes, then passes formations on to them. A
 * group is reached in two ways: SetIndex goes by position, while the formation events go by the
 * track type given to the group in Init. Subscriptions are made in Show and dropped in Hide or on
 * destruction, so a hidden stage follows no events.
 */
#include "fleet/screen/FormationRoot.h"

#include <string>

#include "fleet/screen/ScreenReads.h"
#include "platform/core/GameObject.h"
#include "player/fleets/Formation.h"

void FormationRoot::Init() {
  m_root = plat::Ref<plat::GameObject>(&gameObject());
  if (plat::GameObject* camera = gameObject().FindChild("Camera")) m_CameraFollower = camera->GetComponent<CameraFollowPoints>();
  const auto& tracks = fleet_screen::Tracks();
  for (std::size_t i = 0; i < kGroups; ++i) {
    plat::GameObject* group = gameObject().FindChild("formationRoot/formation_" + std::to_string(i + 1));
    FormationBehaviour* behaviour = group ? group->GetComponent<FormationBehaviour>() : nullptr;
    // A missing group leaves its slot empty, which is why later uses test the reference first.
    if (!behaviour) continue;
    formations[i] = plat::Ref<FormationBehaviour>(behaviour);
    // Group i takes entry i of the track list, so that list needs at least kGroups entries.
    behaviour->Init(tracks[i]);
  }
}

void FormationRoot::Show() {
  // Subscribing happens only on the change from inactive to active; a second call while shown does
  // nothing.
  if (gameObject().activeSelf()) return;
  gameObject().SetActive(true);
  listeners_.clear();
  using FormationPtr = std::shared_ptr<Formation>;
  for (EGameEvent event : {EGameEvent::E_FORMATION_CHANGESHIP_RSP, EGameEvent::E_FORMATION_FINISH_RSP,
                           EGameEvent::E_SLG_BUYSHIP_RSP, EGameEvent::E_SLG_SETATTACKFLEET_RSP}) {
    listeners_.emplace_back(Messenger::AddListener(
        event, Listener<FormationPtr>(this, "stage", [this](const FormationPtr& f) { SetFormationBehaviour(f); })));
  }
}

void FormationRoot::Hide() {
  if (!gameObject().activeSelf()) return;
  gameObject().SetActive(false);
  listeners_.clear();
  for (const auto& group : formations) {
    if (FormationBehaviour* g = group.get()) g->Clear();
  }
}

void FormationRoot::SetIndex(std::int32_t position) {
  // A position outside the groups leaves both the current group and the camera as they were.
  if (position < 0 || static_cast<std::size_t>(position) >= kGroups) return;
  current = formations[static_cast<std::size_t>(position)];
  SetCamera(position);
  std::shared_ptr<Formation> formation = fleet_screen::RealFormationByIndex(position);
  if (FormationBehaviour* group = current.get(); group && formation) group->RefreshFleet(*formation);
}

void FormationRoot::SetCamera(std::int32_t position) {
  if (CameraFollowPoints* camera = m_CameraFollower.get()) camera->SetIndex(position);
}

void FormationRoot::MoveCameraPre() {
  if (CameraFollowPoints* camera = m_CameraFollower.get()) camera->movePre();
}

void FormationRoot::MoveCameraNext() {
  if (CameraFollowPoints* camera = m_CameraFollower.get()) camera->moveNext();
}

void FormationRoot::SetFormationBehaviour(const std::shared_ptr<Formation>& formation) {
  if (!formation) return;
  for (const auto& group : formations) {
    FormationBehaviour* g = group.get();
    // The event's formation may belong to a track other than the current one; its group is
    // refreshed all the same.
    if (g && g->m_bindBldType == TrackKey(*formation)) {
      g->RefreshFleet(*formation);
      return;
    }
  }
}
