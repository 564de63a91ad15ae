#pragma once
// The occupation label of a campaign region, on the object that stands for the region:
// stars passed (not re-occupied) out of the region's total, or the lock text while the
// elite region is closed; the label holder on the screen half the object is on. It
// follows RefreshPveInfo while it lives and drops the listener when destroyed.
#include "core/Messenger.h"
#include "core/PveType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace plat::ui {
class Label;
}

class PveInfoPos : public plat::Behaviour {
 public:
  PveInfoPos() = default;
  PveInfoPos(const PveInfoPos& other)
      : plat::Behaviour(other),
        LeftObj(other.LeftObj),
        RightObj(other.RightObj),
        LockObj(other.LockObj),
        LeftLable(other.LeftLable),
        RightLabel(other.RightLabel),
        PveType(other.PveType) {}

  plat::Ref<plat::GameObject> LeftObj;
  plat::Ref<plat::GameObject> RightObj;
  plat::Ref<plat::GameObject> LockObj;
  plat::Ref<plat::ui::Label> LeftLable;
  plat::Ref<plat::ui::Label> RightLabel;
  // The region: the normal one when the object's name holds "pve", else the elite one.
  ::PveType PveType = ::PveType::LaiEn;
  // The object's last viewport position.
  plat::Vector2 cur;

  void Awake() override;
  void Update() override;
  void OnDestroy() override { RemoveListener(); }

  void Refresh();
  void AddListener();
  void RemoveListener() { listener_.reset(); }

 private:
  Messenger::Subscription listener_;
};
