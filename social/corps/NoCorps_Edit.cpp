// The founding and editing pages of the no-corps panel.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "core/contents/LanguageUtil.h"
#include "platform/core/GameObject.h"
#include "platform/math/Rounding.h"
#include "platform/text/Parse.h"
#include "platform/text/Trim.h"
#include "platform/ui/CenterOnChild.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "social/corps/Corps_Model.h"
#include "social/corps/NoCorps_Model.h"
#include "social/corps/NoCorps_View.h"
#include "ui/services/widgets/CenterOnClick.h"
#include "ui/shell/LocalizedFormat.h"
#include "ui/shell/UITopManager.h"

namespace {

// Turns a 0 to 1 channel into a byte: 0.2 gives 51, and 1.2 scales to 306 and is held at 255. NaN
// is handled first because clamp would let it through and converting it to an integer is
// undefined.
std::uint8_t colorChannel(float unit) {
  if (std::isnan(unit)) return 0;
  const double scaled = plat::Math::Round(static_cast<double>(unit) * 255.0);
  return static_cast<std::uint8_t>(std::clamp(scaled, 0.0, 255.0));
}

// A centred item's position, from its object's decimal name; none for junk or overflow.
std::optional<std::int32_t> centredPosition(const plat::GameObject& centred) {
  std::int32_t position = 0;
  if (plat::text::TryParse(centred.name(), position) != plat::text::ParseStatus::Ok || position < 0) return std::nullopt;
  return position;
}

// Saturates instead of wrapping: 40000 goes out as 32767, where a plain cast would make it -25536.
std::int16_t limitOf(std::int32_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                             std::numeric_limits<std::int16_t>::max()));
}

// Saturates to a byte, so 300 gives 255 and not 44, and -1 gives 0.
std::uint8_t byteOf(std::int32_t value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

void warnTranslated(const char* key) { Corvane::UI::UITopManager::popWarning(localizedText(key), {}, true); }

}  // namespace

// Packs red into the highest byte, then green, blue and alpha in the lowest: 0.2, 0.4, 0.6 and 1
// give 0x336699FF. The channels are widened to unsigned before shifting because a red of 128 or
// more would overflow a signed shift; such a colour comes out as a negative number.
std::int32_t PackCorpsColor(const plat::Color& color) {
  const std::uint32_t packed = (std::uint32_t{colorChannel(color.r)} << 24) | (std::uint32_t{colorChannel(color.g)} << 16) |
                               (std::uint32_t{colorChannel(color.b)} << 8) | std::uint32_t{colorChannel(color.a)};
  return static_cast<std::int32_t>(packed);
}

void NoCorps_Model::CreateCorps() {
  // The state has to be set first: initCropsEditView and SetPage both branch on it.
  MyUIStateProperty.set(STATE_CREATE);
  initCropsEditView();
}

// Prepares the edit pages for founding or editing. Emblems and conditions are built only when
// their lists are empty, as on first use or after Clear, while the check points are rebuilt on
// each call because their number depends on the mode. The player's own corps, when there is one,
// supplies the starting values; otherwise the defaults below apply.
void NoCorps_Model::initCropsEditView() {
  if (IconList.empty()) {
    for (std::int32_t n = 1; n <= kIcons; ++n) IconList.add(std::make_shared<IconButton>("Corps_Head_" + std::to_string(n)));
  }
  if (Conditions.empty()) {
    Conditions.add(std::make_shared<ConditionItem>("Corps_condition_nolimit", 1));
    Conditions.add(std::make_shared<ConditionItem>("Corps_condition_needAgree", 2));
    Conditions.add(std::make_shared<ConditionItem>("Corps_condition_close", 3));
  }
  CheckPointList.clear();
  const Corps* own = CorpsManager::myCorp.get();
  if (MyUIState() == STATE_CREATE) {
    for (int i = 0; i < 5; ++i) CheckPointList.add(std::make_shared<CheckPointItem>());
    SetPage(PAGE_NAME);
    // Holds RightClick on the name page until OnVerifyName reports a valid name.
    NameIsOkProperty.set(false);
  } else {
    // One point fewer than for founding, since editing has no name page; SetPage shifts the
    // position by one to match.
    for (int i = 0; i < 4; ++i) CheckPointList.add(std::make_shared<CheckPointItem>());
    SetPage(PAGE_LANGUAGE);
  }
  LimitPlayerLevelProperty.set(own ? own->levelLimit : 0);
  SetHonorLimitLevel(own ? own->honorLimit : 0);
  CreateCostProperty.set(Corps::COST);
  if (own) {
    selectedIconIndex = own->CorpsIconIndex;
    SelectedCorpsIconProperty.set(ResourceDefine::GetCorpsIcons(own->CorpsIconIndex));
    corpsColorInt = own->CorpsColor;
    SelectCorpsColorProperty.set(CorpsColorHex(own->CorpsColor));
    SelectConditionIndex = own->conditionType;
    SetLanguage();
    EditCorpsNameProperty.set(own->corpsName);
    EditCorpsInfoProperty.set(own->corpsInfo);
  } else {
    // What goes out is what the preview shows: emblem 1 in grey.
    SelectedCorpsIconProperty.set(ResourceDefine::GetCorpsIcons(1));
    SelectCorpsColorProperty.set("#dcdcdc");
    SelectConditionIndex = 1;
    selectedIconIndex = 1;
    corpsColorInt = kNewCorpsColor;
    SetLanguage();
    EditCorpsNameProperty.set(std::string());
    EditCorpsInfoProperty.set(std::string());
  }
}

// Page changes go through here so that the tween, the visible page, its preselected row and the
// check point stay together. The language, emblem and condition pages get their remembered choice
// selected again on entry. Page 2, for example, lights point 2 while founding but point 1 while
// editing.
void NoCorps_Model::SetPage(std::int32_t page) {
  if (NoCorps_View* view = m_view.get()) view->playCreateTween();
  EditStateProperty.set(page);
  if (page == PAGE_LANGUAGE) SetLanguage();
  if (page == PAGE_ICON) SetIconSelected(selectedIconIndex);
  if (page == PAGE_LIMIT) SetConditionSelected(SelectConditionIndex);
  selectCheckPoint(MyUIState() == STATE_CREATE ? page : page - 1);
}

// Lights one check point and puts out the one lit before. A position without a point clears the
// list's selection and leaves the last lit point as it was.
void NoCorps_Model::selectCheckPoint(std::int32_t position) {
  std::shared_ptr<CheckPointItem> point = position >= 0 ? CheckPointList.at(static_cast<std::size_t>(position)) : nullptr;
  CheckPointList.setSelectedItem(point.get());
  if (!point) return;
  // The old point goes off before the new one goes on, so selecting the same point twice leaves it
  // lit.
  if (auto previous = lastSelCheckPoint.lock()) previous->ToggleProperty.set(false);
  lastSelCheckPoint = point;
  point->ToggleProperty.set(true);
}

// Steps forward through the pages. While founding, the introduction page doesn't lead on by
// itself: it asks about the cost first, and the emblem page follows only when the listener for the
// creation reply calls SetPage.
void NoCorps_Model::RightClick() {
  switch (EditState()) {
    case PAGE_NAME:
      if (NameIsOkProperty.get()) SetPage(PAGE_LANGUAGE);
      break;
    case PAGE_LANGUAGE: SetPage(PAGE_INTRODUCE); break;
    case PAGE_INTRODUCE:
      if (MyUIState() == STATE_CREATE) {
        // The dialog can still be open when this model is gone, so its buttons hold a handle and
        // look the model up when pressed; without a model they do nothing.
        plat::bind::Handle<plat::bind::Context> self = handle();
        auto run = [self](void (NoCorps_Model::*step)()) {
          return [self, step] {
            if (auto* model = static_cast<NoCorps_Model*>(self.get())) (model->*step)();
          };
        };
        const std::string text = LocalizedFormat("Corps_Creation_Cost_Tip", Corps_Model::creatUb);
        Corvane::UI::UITopManager::popDialog(text, run(&NoCorps_Model::CreateCancel), run(&NoCorps_Model::CreateCorpsNow), true);
      } else {
        SetPage(PAGE_ICON);
      }
      break;
    case PAGE_ICON: SetPage(PAGE_LIMIT); break;
    default: break;
  }
}

// Steps back through the pages. While editing, the language page is the first one, so it has no
// way back to the name page.
void NoCorps_Model::LeftClick() {
  switch (EditState()) {
    case PAGE_LANGUAGE:
      if (MyUIState() == STATE_CREATE) SetPage(PAGE_NAME);
      break;
    case PAGE_INTRODUCE: SetPage(PAGE_LANGUAGE); break;
    case PAGE_ICON: SetPage(PAGE_INTRODUCE); break;
    case PAGE_LIMIT: SetPage(PAGE_ICON); break;
    default: break;
  }
}

// A step that would leave the range 0 to kMaxLevelLimit is dropped whole; the value isn't moved to
// the bound.
void NoCorps_Model::incrPlayerLevel() {
  const std::int32_t next = LimitPlayerLevelProperty.get() + kLevelStep;
  if (next >= 0 && next <= kMaxLevelLimit) LimitPlayerLevelProperty.set(next);
}

void NoCorps_Model::decrPlayerLevel() {
  const std::int32_t next = LimitPlayerLevelProperty.get() - kLevelStep;
  if (next >= 0 && next <= kMaxLevelLimit) LimitPlayerLevelProperty.set(next);
}

void NoCorps_Model::incrHonorLevel() {
  const std::int32_t next = HonorLimitLevelProperty.get() + 1;
  // Set through SetHonorLimitLevel so that the icon changes along with the number.
  if (next >= 0 && next <= kMaxHonorLimit) SetHonorLimitLevel(next);
}

void NoCorps_Model::decrHonorLevel() {
  const std::int32_t next = HonorLimitLevelProperty.get() - 1;
  if (next >= 0 && next <= kMaxHonorLimit) SetHonorLimitLevel(next);
}

void NoCorps_Model::SetHonorLimitLevel(std::int32_t level) {
  HonorLimitLevelProperty.set(level);
  HornorLimitIconProperty.set(Player::getHornorIcon(level));
}

void NoCorps_Model::FinishEdit() {
  if (NoCorps_View* view = m_view.get()) view->back();
}

// Puts the corps's stored texts, limits, language and condition back into the edit fields. Emblem
// and colour are left alone, and a stored language or condition of 0 keeps the present choice.
void NoCorps_Model::refreshCorpsEditInfo() {
  const Corps* own = CorpsManager::myCorp.get();
  if (!own) return;
  EditCorpsNameProperty.set(own->corpsName);
  EditCorpsInfoProperty.set(own->corpsInfo);
  if (own->Location != 0) SetLanguageSelected(own->Location);
  if (own->conditionType != 0) SetConditionSelected(own->conditionType);
  LimitPlayerLevelProperty.set(own->levelLimit);
  SetHonorLimitLevel(own->honorLimit);
}

// Sends the founding request with the choices the pages have collected. The name is checked before
// the introduction, so when both are blank only the name warning appears.
void NoCorps_Model::CreateCorpsNow() {
  const std::string& name = EditCorpsNameProperty.get();
  const std::string& info = EditCorpsInfoProperty.get();
  if (plat::text::IsNullOrWhiteSpace(name)) {
    warnTranslated("Corps_noName");
  } else if (plat::text::IsNullOrWhiteSpace(info)) {
    warnTranslated("Corps_noInfo");
  } else {
    CorpsManager::SendCreateCorps(name, selectedIconIndex, corpsColorInt, SelectLocationIndex, SelectConditionIndex,
                                  limitOf(LimitPlayerLevelProperty.get()), limitOf(HonorLimitLevelProperty.get()), info);
  }
}

// Unlike the founding request, this one carries no name, so only the introduction has to be filled
// in.
void NoCorps_Model::EditCorpsDone() {
  const std::string& info = EditCorpsInfoProperty.get();
  if (plat::text::IsNullOrWhiteSpace(info)) {
    warnTranslated("Corps_noInfo");
    return;
  }
  CorpsManager::SendEditCorps(selectedIconIndex, corpsColorInt, SelectLocationIndex, SelectConditionIndex,
                              limitOf(LimitPlayerLevelProperty.get()), limitOf(HonorLimitLevelProperty.get()), info);
}

void NoCorps_Model::OnNameInputChange(const std::string& text) {
  EditCorpsNameProperty.set(text);
  CheckName();
}

// A blank name is refused here without asking the server. For other names the verdict comes later,
// as the verify event that AddListener routes to OnVerifyName.
void NoCorps_Model::CheckName() {
  const std::string& name = EditCorpsNameProperty.get();
  if (plat::text::IsNullOrWhiteSpace(name)) {
    NameWarningProperty.set(localizedText("Corps_noName"));
    NameIsOkProperty.set(false);
    return;
  }
  // Sent as typed; the server judges leading and trailing spaces.
  CorpsManager::SendVerifyName(name);
}

void NoCorps_Model::OnVerifyName(bool valid, const std::string& warning) {
  NameIsOkProperty.set(valid);
  if (!valid) NameWarningProperty.set(warning);
}

// Picks the starting language in order of preference: the own corps's location, then the language
// chosen in the list filter, then the display language.
void NoCorps_Model::SetLanguage() {
  std::int32_t number = 0;
  if (CorpsManager::myCorp) {
    number = CorpsManager::myCorp->Location;
  } else if (auto chosen = languageItem.lock()) {
    // Filter rows count from 0 and language numbers from 1, so the row with index 3 means language
    // 4.
    number = chosen->index + 1;
  } else {
    number = LanguageUtil::languageIndex(displayLanguageCode());
  }
  // Stored before the row is selected, so a request has a number even when no row matches it.
  SelectLocationIndex = byteOf(number);
  SetLanguageSelected(number);
}

// Takes a number counted from 1, so language 1 is the row at position 0; 0 or less selects
// nothing.
void NoCorps_Model::SetLanguageSelected(std::int32_t number) {
  if (number < 1) return;
  if (auto row = Locations.at(static_cast<std::size_t>(number - 1))) row->Select();
}

// Makes the centred row the chosen language. An object whose name is no valid position, or has no
// row, changes nothing.
void NoCorps_Model::OnLanguageSelected(const plat::GameObject& centred) {
  const auto position = centredPosition(centred);
  if (!position) return;
  auto row = Locations.at(static_cast<std::size_t>(*position));
  if (!row) return;
  Locations.setSelectedItem(row.get());
  if (auto previous = lastSelLocation.lock()) previous->Toggle(false);
  lastSelLocation = row;
  row->Toggle(true);
  SelectLocationIndex = byteOf(row->index);
}

// Brings the emblem to the centre by clicking its item, which works only once the row has an
// object. The choice itself is not recorded here but in OnIconSelected.
void NoCorps_Model::SetIconSelected(std::int32_t number) {
  if (number < 1) return;
  auto row = IconList.at(static_cast<std::size_t>(number - 1));
  plat::GameObject* object = row ? row->itemObject.get() : nullptr;
  if (!object) return;
  if (auto* centring = object->GetComponent<UICenterOnClickCustom>()) centring->SetClick();
}

void NoCorps_Model::OnIconSelected(const plat::GameObject& centred) {
  const auto position = centredPosition(centred);
  // The bound is checked before narrowing to a byte; position 0 stands for emblem 1.
  if (!position || *position >= kIcons) return;
  selectedIconIndex = static_cast<std::uint8_t>(*position + 1);
  auto row = IconList.at(static_cast<std::size_t>(*position));
  if (!row) return;
  // The old emblem turns grey before the new one is coloured, so centring the same emblem again
  // keeps its colour.
  if (auto previous = lastSelIcon.lock()) previous->IconColorProperty.set("#dcdcdc");
  IconList.setSelectedItem(row.get());
  lastSelIcon = row;
  row->IconColorProperty.set(SelectCorpsColorProperty.get());
}

// The preview colour is derived from the packed value, not from the picker's floats, so the player
// sees the colour that will be sent. It must be set before OnIconColorChange, which reads it.
void NoCorps_Model::onCorpsColorChange(const plat::Color& color) {
  corpsColorInt = PackCorpsColor(color);
  SelectCorpsColorProperty.set(CorpsColorHex(corpsColorInt));
  OnIconColorChange();
}

void NoCorps_Model::OnIconColorChange() {
  if (auto icon = lastSelIcon.lock()) icon->IconColorProperty.set(SelectCorpsColorProperty.get());
}

void NoCorps_Model::SetConditionSelected(std::int32_t number) {
  if (number < 1) return;
  auto row = Conditions.at(static_cast<std::size_t>(number - 1));
  if (!row) return;
  Conditions.setSelectedItem(row.get());
  // Called directly as well as through the selection subscription, so the toggle and index follow
  // even if the row was already selected. A second run ends in the same state.
  OnConditionsSelected();
}

// Reached both from a selection in the list and from SetConditionSelected. The old toggle goes off
// before the new one goes on, so reselecting a row leaves it on.
void NoCorps_Model::OnConditionsSelected() {
  auto row = Conditions.selectedItem();
  if (!row) return;
  if (auto previous = lastSelCondition.lock()) previous->ToggleProperty.set(false);
  lastSelCondition = row;
  row->ToggleProperty.set(true);
  SelectConditionIndex = byteOf(row->index);
}
