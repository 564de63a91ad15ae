#pragma once
// The country selector shared by the registration, password and binding
// pop-ups: a drop-down list of the four regions that take a text-message
// code, the list's change handler, and the filling of the list from the
// certify server's country table.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/bind/Signal.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/UiEvents.h"

namespace plat::ui {
class Label;
}

// Region name of the country table -> its localised name, in list order.
using NationNames = std::vector<std::pair<std::string, std::string>>;

struct CountryCodes {
  std::string tempCode;   // the region's text-message code
  std::string shortCode;  // its dialling code
};

// The dialling code of a region name; "86" for a missing or unknown one.
std::string ShortCodeOf(const std::string& regionName);

// A drop-down list of texts with one selected value. Headless: a click on the
// list moves the selection to the next item.
class CountryPopupList : public plat::Behaviour, public plat::ui::UiEventHandler {
 public:
  // Shows the selected value, when set.
  plat::Ref<plat::ui::Label> label;
  // Raised with the new value after every change of the selection.
  plat::ui::Event<const std::string&> onChange;

  const std::vector<std::string>& items() const { return items_; }
  const std::string& value() const { return value_; }
  void Clear();
  void AddItem(std::string item);
  // Selects the text (also one that is not an item, as the original list allows).
  void setValue(const std::string& value);

  void OnUiClick() override;
  void RemapReferences(const plat::CloneMap& map) override;

 private:
  std::vector<std::string> items_;
  std::string value_;
};

// Implemented by the pop-ups that hold a country selector: the region names of
// their list, and the codes their requests send.
class CountryCodeTarget {
 public:
  virtual ~CountryCodeTarget() = default;
  virtual const NationNames& nationNames() const = 0;
  virtual void SetCountryCodes(const CountryCodes& codes) = 0;
};

// Empties the list and the names, then adds the regions of the country table
// that take a text-message code and selects the first. The codes of the
// selection, or nothing when no region was added.
std::optional<CountryCodes> FillCountrySelector(CountryPopupList& list, NationNames& names);

// The codes of a list text ("<name>  +<code>") among the names; nothing when
// no region has that name.
std::optional<CountryCodes> CodesOfSelection(const std::string& selection, const NationNames& names);

// On the country list's object: a change of selection writes the codes to the
// labels "tempCode" and "shortCode" below it and to the pop-up that holds the
// list, whose requests send them.
class OnSelectionChange : public plat::Behaviour {
 public:
  OnSelectionChange() = default;
  OnSelectionChange(const OnSelectionChange& other) : plat::Behaviour(other) {}

  void Awake() override;
  void OnDestroy() override;

 private:
  void changed(const std::string& selection);

  plat::Ref<plat::ui::Label> tempCode_;
  plat::Ref<plat::ui::Label> shortCode_;
  plat::bind::Subscription subscription_;
};
