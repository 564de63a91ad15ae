#include "base/buildings/BuildingBaseBehaviour.h"

#include <string>

#include "platform/core/Engine.h"
#include "player/Player.h"
#include "ui/services/ResourcesLoader.h"

void BuildingBaseBehaviour::initPlayerBuilding() {
  if (!Player::player || !Player::player->Buildings()) return;
  const auto& owned = *Player::player->Buildings();
  const auto it = owned.find(static_cast<std::int8_t>(bindType));
  if (it == owned.end() || !it->second) return;
  building = it->second;
  if (model_) return;
  plat::Ref<plat::GameObject> object = ResourcesLoader::loadInstance(building->path, plat::Ref<plat::GameObject>(&gameObject()));
  plat::GameObject* placed = object.get();
  if (!placed) placed = &plat::GameObject::Create("building_" + std::to_string(bindType), &gameObject());
  placed->transform().setLocalPosition(plat::Vector3::zero);
  auto* behaviour = placed->GetComponent<BuildingBehaviour>();
  if (!behaviour) behaviour = &placed->AddComponent<BuildingBehaviour>();
  behaviour->buildingType = bindType;
  behaviour->m_building = building;
  model_ = plat::Ref<BuildingBehaviour>(behaviour);
}

void BuildingBaseBehaviour::SetBehaviorEffect() {
  if (BuildingBehaviour* m = model_.get()) m->CheckWorkingEffect();
}

void BuildingBaseBehaviour::clearHOLO() {
  if (plat::GameObject* h = holo.get()) plat::Destroy(*h);
  holo.reset();
}
