/*
 * Fills one hourglass row and acts on its button. Refresh stores the hourglass and the job data,
 * then derives the texts, colour and starting count from the owned number. The buttons and the
 * typed text change the count through SetCount, which keeps it in range. Use reads the stored
 * state: it sends the count for the job, or leads to the warehouse when none is owned.
 */
#include "base/speedup/TimeHourglassItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/speedup/HourglassList.h"
#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "platform/text/Parse.h"
#include "player/GameRequests.h"
#include "platform/ui/Localization.h"
#include "ui/shell/UIManager.h"

TimeHourglassItem::TimeHourglassItem() {
  registerProperty("Name", NameProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("HaveCount", HaveCountProperty);
  registerProperty("CurrentCount", CurrentCountProperty);
  registerProperty("BtnColor", BtnColorProperty);
  registerProperty("BtnText", BtnTextProperty);
  registerCommand("Use", [this] { Use(); });
  registerCommand("AddCount", [this] { AddCount(); });
  registerCommand("ReduceCount", [this] { ReduceCount(); });
}

// The hourglass is stored before the texts are set because owned() reads it; a null one gives
// empty name and icon and an owned count of 0.
void TimeHourglassItem::Refresh(const std::shared_ptr<TimeHourglass>& hourglass, std::int32_t useType,
                                std::int32_t targetUid, std::int32_t refineType, const std::string& link) {
  hourglass_ = hourglass;
  useType_ = useType;
  targetUid_ = targetUid;
  refineType_ = refineType;
  link_ = link;
  NameProperty.set(hourglass ? plat::ui::Localization::Get(hourglass->name) : std::string());
  IconProperty.set(hourglass ? hourglass->path : std::string());
  HaveCountProperty.set(fmt::format("{0}:{1}", plat::ui::Localization::Get("Own"), owned()));
  const bool has = owned() >= 1;
  BtnColorProperty.set(has ? kUseColor : kBuyColor);
  BtnTextProperty.set(plat::ui::Localization::Get(has ? "Use" : "Buy"));
  // SetCount clamps the 1 to the owned count, so the field below shows "1" with some owned and "0"
  // with none.
  SetCount(1);
  if (plat::ui::TextInput* input = m_uiInput.get()) input->setValue(CurrentCountProperty.get() == 1 ? "1" : "0");
}

void TimeHourglassItem::ItemObjectInit(plat::GameObject& object) {
  ItemContext::ItemObjectInit(object);
  plat::GameObject* input = object.FindChild("Count/Value");
  m_uiInput = plat::Ref<plat::ui::TextInput>(input ? input->GetComponent<plat::ui::TextInput>() : nullptr);
  useBtnTrans = plat::Ref<plat::GameObject>(object.FindChild("UseBtn"));
  // Drops the subscription to an earlier widget first, so a row without an input field keeps none.
  inputChanged_ = {};
  // The subscription goes with the item; a widget that goes first ends it.
  if (plat::ui::TextInput* field = m_uiInput.get()) {
    inputChanged_ = field->onChange.connect([this](const std::string& text) { InputCount(text); });
  }
}

// With 3 owned, 5 becomes 3 and -1 becomes 0. The inner max keeps the upper bound from falling
// below 0, which std::clamp requires.
void TimeHourglassItem::SetCount(std::int32_t count) {
  CurrentCountProperty.set(std::clamp(count, 0, std::max(owned(), 0)));
}

void TimeHourglassItem::InputCount(const std::string& text) {
  if (text.empty()) return;
  if (const auto count = plat::text::TryParse<std::int32_t>(text)) SetCount(*count);
}

void TimeHourglassItem::AddCount() { SetCount(CurrentCountProperty.get() + 1); }
void TimeHourglassItem::ReduceCount() { SetCount(CurrentCountProperty.get() - 1); }

void TimeHourglassItem::Use() {
  if (!hourglass_) return;
  if (owned() >= 1) {
    PlayFinishNowEffect(useBtnTrans);
    // A count brought down to 0 is sent as it is.
    CommonRequests(GameRequestSender())
        .SendTimeHourglass(hourglass_->sid, CurrentCountProperty.get(), useType_, targetUid_, refineType_);
    Messenger::Broadcast(EGameEvent::E_UseTimeHourGlass);
    return;
  }
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  // An open warehouse is told by message to switch tabs, with the values in the order its listener
  // takes them: tab, id, link. Otherwise it is opened with four elements, the last being the
  // "Jump" mark its show looks for.
  if (ui && ui->currentTag == Corvane::UI::UiTag::EquipStorage) {
    Messenger::Broadcast(EGameEvent::E_Select_EquipStore_Tap, kBuffTab, std::int32_t{hourglass_->sid}, link_);
  } else if (ui) {
    // Outside the history, so the warehouse's back follows the link.
    ui->Jump(Corvane::UI::UiTag::EquipStorage,
             {kBuffTab, static_cast<std::int16_t>(hourglass_->sid), link_, std::string("Jump")});
  }
}
