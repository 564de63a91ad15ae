/*
 * Shows the ship type under production on the matching apron of the factory building. Start reads
 * the player's current job and passes its row id to refreshModel, which does all the work and can
 * be called again whenever the job changes. Instance gives other code the way to the live
 * component.
 */
#include "base/colonize/ColonizeFactoryBehavior.h"

#include <fmt/format.h>

#include "battle/behaviours/Kestrion_Thruster.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/phys/Rigidbody.h"
#include "player/Player.h"
#include "ui/services/ResourcesLoader.h"

void ColonizeFactoryBehavior::Awake() { Instance = this; }

void ColonizeFactoryBehavior::Start() {
  if (!Player::player) return;
  if (const auto& job = Player::player->ColonizeShipProduceEvent()) refreshModel(job->shipSid);
}

void ColonizeFactoryBehavior::OnDestroy() {
  // A later component may have taken Instance over already; only its own entry is cleared.
  if (Instance.get() == this) Instance = {};
}

void ColonizeFactoryBehavior::refreshModel(std::int16_t sid) {
  // The old model goes before any lookup, so each early return below leaves the apron empty.
  if (plat::GameObject* shown = curModel.get()) plat::Destroy(*shown);
  curModel = {};
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  std::shared_ptr<const ColonizeStation> row = tables && sid != 0 ? tables->colonizeStation.get(sid) : nullptr;
  if (!row) return;
  modelPath = row->path;
  // Types count from 1 and the list from 0: type 3 uses aprons[2]. Type 0 would wrap to a huge
  // index, which the test below rejects.
  const std::size_t apron = static_cast<std::size_t>(row->type) - 1;
  if (row->type < 1 || apron >= aprons.size() || !aprons[apron]) {
    plat::log::error(fmt::format("colonize factory has no apron for type {} (row {})", row->type, sid));
    return;
  }
  plat::Ref<plat::GameObject> model =
      ResourcesLoader::rentObject(modelPath, plat::Vector3::zero, plat::Quaternion::identity);
  if (!model) {
    plat::log::error("need add in ResourcesPreloader path=" + modelPath);
    return;
  }
  if (auto* body = model->GetComponent<plat::phys::Rigidbody>()) body->setConstraints(plat::phys::kFreezeAll);
  if (auto* thruster = model->GetComponentInChildren<Kestrion_Thruster>(true)) thruster->StopThruster();
  model->SetParent(aprons[apron].get(), false);
  model->transform().setLocalPosition(plat::Vector3::zero);
  model->transform().setLocalScale(plat::Vector3::one);
  curModel = model;
}
