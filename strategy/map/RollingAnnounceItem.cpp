/*
 * Shows one announcement as a banner, moved or timed by one of two routines according to its type.
 * Awake must come before StartShow, as it finds the label and the middle position from which the
 * path is reckoned. The routines count down in the shared record itself; at zero, remove takes it
 * off the queue and broadcasts the end, which SLGStatusBar_Model answers with ShowTopAnnounce.
 */
#include "strategy/map/RollingAnnounceItem.h"

#include <algorithm>
#include <utility>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/CommonManager.h"

namespace {

constexpr const char* kBannerLabelName = "RollAnnounceItem";
// A routine is stopped by the name it was started under, so start and stop must share these
// constants.
constexpr const char* kRollingRoutine = "rolling";
constexpr const char* kStaticRoutine = "staticAnnonce";

}  // namespace

void RollingAnnounceItem::Awake() {
  plat::GameObject* holder = gameObject().FindChild(kBannerLabelName);
  announceLabel = plat::Ref<plat::ui::Label>(holder ? holder->GetComponent<plat::ui::Label>() : nullptr);
  bgWidth = 360;
  SetPos();
}

void RollingAnnounceItem::SetPos() {
  middlePos = transform().localPosition();
  middlePos.x = 0.0f;
}

void RollingAnnounceItem::place(const plat::Vector3& position) { transform().setLocalPosition(position); }

void RollingAnnounceItem::StartShow(std::shared_ptr<AnnounceItem> announce) {
  if (!announce) return;
  m_announce = std::move(announce);
  m_type = m_announce->m_type;
  // Set before the width is measured below, since the path depends on the printed size of the new
  // text.
  if (announceLabel) announceLabel->text = m_announce->m_annoceText;
  // One announcement at a time: a routine of the other type would count down the new record.
  StopRoutine(kRollingRoutine);
  StopRoutine(kStaticRoutine);
  if (m_type == AnnounceType::RollingAnnounce) {
    const float labelWidth = announceLabel ? announceLabel->printedSize().x : 0.0f;
    // A label 200 wide with a margin of 360 gives 100 + 360 = 460: the pass runs from x 460 to
    // -460.
    const int reach = static_cast<int>(labelWidth) / 2 + bgWidth;
    startPos = middlePos;
    startPos.x += static_cast<float>(reach);
    endPos = middlePos;
    endPos.x -= static_cast<float>(reach);
    place(startPos);
    StartRoutine(kRollingRoutine, rolling());
  } else if (m_type == AnnounceType::StaticAnnounce) {
    place(middlePos);
    StartRoutine(kStaticRoutine, staticAnnonce());
  }
}

void RollingAnnounceItem::StopShow() {
  if (m_type == AnnounceType::RollingAnnounce) StopRoutine(kRollingRoutine);
  if (m_type == AnnounceType::StaticAnnounce) StopRoutine(kStaticRoutine);
}

plat::Routine RollingAnnounceItem::rolling() {
  // The announcement of this run, so that a later StartShow's record is not counted here.
  const std::shared_ptr<AnnounceItem> shown = m_announce;
  // A record with no passes left skips the loop and is removed at once.
  while (shown->rollingNum >= 1) {
    co_await plat::WaitForSeconds{kStepSeconds};
    plat::Vector3 position = transform().localPosition();
    // At speed 100 a step of 0.02 s moves the banner 2 units.
    position.x -= speed * kStepSeconds;
    place(position);
    // With a reach of 460 the pass ends at x -455 or below, after 458 steps, a little over 9
    // seconds.
    if (position.x - endPos.x <= kEndReach) {
      --shown->rollingNum;
      place(startPos);
    }
  }
  remove(shown);
}

plat::Routine RollingAnnounceItem::staticAnnonce() {
  const std::shared_ptr<AnnounceItem> shown = m_announce;
  // Repeated subtraction of 0.1 need not land exactly on zero, so the test is for more than zero;
  // a small remainder costs one more step.
  while (shown->lastedTime > 0.0f) {
    co_await plat::WaitForSeconds{kStaticStepSeconds};
    shown->lastedTime -= kStaticStepSeconds;
  }
  remove(shown);
}

void RollingAnnounceItem::RemoveAnnounce() { remove(m_announce); }

void RollingAnnounceItem::remove(const std::shared_ptr<AnnounceItem>& announce) {
  if (auto* common = dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager"))) {
    auto& queue = common->announceList;
    // Finds the record by pointer, not by content, so another announcement with the same text
    // stays queued.
    auto it = std::find(queue.begin(), queue.end(), announce);
    if (it != queue.end()) queue.erase(it);
  }
  // Sent after the erase, so listeners find the queue without this record, and sent even if the
  // record was not queued. A listener may replace m_announce, to which the argument can refer, so
  // it is not read after this.
  Messenger::Broadcast(EGameEvent::E_Top_Announce_Over);
}

void RollingAnnounceItem::Register() {
  plat::ui::TemplateRegistry::Register<RollingAnnounceItem>("RollingAnnounceItem");
}
