#pragma once
// One line of the corps notice list or of the applicant list: a notice of the
// corps record (kinds 1 to 4) or an applicant (kind 5), with the commands to
// close the line and to accept or refuse the applicant. CorpsNoticeItem_View
// publishes a text input's text as the corps notice on submit, for positions
// that may change it.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/Corps.h"
#include "core/tables/rows/CorpsMember.h"
#include "platform/bind/Property.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/binding/ItemContext.h"
#include "player/corps/CorpsManager.h"

namespace plat::ui {
class Label;
class PlayTween;
class TextInput;
}  // namespace plat::ui

class CorpsNoticeItem : public plat::ui::ItemContext {
 public:
  static constexpr std::int32_t NOTICE_NORMAL = 1, NOTICE_BATTLE = 2, NOTICE_SYSTEM = 3, NOTICE_PUBLISH = 4,
                                NOTICE_APPLY = 5;

  CorpsNoticeItem();
  CorpsNoticeItem(std::int32_t kind, std::int32_t time, const std::string& text);
  CorpsNoticeItem(std::int32_t kind, std::int32_t time, const std::string& text, std::shared_ptr<CorpsMember> applicant);

  std::int32_t timeInteger = 0;
  std::shared_ptr<CorpsMember> member;
  std::shared_ptr<NoticeData> data;
  plat::Ref<plat::ui::PlayTween> mTween;

  plat::bind::Property<std::int32_t> NorticeTypeProperty{0};
  plat::bind::Property<std::string> MsgProperty;
  plat::bind::Property<std::string> TimeProperty;
  plat::bind::Property<std::string> PlayerNameProperty;
  plat::bind::Property<std::int32_t> LevelProperty{0};
  plat::bind::Property<std::string> TitleIconProperty;
  plat::bind::Property<std::string> RankIconProperty;
  plat::bind::Property<float> ActivityPercentProperty{0.0f};
  plat::bind::Property<std::string> ActivityColorProperty;

  // Takes the record as data, then shows its kind, time and text; a null record
  // changes nothing.
  void Refresh(const std::shared_ptr<NoticeData>& notice);
  void Refresh(std::int32_t kind, std::int32_t time, const std::string& text);
  // With an applicant also its values; a null applicant leaves them as they are.
  void Refresh(std::int32_t kind, std::int32_t time, const std::string& text, std::shared_ptr<CorpsMember> applicant);
  // -1 when this line's time is smaller, otherwise 1; never 0.
  int CompareTo(const CorpsNoticeItem& other) const { return timeInteger < other.timeInteger ? -1 : 1; }
  void PlayTween();

  void Close();
  // Nothing without an applicant.
  void Agree();
  void Reject();

  // What CorpsManager::NoticeRemove and E_RemoveCorpNotice carry for this line;
  // the same object on every Close, so the lists find the line by it.
  const std::shared_ptr<CorpsManager::NoticeItem>& removal() const { return removal_; }

 private:
  void registerBindings();
  std::shared_ptr<CorpsManager::NoticeItem> removal_ = std::make_shared<CorpsManager::NoticeItem>();
};

class CorpsNoticeItem_View : public plat::Behaviour {
 public:
  plat::Ref<plat::ui::Label> label;
  plat::Ref<plat::ui::TextInput> mInput;

  // Listens to the input's submit when the input is there; a submit publishes
  // only while the player's position may change the notice.
  void Start() override;
  // Publishes the label's text (empty without a label).
  void sendNotice();
  bool listening() const { return submitted_.connected(); }

 private:
  plat::ui::Connection submitted_;
};
