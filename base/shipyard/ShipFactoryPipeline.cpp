/*
 * Extends the common production queue with what a shipyard needs: events when entries come, go or
 * finish, the population of the queued units, and the model of the ship being built in the yard.
 * Ship data comes from ShipFactoryManager by type, so without a manager there is no model and no
 * population. The path of the model on show is cached, which lets RefreshModel be called
 * repeatedly without renting the same model again.
 */
#include "base/shipyard/ShipFactoryPipeline.h"

#include <fmt/format.h>

#include "base/buildings/BuildingBehaviour.h"
#include "player/production/SaturatedSum.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "net/ByteBuffer.h"
#include "platform/core/GameObject.h"
#include "platform/phys/Collider.h"
#include "player/Player.h"
#include "ui/services/ResourcesLoader.h"

namespace {

std::shared_ptr<Ship> shipOfType(std::int8_t type) {
  ShipFactoryManager* manager = ShipFactoryManager::Find();
  return manager ? manager->GetShipByShipType(type) : nullptr;
}

// A normal ship has a model per level: path "frigate" at model level 2 gives "frigate_02". Other
// kinds use their path unchanged.
std::string modelPath(const Ship& ship) {
  if (ship.kind == Ship::KIND_NORMAL) return fmt::format("{}_0{}", ship.path, ship.modelLevel());
  return ship.path;
}

}  // namespace

void ShipFactoryPipeline::AddBuildData(const Entry& entry) {
  ProducePipeline::AddBuildData(entry);
  if (entry) Messenger::Broadcast(EGameEvent::E_AddShipPipe, index, entry);
}

// The first event carries the queue index, the second the building type. Any removal that empties
// the list sends both, in this order.
bool ShipFactoryPipeline::RemoveBuildData(const Entry& entry) {
  const bool removed = ProducePipeline::RemoveBuildData(entry);
  if (removed) {
    Messenger::Broadcast(EGameEvent::E_RemoveShipPipe, index);
    if (buildList.empty()) Messenger::Broadcast(EGameEvent::E_AllShipFinished, buildingType);
  }
  return removed;
}

void ShipFactoryPipeline::HandleProduceFinished(const Entry& entry) {
  // A count of 0 is still reported; only a negative one is ignored.
  if (!entry || entry->m_buildCount < 0) return;
  ShipFactoryManager::sendShipBuildOver(entry->m_type, index);
  Messenger::Broadcast(EGameEvent::E_OnShipProduced, entry, index);
}

ShipFactoryPipeline& ShipFactoryPipeline::bytesRead(Corvane::Net::ByteBuffer& buffer) {
  index = buffer.readByte();
  buildingType = buffer.readByte();
  ProducePipeline::bytesRead(buffer);
  return *this;
}

void ShipFactoryPipeline::RefreshModel(const Entry& entry) {
  BuildingBehaviour* building = factory.get();
  if (!building) return;
  std::shared_ptr<Ship> ship = entry && entry->m_buildCount > 0 ? shipOfType(entry->m_type) : nullptr;
  if (!ship) {
    dropModel();
    return;
  }
  const std::string path = modelPath(*ship);
  if (!_cachePath.empty() && _cachePath == path) return;
  // The old model leaves before the new one is rented, and both cache fields are cleared. If
  // renting yields nothing, they stay empty and the next call tries again.
  if (_cacheModel) building->removeChild(*_cacheModel);
  _cacheModel.reset();
  _cachePath.clear();
  plat::GameObject& yard = building->gameObject();
  plat::Ref<plat::GameObject> model =
      ResourcesLoader::rentObject(path, yard.transform().position(), yard.transform().rotation());
  if (model) {
    if (auto* collider = model->GetComponent<plat::phys::Collider>()) collider->setEnabled(false);
    // The model is attached without keeping its world position and then moved to the yard's
    // origin.
    model->SetParent(&yard, false);
    model->transform().setLocalPosition(plat::Vector3{});
    _cacheModel = model;
    _cachePath = path;
  }
  building->SetWorkingEffect(true);
}

void ShipFactoryPipeline::dropModel() {
  BuildingBehaviour* building = factory.get();
  if (!building || !_cacheModel) return;
  building->removeChild(*_cacheModel);
  _cacheModel.reset();
  _cachePath.clear();
  building->SetWorkingEffect(false);
}

std::int32_t ShipFactoryPipeline::getBuildShipCap() const {
  if (!Player::player) return 0;
  // For example, 12 queued units needing 4 each and 3 needing 10 each give 48 + 30 = 78; a type
  // without a ship adds nothing.
  std::int64_t sum = 0;
  for (const Entry& e : buildList) {
    std::shared_ptr<Ship> ship = shipOfType(e->m_type);
    if (ship) sum = SaturatedAdd(sum, static_cast<std::int64_t>(e->m_buildCount) * ship->needPop);
  }
  return ClampToInt32(sum);
}

void ShipFactoryPipeline::AdoptYard(ShipFactoryPipeline& replaced) {
  // Adopting from itself would clear the very fields just taken over.
  if (&replaced == this) return;
  factory = replaced.factory;
  _cacheModel = replaced._cacheModel;
  _cachePath = replaced._cachePath;
  // The replaced queue gives up model and building, so it can no longer remove the model that this
  // queue now shows.
  replaced._cacheModel.reset();
  replaced._cachePath.clear();
  replaced.factory.reset();
  // An empty queue or a head with no units left becomes null, which makes RefreshModel drop the
  // adopted model. A head with the same model path keeps it without renting again.
  Entry head = buildList.empty() || buildList.front()->m_buildCount <= 0 ? nullptr : buildList.front();
  RefreshModel(head);
}
