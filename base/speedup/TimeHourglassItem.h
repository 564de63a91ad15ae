#pragma once
// One hourglass kind in a speed-up list: its name, icon and owned count, the
// count to use (1 at first, between 0 and the owned count) and one button that
// uses the chosen count on the job named by the row's use data, or, with none
// owned, leads to the warehouse's buff tab at this hourglass. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/Items.h"
#include "platform/bind/Property.h"
#include "platform/bind/Signal.h"
#include "platform/core/Ref.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/binding/ItemContext.h"

class TimeHourglassItem : public plat::ui::ItemContext {
 public:
  // The warehouse tab of the buff items.
  static constexpr std::int32_t kBuffTab = 5;
  // The button's colours with some owned (use) and with none (buy).
  static constexpr const char* kUseColor = "2F7938";
  static constexpr const char* kBuyColor = "B88D29";

  TimeHourglassItem();

  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> HaveCountProperty;
  plat::bind::Property<std::int32_t> CurrentCountProperty{1};
  // A new row owns none until its first refresh; its colour binding reads a colour from the start.
  plat::bind::Property<std::string> BtnColorProperty{kBuyColor};
  plat::bind::Property<std::string> BtnTextProperty;

  // The hourglass and what a use names: the use type (1 to 7), the target uid,
  // the refinery type (use type 7) and the jump-back link to the job's screen.
  void Refresh(const std::shared_ptr<TimeHourglass>& hourglass, std::int32_t useType, std::int32_t targetUid,
               std::int32_t refineType, const std::string& link);

  // The row's widget exists: its count input ("Count/Value") feeds InputCount and
  // shows the count a refresh sets; a use plays the finish effect at "UseBtn".
  void ItemObjectInit(plat::GameObject& object) override;

  // Commands.
  void Use();
  void AddCount();
  void ReduceCount();
  void SetCount(std::int32_t count);
  // The count input's text: empty changes nothing, a text that is no whole number
  // is ignored, anything else is clamped.
  void InputCount(const std::string& text);

  const std::shared_ptr<TimeHourglass>& hourglass() const { return hourglass_; }
  std::int32_t useType() const { return useType_; }
  std::int32_t targetUid() const { return targetUid_; }
  std::int32_t refineType() const { return refineType_; }
  const std::string& link() const { return link_; }

 private:
  std::int32_t owned() const { return hourglass_ ? hourglass_->count : 0; }

  plat::Ref<plat::ui::TextInput> m_uiInput;
  plat::Ref<plat::GameObject> useBtnTrans;
  plat::bind::Subscription inputChanged_;
  std::shared_ptr<TimeHourglass> hourglass_;
  std::int32_t useType_ = 0;
  std::int32_t targetUid_ = 0;
  std::int32_t refineType_ = 0;
  std::string link_;
};
