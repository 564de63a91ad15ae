#pragma once
// The top banner of the status bars: shows one server announcement. A rolling one
// scrolls from right of the bar to its left a number of passes, a static one stands
// in the middle for a number of seconds; both count down in the announcement itself,
// so one that is stopped and started again goes on with what is left. When nothing
// is left it leaves CommonManager's queue and E_Top_Announce_Over goes out.
// Main thread only.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "player/OwnedRecords.h"
#include "player/announce/TopAnnounceBanner.h"

namespace plat::ui {
class Label;
}

class RollingAnnounceItem : public plat::Behaviour, public TopAnnounceBanner {
 public:
  static constexpr float kStepSeconds = 0.02f;
  static constexpr float kStaticStepSeconds = 0.1f;
  // A pass ends this near its end, or at or past it.
  static constexpr float kEndReach = 5.0f;

  float speed = 100.0f;
  AnnounceType m_type = AnnounceType::NONE;
  std::shared_ptr<AnnounceItem> m_announce;
  plat::Ref<plat::ui::Label> announceLabel;
  plat::Vector3 startPos;
  plat::Vector3 middlePos;
  plat::Vector3 endPos;
  // The margin added on each side of the label.
  int bgWidth = 360;

  RollingAnnounceItem() = default;
  RollingAnnounceItem(const RollingAnnounceItem& other) : plat::Behaviour(other), TopAnnounceBanner(other), speed(other.speed) {}

  void Awake() override;
  // Null does nothing.
  void StartShow(std::shared_ptr<AnnounceItem> announce) override;
  // Stops the routine of the current type; the announcement keeps what is left.
  void StopShow() override;
  // Takes the announcement off CommonManager's queue (when there) and announces the end.
  void RemoveAnnounce();
  // The middle: this object's local position with x set to 0.
  void SetPos();

  static void Register();

 private:
  plat::Routine rolling();
  plat::Routine staticAnnonce();
  void place(const plat::Vector3& position);
  void remove(const std::shared_ptr<AnnounceItem>& announce);
};
