/*
 * Keeps the player's owned blueprints and answers lookups on them and on the static blueprint
 * tables. Two structures hold the owned ones and must agree: the lists by ship type in owned_, and
 * typeByUid_, which leads from a uid to its list. Records from replies and hooks are filed through
 * AddBlueMap and single ones leave through dropUid, so both structures change together.
 * New-blueprint marks are kept apart, by ship type. A sale or equip waits as pending until its
 * reply has ApplySale or ApplyEquip carry it out.
 */
#include "base/blueprints/BlueMapManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/UnitServices.h"
#include "core/tables/rows/Units.h"
#include "net/ByteBuffer.h"
#include "player/BlueprintRecord.h"
#include "player/PlayerView.h"
#include "proto/sendResource.pb.h"
#include "ui/services/tooltip/POP_ToolTip_Model.h"
#include "ui/shell/UiTag.h"

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;

namespace {

bool revealsOnCurrentPanel() {
  const Corvane::UI::UiTag tag = shownPanel();
  return tag == Corvane::UI::UiTag::BlueMap || tag == Corvane::UI::UiTag::ResetRedMap;
}

}  // namespace

void BlueMapManager::Initialize() {
  // UnInitialize leaves these rows in place, so a second call stops here; grouping again would
  // list each row twice.
  if (!researchByType_.empty()) return;
  auto tables = SampleFactoryComponent::RowTables();
  if (!tables) return;
  const auto& table = tables->blueprintResearchSample;
  for (std::size_t i = 0; i < table.Count(); ++i) {
    auto row = table.Item(i);
    researchByType_[row->shipType].push_back(row);
  }
}

void BlueMapManager::UnInitialize() {
  hasOperator = true;
  // Lists and uid index are emptied together, since a uid left in the index would point to a list
  // that is gone.
  owned_.clear();
  typeByUid_.clear();
  pendingSale_.clear();
  pendingEquip_.reset();
}

const BlueMapManager::BlueprintList& BlueMapManager::AllBlueMap() {
  if (catalogue_) return *catalogue_;
  catalogue_.emplace();
  auto tables = SampleFactoryComponent::RowTables();
  if (!tables) return *catalogue_;
  const auto& table = tables->blueMapsSample;
  for (std::size_t i = 0; i < table.Count(); ++i) {
    if (auto copy = table.getInstance(table.Item(i)->sid)) catalogue_->push_back(std::move(copy));
  }
  return *catalogue_;
}

// Hands out the catalogue's own shared entry, so a change made through it shows in later lookups.
std::shared_ptr<Blueprint> BlueMapManager::GetBlueprintBySid(std::int32_t sid) {
  for (const auto& entry : AllBlueMap()) {
    if (entry->sid == sid) return entry;
  }
  return nullptr;
}

BlueMapManager::BlueprintList BlueMapManager::GetBlueMapByShipType(std::int8_t shipType) {
  BlueprintList list;
  for (const auto& entry : AllBlueMap()) {
    if (static_cast<std::int8_t>(entry->shipType) == shipType) list.push_back(entry);
  }
  return list;
}

std::int32_t BlueMapManager::GetNeedLevelByShipType(std::int8_t shipType) {
  std::int32_t need = 0;
  for (const auto& entry : AllBlueMap()) {
    // The loop runs on after a match: with several rows for the type the last one in table order
    // decides, and a type without rows gives 0.
    if (static_cast<std::int8_t>(entry->shipType) == shipType) need = entry->needLevel;
  }
  return need;
}

BlueMapManager::ResearchList BlueMapManager::GetBlueprintResearchLessLevel(std::int16_t shipType, std::int32_t level) const {
  ResearchList rows;
  if (const ResearchList* all = researchByType_.find(shipType)) {
    for (const auto& row : *all) {
      // The limit itself counts: level 3 keeps rows of level 3 and drops those of level 4.
      if (row->researchLevel <= level) rows.push_back(row);
    }
  }
  return rows;
}

void BlueMapManager::AddBlueMap(const std::shared_ptr<Blueprint>& blueprint) {
  if (!blueprint) return;
  // The type must be settled before the code below reads it, because it picks the list.
  blueprint->GetTypeAndLevel();
  blueprint->InitData();
  if (auto known = typeByUid_.find(blueprint->uid); known != typeByUid_.end()) {
    // A uid already filed under the same type is swapped in its own slot, which keeps the list's
    // order and length. This path does not reach the fitted check below.
    if (BlueprintList* list = listOf(known->second); list && known->second == blueprint->type) {
      for (auto& entry : *list) {
        if (entry->uid == blueprint->uid) entry = blueprint;
      }
      return;
    }
    // The type has changed, so the old entry leaves its former list first and the uid is not held
    // in two lists.
    dropUid(known->second, blueprint->uid);
  }
  BlueprintList* list = listOf(blueprint->type);
  if (!list) {
    owned_.insert(blueprint->type, BlueprintList{blueprint});
    typeByUid_[blueprint->uid] = blueprint->type;
    return;
  }
  const auto fitted = [](const std::shared_ptr<Blueprint>& entry) { return entry->isEquiped; };
  if (blueprint->isEquiped && std::any_of(list->begin(), list->end(), fitted)) return;
  list->push_back(blueprint);
  typeByUid_[blueprint->uid] = blueprint->type;
}

std::shared_ptr<Blueprint> BlueMapManager::ByteReadBlueMap(ByteBuffer& buffer, bool canAdd) {
  auto blueprint = ReadBlueprintRecord(buffer);
  if (canAdd) AddBlueMap(blueprint);
  return blueprint;
}

BlueMapManager::BlueprintList BlueMapManager::ReadBlueprintList(ByteBuffer& buffer) {
  const std::int32_t count = buffer.readInt();
  // Checked before the reserve, so a wrong count cannot ask for a huge allocation. With 100 bytes
  // left, 100 / 14 gives 7: a count of 7 passes and 8 throws.
  if (count < 0 || count > buffer.remaining() / kMinRecordBytes) {
    throw BufferFormatError(fmt::format("blueprint count {} with {} bytes left", count, buffer.remaining()));
  }
  BlueprintList list;
  list.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    if (auto blueprint = ReadBlueprintRecord(buffer)) list.push_back(std::move(blueprint));
  }
  return list;
}

BlueMapManager::BlueprintList BlueMapManager::BytesReadBlueMaps(ByteBuffer& buffer) {
  BlueprintList list = ReadBlueprintList(buffer);
  for (const auto& blueprint : list) AddBlueMap(blueprint);
  return list;
}

std::shared_ptr<Blueprint> BlueMapManager::GetBlueprintByUid(std::int32_t uid) const {
  auto known = typeByUid_.find(uid);
  return known == typeByUid_.end() ? nullptr : GetBlueprintByUid(known->second, uid);
}

std::shared_ptr<Blueprint> BlueMapManager::GetBlueprintByUid(std::int16_t shipType, std::int32_t uid) const {
  const BlueprintList* list = owned_.find(shipType);
  if (!list) return nullptr;
  auto it = std::find_if(list->begin(), list->end(), [uid](const auto& entry) { return entry->uid == uid; });
  return it == list->end() ? nullptr : *it;
}

// List entry and index entry go together. The list stays in owned_ even when emptied, and
// RemoveNewBp needs it there to drop the mark of a type with nothing left.
void BlueMapManager::dropUid(std::int16_t shipType, std::int32_t uid) {
  if (BlueprintList* list = listOf(shipType)) {
    std::erase_if(*list, [uid](const auto& entry) { return entry->uid == uid; });
  }
  if (auto known = typeByUid_.find(uid); known != typeByUid_.end() && known->second == shipType) typeByUid_.erase(known);
}

void BlueMapManager::RemoveBluemap(std::int32_t uid) {
  if (auto known = typeByUid_.find(uid); known != typeByUid_.end()) dropUid(known->second, uid);
}

void BlueMapManager::RemoveBluemap(std::int16_t shipType, std::int32_t uid) {
  // A uid that this type does not hold changes nothing, the new mark included.
  if (!GetBlueprintByUid(shipType, uid)) return;
  dropUid(shipType, uid);
  // Runs after the drop, so the removed blueprint's own isNew no longer holds the mark up.
  RemoveNewBp(shipType);
}

void BlueMapManager::SortBlueMaps(std::int16_t shipType,
                                  const std::function<bool(const Blueprint&, const Blueprint&)>& before) {
  if (BlueprintList* list = listOf(shipType)) {
    // The callback must be a strict ordering that gives false for equal items. The order is not
    // kept up afterwards: a blueprint filed later goes to the end.
    std::stable_sort(list->begin(), list->end(), [&](const auto& a, const auto& b) { return before(*a, *b); });
  }
}

bool BlueMapManager::HasNewMark(std::int16_t shipType) const {
  return std::find(newTypes_.begin(), newTypes_.end(), shipType) != newTypes_.end();
}

void BlueMapManager::HasNewBluePrint(std::int16_t shipType) {
  // Ship type 0 is not marked, and a type already marked keeps its earlier place.
  if (shipType != 0 && !HasNewMark(shipType)) newTypes_.push_back(shipType);
}

void BlueMapManager::RemoveNewBp(std::int16_t shipType) {
  const BlueprintList* list = shipType != 0 ? owned_.find(shipType) : nullptr;
  if (!list) return;
  // One blueprint still new keeps the mark for the whole type. An emptied list has none, so its
  // mark goes.
  if (std::any_of(list->begin(), list->end(), [](const auto& entry) { return entry->isNew; })) return;
  std::erase(newTypes_, shipType);
}

void BlueMapManager::FileAndReveal(const std::shared_ptr<Blueprint>& gained, const std::shared_ptr<Blueprint>& old) {
  if (!gained) return;
  AddBlueMap(gained);
  // The type is read after filing, because AddBlueMap has GetTypeAndLevel run first.
  HasNewBluePrint(gained->type);
  RevealIfShown(gained, old);
}

void BlueMapManager::RevealIfShown(const std::shared_ptr<Blueprint>& gained, const std::shared_ptr<Blueprint>& old) {
  if (!gained || !revealsOnCurrentPanel()) return;
  // Without a view the reveal is skipped, while the filing and the mark stand.
  if (PlayerView* view = playerView().For("PlayBlueprintReveal")) view->PlayBlueprintReveal({gained}, old);
}

void BlueMapManager::PlayBlueMapAct(ByteBuffer& buffer, const std::shared_ptr<Blueprint>& old) {
  FileAndReveal(ReadBlueprintRecord(buffer), old);
}

void BlueMapManager::ApplySale() {
  for (std::int32_t uid : pendingSale_) {
    // A uid no longer owned is skipped. The removal by type also lets the type's new mark fall
    // with its last new blueprint.
    if (auto known = typeByUid_.find(uid); known != typeByUid_.end()) RemoveBluemap(known->second, uid);
  }
  pendingSale_.clear();
}

void BlueMapManager::ApplyEquip(std::int32_t uid) {
  pendingEquip_.reset();
  auto blueprint = GetBlueprintByUid(uid);
  if (!blueprint) return;
  if (BlueprintList* list = listOf(blueprint->type)) {
    // Comparing pointers sets the flag on the one chosen entry and clears it on the others, so the
    // type ends with a single fitted blueprint.
    for (const auto& entry : *list) entry->isEquiped = entry == blueprint;
  }
  const ShipFactoryManager* yard = ShipFactoryManager::Find();
  if (auto ship = yard ? yard->GetShipByShipType(static_cast<std::int8_t>(blueprint->type)) : nullptr) {
    // The ship shares the filed object, so a later refill of that blueprint in place shows on the
    // ship too.
    ship->EquipedBPData = blueprint;
  }
}

BlueMapManager* BlueMapManager::Find() {
  return dynamic_cast<BlueMapManager*>(GeneralManager::FindManager("BlueMapManager"));
}

bool InstallBlueMapManager() {
  const bool registered = GeneralManager::SetFactory("BlueMapManager", [] { return std::make_unique<BlueMapManager>(); });
  // Both hooks look the manager up at each call instead of holding a pointer, so they can be set
  // before it exists and do nothing without it.
  unitServices().addOwnedBlueprint = [](const std::shared_ptr<Blueprint>& blueprint) {
    if (BlueMapManager* manager = BlueMapManager::Find()) manager->AddBlueMap(blueprint);
  };
  POP_ToolTip_Model::SetBlueprintReader([](std::string_view description, BlueprintTipData& out) {
    if (BlueMapManager* manager = BlueMapManager::Find()) manager->RefreshBMP(description, out);
  });
  return registered;
}

void GainBlueprintRecord(const std::shared_ptr<Blueprint>& copy, const Proto::Blueprint& record) {
  BlueMapManager* manager = BlueMapManager::Find();
  if (!manager || !copy) return;
  // The order matters: filing goes by the uid and data from the record, and the mark needs the
  // type that filing has settled. No reveal is asked for here.
  copy->protoByteRead(record);
  manager->AddBlueMap(copy);
  manager->HasNewBluePrint(copy->type);
}

void ClearOwnedBlueprints() {
  if (BlueMapManager* manager = BlueMapManager::Find()) manager->UnInitialize();
}
