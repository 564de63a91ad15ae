#pragma once
// One member of the corps member tab: the member's values, the actions the
// player's position offers on that member, and the actions themselves (practice
// fight, mail, kick, allocate, profile, appoint, revoke, hand over the lead).
// The item keeps the member record it shows; the member tab refreshes it in
// place with another member when the order changes.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/CorpsMember.h"
#include "platform/bind/Lifeline.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ItemContext.h"

namespace plat::ui {
class PlayTween;
}

class MemberButton : public plat::ui::ItemContext {
 public:
  explicit MemberButton(std::shared_ptr<CorpsMember> shown);

  std::shared_ptr<CorpsMember> member;
  // The title box's tween on the item's "TitlePanel", looked up on first use.
  plat::Ref<plat::ui::PlayTween> titleTween;
  // This item while the TitleEdit that opened its box holds, else none.
  plat::bind::Handle<plat::bind::Context> lastSelectMember;

  plat::bind::Property<std::string> MemberNameProperty;
  plat::bind::Property<std::int32_t> LevelProperty{0};
  plat::bind::Property<std::string> HeadIconProperty;
  plat::bind::Property<std::string> RankIconProperty;
  plat::bind::Property<std::string> TitleIconProperty;
  plat::bind::Property<std::string> TitleNameProperty;
  plat::bind::Property<std::string> LoginTimeProperty;
  plat::bind::Property<std::int32_t> ContributeCountProperty{0};
  plat::bind::Property<float> ActivityPercentProperty{0.0f};
  plat::bind::Property<std::string> ActivityColorProperty;
  plat::bind::Property<bool> AppliedProperty{false};
  plat::bind::Property<bool> SLGAppliedProperty{false};
  plat::bind::Property<bool> IsOverseaProperty{false};
  plat::bind::Property<bool> IsMeProperty{false};
  plat::bind::Property<std::string> PKLabelProperty;
  plat::bind::Property<std::string> EmailLabelProperty;
  plat::bind::Property<bool> CanPKProperty{false};
  plat::bind::Property<bool> CanEmailProperty{false};
  plat::bind::Property<bool> CanAllocateProperty{false};
  plat::bind::Property<bool> CanAppointProperty{false};
  plat::bind::Property<bool> CanTransferProperty{false};
  plat::bind::Property<bool> CanKickProperty{false};
  plat::bind::Property<bool> CanAppointAssitantProperty{false};
  plat::bind::Property<bool> CanAppointCommanderProperty{false};
  plat::bind::Property<bool> CanAppointQuartermasterProperty{false};
  plat::bind::Property<bool> CanReAssistantProperty{false};
  plat::bind::Property<bool> CanReCommanderProperty{false};
  plat::bind::Property<bool> CanReQuartermasterProperty{false};
  plat::bind::Property<bool> ShowTitleBoxProperty{false};
  // Never set: always false.
  plat::bind::Property<bool> CanMamageProperty{false};
  plat::bind::Property<bool> CanMailProperty{false};

  // Takes the member and fills every value: display, permissions, title.
  void Refresh(std::shared_ptr<CorpsMember> shown);
  void PlayTitleTween();

  void CorpFight();
  void SendMail();
  void KickOut();
  void Allocate();
  void GetPlayerInfo();
  void TitleEdit();
  void CloseTitleBox();
  void AppointAssistant() { Appoint(CorpsPosition::ASSISTANT); }
  void AppointedCommander() { Appoint(CorpsPosition::COMMANDER); }
  void AppointQuartermaster() { Appoint(CorpsPosition::QUARTER); }
  void Disqualification() { Revoke(); }
  void RevocationCommander();
  void DismissalQuartermaster() { Revoke(); }
  void ChangeLeader();

 private:
  void RefreshPermissions();
  void RefreshTitle();
  bool TargetIsLeader() const;
  void Appoint(std::int16_t positionSid);
  void Revoke();
};

// The activity percent as a fraction rounded to one decimal, a midpoint to the
// even digit, taken from the 32-bit fraction (45 -> 0.4, 25 -> 0.2).
float ActivityFraction(std::int32_t activity);
