#pragma once
// A turret mount of a colonize ship: its slot index (by which a turret's death is
// recorded and reported and by which the model hangs it on its battery's same-named
// anchor), the turret it shows, and its small label: the turret's level on the turret
// deployment screen, a tap on it taking the turret out (not within 1 s of its install).
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "ui/services/anchored/DUIAdapter.h"

class TurretBehaviour;

class TurretBaseBehaviour : public plat::Behaviour, public DUIBindTarget {
 public:
  // A tap on the label takes the turret out only this long (real time) after its install.
  static constexpr float kTapAfterInstallSeconds = 1.0f;

  // Takes the turret of the slot off the shown station (the turret service's uninstall,
  // installed with it); empty: the tap does nothing more than empty the label.
  static inline std::function<void(std::int32_t index)> unInstallTurret;

  std::int32_t index = 0;
  std::shared_ptr<Fort> m_turret;
  plat::Ref<plat::GameObject> turretObj;
  // The label: its level group "uesed" and the level text "uesed/level".
  plat::Ref<plat::GameObject> child;
  plat::Ref<plat::GameObject> labelObj;
  plat::Ref<plat::ui::Label> levelLabel;
  std::int32_t m_level = 0;
  bool m_IsDuiVisible = false;
  // Real time of the last install in this slot.
  float installTurret = 0.0f;

  std::int32_t Index() const { return index; }

  // Takes the slot number from the object's name ("1" to "6" on the models); a name that
  // is not a decimal number keeps the index set with the template and logs a warning.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool OnDUIBind(std::string_view method, DUIAdapter& adapter) override;

  // Binds the label widget ("uesed" with its label "level"); a tap on it calls
  // BaseButtonClick. Shows the remembered level and visibility.
  void contextBind(plat::GameObject& widget);
  // Level 0 empties the text (the group stays as it was); another shows "LV-" and the level.
  void SetLevel(std::int32_t level);
  void SetDuiVisible(bool visible);
  // An install in this slot: the turret remembered (its station's uid set) and shown on
  // the label; other slots are ignored.
  void OnInstallTurret(const std::shared_ptr<ColonizeStation>& station, const std::int8_t& slot,
                       const std::shared_ptr<Fort>& turret);
  // The label's tap: ignored within 1 s of an install, else the label emptied and the
  // slot's turret taken out.
  void BaseButtonClick();
  // Destroys the turret object shown (hiding the level group) and forgets the turret.
  void removeTurret();
  // Returns the turret object to its pool.
  void DestroyTurret();
  // Shows the turret outside battle in place of the one shown; none when its model
  // cannot be made.
  TurretBehaviour* NormalResetTurret(const std::shared_ptr<Fort>& turret);
  // Shows the turret in battle in place of the one shown: its fighting object under the
  // mount, with full life, on the attacking or defending side; none when its model cannot
  // be made.
  TurretBehaviour* FightResetTurret(const std::shared_ptr<Fort>& turret, bool isAttack);
  // After an upgrade on the station of that uid: the shown turret read again from the
  // player's station (its level with it) and the label refreshed; nothing when the mount
  // shows none or the station does not hold it.
  void RefreshTurretInfo(std::int32_t stationUid);

 private:
  void Reset(const std::shared_ptr<Fort>& turret);
  // The made turret becomes the one shown.
  TurretBehaviour* Shown(TurretBehaviour* made);
  // A copied mount subscribes on its own.
  struct Listening {
    std::vector<Messenger::Subscription> events;
    Listening() = default;
    Listening(const Listening&) {}
    Listening& operator=(const Listening&) { return *this; }
  };
  Listening listening_;
};
