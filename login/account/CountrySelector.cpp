/*
 * Turns the server's country table into a list the player steps through by clicking, and turns the
 * shown text back into codes. A click goes through setValue to onChange, from there to
 * OnSelectionChange, and on to the nearest pop-up above that takes codes. The item text is the
 * only link between the list and the codes, so the format built in FillCountrySelector and the
 * parsing in CodesOfSelection must change together.
 */
#include "login/account/CountrySelector.h"

#include <array>
#include <string_view>

#include "core/KestrionDebug.h"
#include "login/account/AccountPopupServices.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/text/Trim.h"
#include "platform/ui/Label.h"
#include "ui/shell/PopupContracts.h"
#include "ui/shell/ShellServices.h"

namespace {

// The name is compared exactly with the server's region name, and the short code is held without
// its plus sign.
struct SmsRegion {
  std::string_view name;
  std::string_view localisationKey;
  std::string_view shortCode;
};

// Only these regions take a text-message code.
constexpr std::array<SmsRegion, 4> kSmsRegions{{
    {"大陆", "NATION_PRC", "86"},
    {"香港", "NATION_HK", "852"},
    {"台湾", "NATION_TW", "886"},
    {"澳门", "NATION_MO", "853"},
}};

const SmsRegion* findRegion(std::string_view name) {
  for (const SmsRegion& region : kSmsRegions) {
    if (region.name == name) return &region;
  }
  return nullptr;
}

// The first match wins; an unknown region gives an empty code.
std::string tempCodeOf(const CountryTable& table, const std::string& regionName) {
  for (const auto& [name, code] : table) {
    if (name == regionName) return code;
  }
  return {};
}

// The pop-up that holds the list: the nearest object above it with a selector target.
CountryCodeTarget* targetAbove(const plat::GameObject& object) {
  // The search starts at the parent, so a target on the object itself is not found.
  for (plat::GameObject* up = object.parent(); up; up = up->parent()) {
    if (auto* target = Corvane::UI::FindContract<CountryCodeTarget>(*up)) return target;
  }
  return nullptr;
}

}  // namespace

std::string ShortCodeOf(const std::string& regionName) {
  const SmsRegion* region = findRegion(regionName);
  // A region outside the table falls back to the first row, code 86.
  return std::string(region ? region->shortCode : kSmsRegions[0].shortCode);
}

// Does not emit onChange. Emptying the value also makes the next setValue count as a change, even
// with the same text as before.
void CountryPopupList::Clear() {
  items_.clear();
  value_.clear();
  if (plat::ui::Label* shown = label.get()) shown->text.clear();
}

void CountryPopupList::AddItem(std::string item) { items_.push_back(std::move(item)); }

void CountryPopupList::setValue(const std::string& value) {
  if (value == value_) return;
  // Value and label are updated before the signal, so listeners already see the new state.
  value_ = value;
  if (plat::ui::Label* shown = label.get()) shown->text = value_;
  onChange.emit(value_);
}

void CountryPopupList::OnUiClick() {
  if (items_.empty()) return;
  std::size_t next = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // Wraps at the end: with three items and the last one shown, (2 + 1) % 3 gives 0. A value not
    // in the list also leads to the first item.
    if (items_[i] == value_) next = (i + 1) % items_.size();
  }
  setValue(items_[next]);
}

void CountryPopupList::RemapReferences(const plat::CloneMap& map) { map.Remap(label); }

std::optional<CountryCodes> CodesOfSelection(const std::string& selection, const NationNames& names) {
  // Cuts the dialling code off: in "Hong Kong  +852" the plus is at 11, and trimming what precedes
  // it leaves "Hong Kong". Without a plus the whole text is used. A localised name must not
  // contain a plus itself.
  const std::string shown = plat::text::Trim(std::string_view(selection).substr(0, selection.find('+')));
  for (const auto& [regionName, localised] : names) {
    if (localised == shown) {
      return CountryCodes{tempCodeOf(account_services::allCountries(), regionName), ShortCodeOf(regionName)};
    }
  }
  return std::nullopt;
}

std::optional<CountryCodes> FillCountrySelector(CountryPopupList& list, NationNames& names) {
  list.Clear();
  names.clear();
  const CountryTable table = account_services::allCountries();
  for (const auto& entry : table) {
    const SmsRegion* region = findRegion(entry.first);
    // Skipped regions enter neither the names nor the list, so each item can be resolved.
    if (!region) continue;
    const std::string localised = Corvane::UI::Localize(region->localisationKey);
    names.emplace_back(entry.first, localised);
    list.AddItem(localised + "  +" + ShortCodeOf(entry.first));
  }
  if (list.items().empty()) return std::nullopt;
  // A copy, so the text stays valid even if a listener changes the list during setValue.
  const std::string first = list.items().front();
  // The names must be complete by now, because setValue emits onChange and its listener looks the
  // selection up in them.
  list.setValue(first);
  KestrionDebug::Log(first);
  return CodesOfSelection(first, names);
}

void OnSelectionChange::Awake() {
  if (plat::GameObject* child = gameObject().FindChild("tempCode")) {
    tempCode_ = plat::Ref<plat::ui::Label>(child->GetComponent<plat::ui::Label>());
  }
  if (plat::GameObject* child = gameObject().FindChild("shortCode")) {
    shortCode_ = plat::Ref<plat::ui::Label>(child->GetComponent<plat::ui::Label>());
  }
  if (auto* list = gameObject().GetComponent<CountryPopupList>()) {
    subscription_ = list->onChange.connect([this](const std::string& selection) { changed(selection); });
  }
}

// The callback captures this and must not outlive the component.
void OnSelectionChange::OnDestroy() { subscription_.reset(); }

void OnSelectionChange::changed(const std::string& selection) {
  CountryCodeTarget* target = targetAbove(gameObject());
  if (!target) return;
  const std::optional<CountryCodes> codes = CodesOfSelection(selection, target->nationNames());
  // A text that matches no name, as when the names have been cleared, leaves the labels and the
  // target on their previous codes.
  if (!codes) return;
  if (plat::ui::Label* label = tempCode_.get()) label->text = codes->tempCode;
  if (plat::ui::Label* label = shortCode_.get()) label->text = codes->shortCode;
  // The labels alone would leave the requests on the first region's codes.
  target->SetCountryCodes(*codes);
}
