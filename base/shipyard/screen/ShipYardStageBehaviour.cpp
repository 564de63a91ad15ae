/*
 * Moves ship models, kept as plain records, between the show point, the two equipment stands and a
 * store of parked models. changeModel queues a name and nextModel starts a glide if none runs;
 * Update moves it on each frame until arrive makes the incoming model the shown one and calls
 * nextModel again. changeFinshed is false during a glide and gates these steps. GetModel takes
 * records out of the store and ReturnMode puts them back, for stage and stands alike.
 */
#include "base/shipyard/screen/ShipYardStageBehaviour.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/log/Log.h"
#include "ui/services/sound/SoundKit.h"

namespace {

// Name fragments of the mounting point groups, tested in group order.
const std::initializer_list<std::string_view> kStandGroups[] = {
    {"m_ship_03", "l_ship_08", "ship_24"},
    {"l_ship_06", "m_ship_04", "m_ship_05", "xl_ship_09", "ship_13", "ship_14", "ship_15", "flagship_3", "ship_20",
     "ship_17", "ship_22", "ship_19", "ship_23"},
    {"l_ship_07", "xl_ship_10", "xl_ship_11", "xxl_ship_12", "ship_18", "ship_21", "ship_26", "ship_27", "ship_28",
     "ship_29", "ship_30"},
};

// The first call keeps the mounting points' rotations, later ones turn the points back to them.
void KeepOrRestoreMounts(ShipYardStageBehaviour::Mounts& mounts,
                         std::optional<ShipYardStageBehaviour::MountRotations>& kept) {
  // Update turns the mounting points themselves, so without this copy a reopened equipment page
  // would start at whatever angle was reached before.
  if (!kept) {
    kept.emplace();
    for (std::size_t i = 0; i < mounts.size(); ++i) (*kept)[i] = mounts[i].eulerAngles;
    return;
  }
  for (std::size_t i = 0; i < mounts.size(); ++i) mounts[i].eulerAngles = (*kept)[i];
}

}  // namespace

void ShipYardStageBehaviour::InitShipCameraView(plat::Vector2 leftTopLeft, plat::Vector2 leftBottomRight,
                                                plat::Vector2 rightTopLeft, plat::Vector2 rightBottomRight) {
  leftView = ViewRect{leftTopLeft, leftBottomRight};
  rightView = ViewRect{rightTopLeft, rightBottomRight};
}

void ShipYardStageBehaviour::HideStage() {
  shipLeft.active = false;
  shipRight.active = false;
  ClearCache();
  active = false;
}

// With the default speed of 3 the largest factor is 3^12 = 531441. The exponent is cut before the
// cast, so a huge one cannot become a negative int.
float ShipYardStageBehaviour::glideFactor(std::size_t exponent) const {
  const int e = static_cast<int>(std::min<std::size_t>(exponent, kMaxGlideExponent));
  const float factor = std::pow(speed, static_cast<float>(e));
  return std::isfinite(factor) ? factor : 1.0f;
}

void ShipYardStageBehaviour::changeModel(const std::string& name) {
  changeQueue.push_back(name);
  if (!changeFinshed) {
    // A name that arrives during a glide hurries it: one waiting name gives 3^(1+3) = 81, two give
    // 3^7 = 2187.
    const std::size_t n = std::min<std::size_t>(changeQueue.size(), kMaxGlideExponent);
    dynamicSpeed = glideFactor(n * n + 3);
  }
  nextModel();
}

void ShipYardStageBehaviour::nextModel() {
  if (!changeFinshed || changeQueue.empty()) return;
  const std::size_t n = std::min<std::size_t>(changeQueue.size(), kMaxGlideExponent);
  dynamicSpeed = glideFactor(n * n);
  std::string name;
  while (!changeQueue.empty()) {
    std::string next = std::move(changeQueue.front());
    changeQueue.pop_front();
    // Asking again for the ship in view starts no glide; the loop goes on to the first name that
    // differs.
    if (next.empty() || next == shownName() || next == incomingName()) continue;
    name = std::move(next);
    break;
  }
  if (name.empty()) return;
  if (_cacheModel_2 && _cacheModel_2->name != name) ReturnMode(std::exchange(_cacheModel_2, std::nullopt));
  if (!_cacheModel_2) {
    _cacheModel_2 = GetModel(name, anchors[2]);
    if (!_cacheModel_2) return;
    _cacheModel_2->scale = scales[2];
  }
  SoundKit::playSound("SE_Switch_Ship");
  changeFinshed = false;
}

void ShipYardStageBehaviour::ReturnMode(std::optional<Model> model) {
  if (!model) return;
  // A second model of a parked name is simply dropped.
  cacheModels.try_emplace(model->name, std::move(*model));
}

std::optional<ShipYardStageBehaviour::Model> ShipYardStageBehaviour::GetModel(const std::string& name,
                                                                              const Point& parent) {
  Model model;
  // A parked record is used without asking rentable and leaves the map, so one record is never in
  // two places.
  if (auto parked = cacheModels.find(name); parked != cacheModels.end()) {
    model = std::move(parked->second);
    cacheModels.erase(parked);
  } else if (rentable && !rentable(name)) {
    plat::log::warning("load instance null " + name);
    return std::nullopt;
  }
  model.name = name;
  model.position = parent.position;
  model.rotation = parent.eulerAngles;
  model.scale = plat::Vector3{1.0f, 1.0f, 1.0f};
  return model;
}

void ShipYardStageBehaviour::ClearCache() {
  cacheModels.clear();
  _cacheModel_1.reset();
  _cacheModel_2.reset();
  LSModel.reset();
  RSModel.reset();
}

void ShipYardStageBehaviour::ShowEquipShip() {
  KeepOrRestoreMounts(LShipAnchor, LShipOrigins);
  KeepOrRestoreMounts(RShipAnchor, RShipOrigin);
  shipLeft.active = true;
  shipRight.active = true;
}

void ShipYardStageBehaviour::HideEquipShip() {
  ReturnMode(std::exchange(LSModel, std::nullopt));
  ReturnMode(std::exchange(RSModel, std::nullopt));
  shipLeft.active = false;
  shipRight.active = false;
}

void ShipYardStageBehaviour::setStandModel(std::optional<Model>& model, int& mount, const Mounts& mounts,
                                           const std::string& name) {
  // The same name keeps its record and the turn it has reached; another ship is parked first.
  if (model && model->name != name) ReturnMode(std::exchange(model, std::nullopt));
  if (model) return;
  mount = GetAnchor(name);
  model = GetModel(name, mounts[static_cast<std::size_t>(mount)]);
}

void ShipYardStageBehaviour::HideRightShip(const std::string& name) {
  // Parking the right model first lets the left stand reuse that record when it is asked for the
  // same name.
  ReturnMode(std::exchange(RSModel, std::nullopt));
  shipRight.active = false;
  SetLeftShipModel(name);
}

int ShipYardStageBehaviour::GetAnchor(const std::string& name) {
  for (int group = 0; group < static_cast<int>(std::size(kStandGroups)); ++group) {
    for (std::string_view fragment : kStandGroups[group]) {
      // The first group with a match wins, so the order counts: "flagship_30" contains
      // "flagship_3" and gets 1, although "ship_30" stands in group 2.
      if (name.find(fragment) != std::string::npos) return group;
    }
  }
  return 1;
}

void ShipYardStageBehaviour::arrive() {
  ReturnMode(std::exchange(_cacheModel_1, std::nullopt));
  _cacheModel_1 = std::exchange(_cacheModel_2, std::nullopt);
  if (_cacheModel_1) {
    _cacheModel_1->position = anchors[1].position;
    _cacheModel_1->scale = scales[1];
  }
  // Must come before nextModel, which returns at once while a glide is marked as running.
  changeFinshed = true;
  nextModel();
}

void ShipYardStageBehaviour::OnShipFinish() {
  // Without a glide, arrive would park the shown model and leave the show point empty.
  if (!changeFinshed) arrive();
}

void ShipYardStageBehaviour::Update(float deltaTime) {
  const auto turn = [&](std::optional<Model>& model, int mount, Mounts& mounts) {
    if (!model || mount < 0) return;
    plat::Vector3& angles = mounts[static_cast<std::size_t>(mount)].eulerAngles;
    angles.y = std::fmod(angles.y + deltaTime * rotateSpeed, 360.0f);
    model->rotation = angles;
  };
  turn(LSModel, curLAchor, LShipAnchor);
  turn(RSModel, curRAchor, RShipAnchor);
  if (changeFinshed) return;
  // Each frame covers this share of the distance left: 0.02 s at factor 3 gives 0.06, while at 81
  // it would be 1.62 and is held to 1, landing on the target instead of passing it.
  const float t = std::clamp(deltaTime * dynamicSpeed, 0.0f, 1.0f);
  if (_cacheModel_1) _cacheModel_1->position = plat::Vector3::Lerp(_cacheModel_1->position, anchors[0].position, t);
  if (_cacheModel_2) {
    _cacheModel_2->position = plat::Vector3::Lerp(_cacheModel_2->position, anchors[1].position, t);
    _cacheModel_2->scale = plat::Vector3::Lerp(_cacheModel_2->scale, scales[1], t);
    if (_cacheModel_2->name == kHeldModel) _cacheModel_2->rotation = kHeldRotation;
  }
  // A share of the rest never quite reaches the target, hence the 0.1 limit. A missing incoming
  // model, as after ClearCache in mid-glide, also ends the glide.
  if (!_cacheModel_2 || plat::Vector3::Distance(_cacheModel_2->position, anchors[1].position) < 0.1f) arrive();
}
