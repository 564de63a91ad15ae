// The attribute summary of the equipment screen: what everything the shown
// station wears adds up to, one line per attribute kind.
#include <array>
#include <map>

#include "base/equipment/Equip_Model.h"
#include "base/equipment/Equip_View.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"

namespace {

constexpr std::int32_t SummaryKind(EquipAtrType kind) { return static_cast<std::int32_t>(kind); }

// A total above 1 is a flat value, else a fraction shown as a percentage.
std::string summaryLine(float total) {
  // A total of 0.25 reads +25% and 250 reads +250. Exactly 1 still counts as a fraction and reads
  // +100%.
  if (total > 1.0f) return plat::text::Format("+{0}", total);
  return plat::text::Format("+{0}%", total * 100.0f);
}

}  // namespace

// Called by the Equip_Model constructor, next to registerSpecialSlot.
void Equip_Model::registerSummary() {
  registerProperty("ShowInfo", ShowInfoProperty);
  registerProperty("ColLifeVal", ColLifeValProperty);
  registerProperty("RefineVal", RefineValProperty);
  registerProperty("attackVal", attackValProperty);
  registerProperty("TurBloodVal", TurBloodValProperty);
  registerProperty("HangarVal", HangarValProperty);
  registerProperty("DefenseAttributes", DefenseAttributesProperty);
  registerProperty("CPUCap", CPUCapProperty);
  registerCommand("InfoClick", [this] { InfoClick(); });
  registerCommand("CloseInfo", [this] { CloseInfo(); });
}

// Works the sums out anew on every opening, from the items the station wears at that moment;
// nothing is kept between two openings.
void Equip_Model::InfoClick() {
  ShowInfoProperty.set(true);
  if (view) view->PlayInfoTween();
  const std::map<std::int32_t, plat::bind::Property<std::string>*> lines = {
      {SummaryKind(EquipAtrType::HP), &ColLifeValProperty},
      {SummaryKind(EquipAtrType::Produce), &RefineValProperty},
      {SummaryKind(EquipAtrType::Turret_Attack), &attackValProperty},
      {SummaryKind(EquipAtrType::Turret_HP), &TurBloodValProperty},
      {SummaryKind(EquipAtrType::Colonize_Pop), &HangarValProperty}};
  // The lines are reset first, so a kind with no item, or a station that wears nothing, shows +0
  // and not the sum from an earlier opening.
  for (const auto& line : lines) line.second->set("+0");
  DefenseAttributesProperty.set("+0/+0/+0");
  if (!targetStation || targetStation->equipments.empty()) return;
  std::map<std::int32_t, float> totals;
  std::array<float, 3> armor{};
  bool anyArmor = false;
  for (const auto& entry : targetStation->equipments) {
    const auto& item = entry.second;
    if (!item) continue;
    if (static_cast<EquipAtrType>(item->type) != EquipAtrType::Armor_Add) {
      // Both value fields of an item go into one total per kind, and summaryLine then chooses the
      // form from that total alone.
      totals[item->type] += item->addValue + item->percent;
      continue;
    }
    // The armour text is read completely before anything is added, so one that cannot be parsed is
    // left out as a whole while the other items still count.
    try {
      const auto values = item->SubStringArmorAddValue();
      for (std::size_t i = 0; i < armor.size(); ++i) armor[i] += values[i];
      anyArmor = true;
    } catch (const ConfigTextError& e) {
      plat::log::warning(e.what());
    }
  }
  for (const auto& total : totals) {
    // A kind that has no line on the panel is dropped here.
    auto line = lines.find(total.first);
    if (line != lines.end()) line->second->set(summaryLine(total.second));
  }
  // The three sums are shown in reverse order: sums of 1, 2 and 3 read "+3/+2/+1". EquipValText in
  // Equip_Model walks its values in the same direction.
  if (anyArmor) DefenseAttributesProperty.set(plat::text::Format("+{0}/+{1}/+{2}", armor[2], armor[1], armor[0]));
}
