#pragma once
// One campaign star object (named by its star row id in decimal): its record, its
// floating label (name, score bar, selection box, re-occupied tag) bound when the label
// adapter calls BindStarState, the ring that marks an attackable star, the lines to the
// linked stars, the click that chooses it and the routines that fade the label and turn
// the ring. It follows E_fieldStarRefresh once bound and drops the listener when
// destroyed. Main thread only.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/rows/MapRows.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Event.h"
#include "ui/services/anchored/DUIAdapter.h"

namespace plat::ui {
class Button;
class Label;
class ProgressBar;
class Toggle;
}  // namespace plat::ui

class StarBehaviour : public plat::Behaviour, public DUIBindTarget {
 public:
  // The distance scale of the label's fading.
  static constexpr float maxDis = 2000.0f;
  static constexpr float kStepSeconds = 0.1f;
  static constexpr float kLabelFarDistance = 800.0f;
  static constexpr float kRingNear = 600.0f, kRingFar = 1000.0f, kEliteRingFactor = 2.2f;
  static constexpr float kRingTurn = 3.0f, kInnerRingTurn = -4.0f;

  // The star chosen last; read by the battle through its hooks.
  static inline std::int16_t currentSid = 0;

  std::int16_t sid = 0;
  // The linked stars, set in the scene; entries may be empty.
  std::vector<plat::Ref<plat::GameObject>> linkStars;
  // Their star components, same positions; filled when the star starts.
  std::vector<plat::Ref<StarBehaviour>> starBehaviours;
  plat::Ref<DUIAdapter> starState;
  plat::Ref<plat::ui::Button> starButton;
  plat::Ref<plat::ui::Toggle> toggle;
  plat::Ref<plat::GameObject> TagReoccupy;
  plat::Ref<plat::GameObject> TagCanAttack;
  plat::Ref<plat::ui::Label> starName;
  plat::Ref<plat::ui::Label> time;
  plat::Ref<plat::ui::ProgressBar> level;
  bool inited = false;
  int fontSize = 30;

  StarBehaviour() = default;
  // A copy starts unbound, without the original's listener or label.
  StarBehaviour(const StarBehaviour& other)
      : plat::Behaviour(other), sid(other.sid), linkStars(other.linkStars), fontSize(other.fontSize) {}

  // The selection box of the star chosen last; setting it turns the previous one off
  // and the new one on (either may be none).
  static plat::ui::Toggle* lastSelect();
  static void lastSelect(plat::ui::Toggle* toggle);

  // The star's record: the owned one once bound, else a copy of its row (looked up and
  // kept when missing); none for an object named by no star number or a row the table
  // lacks.
  const std::shared_ptr<FieldStar>& starContext();
  // Takes the row id from the star list rather than the object's name.
  void AssignSid(std::int16_t value);

  void BindStarState(DUIAdapter& adapter);
  bool OnDUIBind(std::string_view method, DUIAdapter& adapter) override;
  // The label's click: E_clickStar, then the choice.
  void ClickStar();
  // Chooses this star: the selection, the sound, the camera's flight, E_SelectStar.
  void selectStar();
  void HandleFieldStarRefresh(std::shared_ptr<FieldStar> star);
  // The tags from the owned record and one line per linked star.
  void initLink();

  void StartRotateCanAtk();
  void StopRotateCanAtk();
  void Start_refreshLabel();
  void Stop_refreshLabel();
  void Start_refreshTimeLabel();
  void Stop_refreshTimeLabel();
  // One step of each routine (the routines repeat them).
  void refreshLabelStep();
  void rotateCanAtkStep();
  void refreshTimeLabelStep();

  void Awake() override;
  void Start() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void OnDestroy() override;
  void RemapReferences(const plat::CloneMap& map) override;

 private:
  // The player's owned record of sid, normal stars first; none without one.
  std::shared_ptr<FieldStar> ownedRecord() const;
  void showTags(FieldStar& record);
  void drawLinks();
  plat::Routine refreshLabel();
  plat::Routine rotateCanAtk();
  plat::Routine refreshTimeLabel();

  std::shared_ptr<FieldStar> _fieldStar;
  // Whether sid names a star: from a numeric object name or the star list.
  bool named_ = false;
  Messenger::Subscription refreshListener_;
  plat::ui::Connection clickConnection_;
};
