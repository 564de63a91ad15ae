/*
 * Fills the bound properties of one row and turns the row's button commands into calls on
 * CorpsManager. The record and applicant overloads of Refresh both run through the one taking
 * kind, time and text, so the text is escaped in a single place. Close, Agree and Reject act on
 * the record and applicant that earlier Refresh calls stored. The view class at the end works
 * apart from the row: it listens to a text input and checks the player's right at the moment of
 * submitting.
 */
#include "social/corps/CorpsNoticeItem.h"

#include <utility>

#include "core/KestrionDebug.h"
#include "core/ResourceDefine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "ui/services/sound/SoundKit.h"

CorpsNoticeItem::CorpsNoticeItem() { registerBindings(); }

// Delegates first, so the properties and commands are registered before Refresh sets their values.
CorpsNoticeItem::CorpsNoticeItem(std::int32_t kind, std::int32_t time, const std::string& text) : CorpsNoticeItem() {
  Refresh(kind, time, text);
}

CorpsNoticeItem::CorpsNoticeItem(std::int32_t kind, std::int32_t time, const std::string& text,
                                 std::shared_ptr<CorpsMember> applicant)
    : CorpsNoticeItem() {
  Refresh(kind, time, text, std::move(applicant));
}

void CorpsNoticeItem::registerBindings() {
  registerProperty("NorticeType", NorticeTypeProperty);
  registerProperty("Msg", MsgProperty);
  registerProperty("Time", TimeProperty);
  registerProperty("PlayerName", PlayerNameProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("TitleIcon", TitleIconProperty);
  registerProperty("RankIcon", RankIconProperty);
  registerProperty("ActivityPercent", ActivityPercentProperty);
  registerProperty("ActivityColor", ActivityColorProperty);
  registerCommand("Close", [this] { Close(); });
  registerCommand("Agree", [this] { Agree(); });
  registerCommand("Reject", [this] { Reject(); });
}

void CorpsNoticeItem::Refresh(const std::shared_ptr<NoticeData>& notice) {
  if (!notice) return;
  // Only this overload stores the record. A row filled through the others keeps the data it had,
  // and Close hands that on.
  data = notice;
  Refresh(notice->noticeType, notice->timeInteger, notice->msg);
}

void CorpsNoticeItem::Refresh(std::int32_t kind, std::int32_t time, const std::string& text) {
  NorticeTypeProperty.set(kind);
  // The raw number is kept beside the formatted string because CompareTo orders rows by it.
  timeInteger = time;
  // Notice texts come from other players: shown as text, never as markup.
  MsgProperty.set(plat::ui::EscapeMarkup(text));
  TimeProperty.set(Player::getRemainTime(time));
}

void CorpsNoticeItem::Refresh(std::int32_t kind, std::int32_t time, const std::string& text,
                              std::shared_ptr<CorpsMember> applicant) {
  // Runs before the null check, so kind, time and text change even when the applicant part is left
  // alone.
  Refresh(kind, time, text);
  if (!applicant) return;
  // The parameter is empty after the move, so everything below reads member.
  member = std::move(applicant);
  TitleIconProperty.set(ResourceDefine::GetHeadWithIndex(member->iconIndex));
  RankIconProperty.set(ResourceDefine::GetRankIconWithSid(member->hornorSid));
  PlayerNameProperty.set(plat::ui::EscapeMarkup(member->roleName));
  LevelProperty.set(member->playerLevel);
  // Dividing as float keeps the fraction: an activity of 45 becomes 0.45.
  ActivityPercentProperty.set(static_cast<float>(member->activity) / 100.0f);
  // Reads the fraction back from the property, so it has to follow the line above.
  ActivityColorProperty.set(CorpsManager::GetActivityColor(ActivityPercentProperty.get()));
}

void CorpsNoticeItem::PlayTween() {
  // The component is looked up on first use and kept. While the reference is empty, each call
  // looks again, and a row without its object plays nothing.
  if (!mTween) {
    plat::GameObject* row = itemObject.get();
    if (!row) return;
    mTween = plat::Ref<plat::ui::PlayTween>(row->GetComponent<plat::ui::PlayTween>());
  }
  if (plat::ui::PlayTween* tween = mTween.get()) tween->Play(true);
}

void CorpsNoticeItem::Close() {
  SoundKit::playSound("SE_Button");
  // Filled at closing time, since a Refresh may have changed the row in between. The row does not
  // leave the list here: CorpsNoticePanel_Model::RemoveCoprNotice takes it out when
  // E_RemoveCorpNotice carries this object.
  removal_->kind = NorticeTypeProperty.get();
  removal_->applicant = member;
  removal_->line = data;
  CorpsManager::NoticeRemove(removal_);
}

void CorpsNoticeItem::Agree() {
  if (member) CorpsManager::SendAgree(member->userId);
}

void CorpsNoticeItem::Reject() {
  if (member) CorpsManager::SendReject(member->userId);
}

namespace {

// False without a corps record or without the player's own member entry in it.
bool MayPublishNotice() {
  const Corps* corps = CorpsManager::myCorp.get();
  const std::shared_ptr<CorpsMember> me = corps ? corps->GetMyMemberData() : nullptr;
  return me && me->canModifyNotice();
}

}  // namespace

void CorpsNoticeItem_View::Start() {
  plat::ui::TextInput* input = mInput.get();
  if (!input) return;
  // The right is read on each submit: the corps screen is built and started before
  // the corps record arrives, and a position can change while it lives.
  const plat::Ref<CorpsNoticeItem_View> self(*this);
  // The submitted string is ignored, as sendNotice reads the label. The handle is resolved on each
  // submit, so a view that is gone is skipped.
  submitted_ = input->onSubmit.connect([self](const std::string&) {
    if (CorpsNoticeItem_View* view = self.get(); view && MayPublishNotice()) view->sendNotice();
  });
}

void CorpsNoticeItem_View::sendNotice() {
  KestrionDebug::Log("send notice");
  const plat::ui::Label* text = label.get();
  // An empty text is passed on too, unlike in CorpsNoticePanel_Model::SendPublicNotice, which
  // drops it.
  CorpsManager::sendNotice(text ? text->text : std::string());
}
