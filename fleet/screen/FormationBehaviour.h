#pragma once
// One track's group of preview ships on the formation stage. A refresh places one
// ship model per filled cell of the formation on the points of its ship count; a
// change of ship type sends the old models away with engine flames (ahead, under
// the other anchor) while the new ones fly in from behind (routine "Move", stepped
// on physics steps).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fleet/formation/FormatManager.h"
#include "fleet/formation/ShipPoint.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "player/fleets/Formation.h"

class CombatUnit;
class Ship;
class ShipBehaviour;

class FormationBehaviour : public plat::Behaviour {
 public:
  static constexpr float m_delay = 0.5f;
  static constexpr float m_moveTime = 0.5f;
  static constexpr float inDistance = 3.0f;
  static constexpr float outDistance = 5.0f;
  // Forward drift of the leaving ships while they wait.
  static constexpr float kWaitDrift = 0.1f;
  // Where the new ships' anchor starts, behind the group.
  static constexpr float kInStartZ = -3.0f;
  static constexpr int kFlameLayer = 11;
  static inline const std::string kFlame = "flame_FastSpeed_ps";
  static inline const std::string kGoldFlame = "flame_FastSpeed_ps_Y";

  // The screen edits a fleet marching on the strategic map, and that fleet's uid: the
  // process-wide edit target the formation manager reads too.
  static inline bool& ifslg = FormationEditTarget::ifslg;
  static inline std::int32_t& slgFleetUID = FormationEditTarget::slgFleetUID;
  // The edit target back to start.
  static void ResetForTests();


  // Points are keyed by the cell's (h, l, w); a text key would let [1, 11, 1] meet [11, 1, 1].
  using PointKey = std::array<std::int8_t, 3>;

  std::uint8_t m_bindBldType = 0;
  std::int8_t m_useShipType = 0;
  std::map<PointKey, std::shared_ptr<ShipPoint>> m_allShips;
  std::vector<plat::Ref<ShipBehaviour>> m_templist;
  std::array<plat::Ref<plat::GameObject>, 2> m_anchors;
  std::int32_t m_currentAnchorIndex = 0;
  std::int32_t m_otherAnchorIndex = 1;
  std::vector<std::string> lShip;
  std::vector<std::string> mShip{"ship_24", "ship_17", "ship_15", "ship_19", "ship_14",
                                 "ship_21", "ship_23", "ship_13", "flagship_3", "ship_28"};
  std::vector<std::string> xlShip{"ship_25", "ship_26", "ship_27", "ship_29", "ship_30"};
  std::vector<std::string> xxShip;

  void Awake() override;
  void Init(std::uint8_t track) { m_bindBldType = track; }
  void RefreshFleet(const Formation& formation);
  void Clear();
  void ClearPoint(ShipPoint& point);
  void ClearTempList();

  plat::GameObject* currentAnchor() const { return m_anchors[static_cast<std::size_t>(m_currentAnchorIndex)].get(); }
  plat::GameObject* otherAnchor() const { return m_anchors[static_cast<std::size_t>(m_otherAnchorIndex)].get(); }

  // The cell's point name: h, l and w one after another in decimal.
  static std::string PointName(std::int8_t h, std::int8_t l, std::int8_t w);
  // The scale of a leaving flame for the ship model's path; 0 when it is not scaled.
  float FlameScale(const std::string& modelPath) const;
  // Start size, speed and rotation of every particle system below the object (inactive
  // ones included) and their transforms' scale times s; then the object's own scale
  // (s, s, 1) when it held any.
  static void ScaleParticleSystem(plat::GameObject& object, float s);
  // A flame below every leaving ship.
  void CreateLeaveEffect();
  void LoadMoveEffect(ShipBehaviour& ship);

 private:
  plat::Routine Move();
  ShipPoint& pointAt(std::int8_t h, std::int8_t l, std::int8_t w);
  void placeShip(ShipPoint& point, const std::shared_ptr<CombatUnit>& cell, const std::shared_ptr<Ship>& ship,
                 const plat::Vector3& localPosition, std::int8_t bindBldType);
};
