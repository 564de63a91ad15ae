// The engine flames of the ships leaving the formation stage.
#include <algorithm>

#include "battle/units/ShipBehaviour.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "core/tools/SceneTools.h"
#include "fleet/screen/FormationBehaviour.h"
#include "platform/render/ParticleSystem.h"
#include "ui/services/ResourcesLoader.h"

namespace {

// Anchored at position 0, rfind compares only the start of the text and doesn't search the rest.
bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

bool listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Each size is tried by prefix, then by exact name, and the first match wins. So "ship_24" has no
// known prefix but is found in mShip and gives 1.5, and "ship_25" gives 2.4 through xlShip.
float FormationBehaviour::FlameScale(const std::string& path) const {
  if (startsWith(path, "l_") || listed(lShip, path)) return 1.8f;
  if (startsWith(path, "m_") || listed(mShip, path)) return 1.5f;
  if (startsWith(path, "xl") || listed(xlShip, path)) return 2.4f;
  if (startsWith(path, "xx") || listed(xxShip, path)) return 3.0f;
  return 0.0f;
}

void FormationBehaviour::ScaleParticleSystem(plat::GameObject& object, float s) {
  const std::vector<plat::ParticleSystem*> systems = object.GetComponentsInChildren<plat::ParticleSystem>(true);
  for (plat::ParticleSystem* system : systems) {
    system->startSize *= s;
    system->startSpeed *= s;
    system->startRotation *= s;
    plat::Transform& t = system->transform();
    t.setLocalScale(t.localScale() * s);
  }
  // The object's own scale is assigned, not multiplied, so it ends at s on x and y whatever the
  // loop left there.
  if (!systems.empty()) object.transform().setLocalScale({s, s, 1.0f});
}

void FormationBehaviour::CreateLeaveEffect() {
  for (const auto& leaving : m_templist) {
    // An entry whose reference no longer yields a ship gets no flame.
    if (ShipBehaviour* ship = leaving.get()) LoadMoveEffect(*ship);
  }
}

void FormationBehaviour::LoadMoveEffect(ShipBehaviour& ship) {
  // A record that is not a Ship gives null here; the ship then gets the plain flame at its own
  // size.
  auto* row = dynamic_cast<const Ship*>(ship.record.get());
  const bool gold = row && row->EquipedBPData && row->EquipedBPData->IsGold();
  plat::Ref<plat::GameObject> flame =
      ResourcesLoader::rentObject(gold ? kGoldFlame : kFlame, plat::Vector3::zero, plat::Quaternion::identity);
  plat::GameObject* object = flame.get();
  if (!object) return;
  SceneTools::ChangeLayers(*object, kFlameLayer);
  object->SetParent(&ship.gameObject(), false);
  // Set after the parent, so the offset counts from the ship: 0.3 back along its z axis.
  object->transform().setLocalPosition({0.0f, 0.0f, -0.3f});
  object->transform().setLocalRotation(plat::Quaternion::identity);
  if (!row) return;
  if (const float s = FlameScale(row->path); s > 0.0f) ScaleParticleSystem(*object, s);
}
