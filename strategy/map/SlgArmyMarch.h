#pragma once
// SlgArmyMarch: the march display of the map scene. It turns the model's march
// records into scene objects: a model per own attack fleet ("SLG_CS_01" filled with
// ship models) and colonize ship ("ColonizeShip_low_" + icon), an arrow per foreign
// march ("SlgArrows"), a mining marker per colonize ship on a cell with minerals, the
// march lines (DrawLine on "Drawer"), and the transfer and skill effects. Lookups of
// marches or objects that do not exist do nothing; a template that cannot be loaded
// gives no object and the step that needed it stops. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/containers/OrderedMap.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

class FleetMarch;
class DrawLine;

class SlgArmyMarch : public plat::Behaviour {
 public:
  using Objects = plat::OrderedMap<std::int32_t, plat::Ref<plat::GameObject>>;
  using NamedObjects = plat::OrderedMap<std::string, plat::Ref<plat::GameObject>>;

  static constexpr std::string_view kAttackModel = "SLG_CS_01";
  static constexpr std::string_view kColonizeModelPrefix = "ColonizeShip_low_";
  static constexpr std::string_view kArrow = "SlgArrows";
  static constexpr std::string_view kMining = "mining";
  static constexpr std::string_view kLine = "Drawer";
  static constexpr float kModelScale = 12.0f;
  // A finished line plays its end for this long before it is destroyed.
  static constexpr float kLineEndSeconds = 2.0f;
  static constexpr float kFlashSeconds = 2.0f;
  static constexpr float kGateSeconds = 4.5f;

  // The display that woke last and still lives, or null (before any has woken, or after
  // it went); every caller treats null as a display that holds no models.
  static SlgArmyMarch* instance();

  Objects marchATKLines;
  Objects marchCOLONLines;
  Objects fleetATKModel;
  Objects fleetCOLONModel;
  Objects minings;
  NamedObjects otherFleet;
  NamedObjects othermarchLines;
  plat::Ref<plat::GameObject> transEffect;
  std::int32_t tarPosx = 0;
  std::int32_t tarPosy = 0;

  // Own models laid out (algorithm of the march records), then the foreign arrows.
  void ShowFleetModel();
  // A routine for a caller to start: ShowFleetModel once, half a second later.
  plat::Routine WaitForShowFleetModle();
  // The attack fleet's model, made on first use, with its ship models refreshed; null
  // without a march or a loadable template.
  plat::Ref<plat::GameObject> RefreshAtkModel(const std::shared_ptr<FleetMarch>& march);
  void ShowOtherFleetModel();
  void forward(std::int32_t uid, const plat::Vector3& from, const plat::Vector3& to, bool atk);
  void forward(const std::string& id, const plat::Vector3& from, const plat::Vector3& to);
  void AddMining(std::int32_t uid, const plat::Vector3& position);
  void RefreshMining();
  void DestroyminingsAdapter(std::int32_t uid, std::int32_t crystal, std::int32_t metal);
  void HideFleetModel(std::int32_t type, std::int32_t uid);
  // Hides the unit's model (and a colonize ship's marker), then the record leaves the
  // model (RemoveMarchRecord); the objects stay in the tables.
  void RemoveFleet(std::int32_t uid, bool atk, bool addColonize);
  // Destroys the own models, markers and lines and empties those tables; foreign
  // arrows and lines end with their marches.
  void ClearFleetModel();
  // The area effect of a weapon skill on a visible cell (types 1, 5 and 2).
  void PlaySkillAoi(std::int32_t type, std::int32_t x, std::int32_t y);
  // The transfer effect at the march's end cell, returned after 2 s (a space teleport)
  // or 4.5 s (a gate); a second one ends the first and starts the wait anew.
  void PlayTransEffect(const std::shared_ptr<FleetMarch>& march, bool isStarGate);
  void StopEffectNow();
  void SetTarpos(std::int32_t key);
  // Starts a march towards the target set with SetTarpos: at once without a model,
  // else the model's descent (which sends the request when it ends).
  void DrwaLineFoward(const std::shared_ptr<FleetMarch>& march);
  // Lines for own marches in state 1 without one.
  void DrwaMarchLine(bool immediately);
  // Lines for foreign marches in state 1 still under way.
  void DrawCompanyLine();
  // Null while the display is inactive.
  plat::Ref<plat::GameObject> DrawLine(const std::shared_ptr<FleetMarch>& march, bool company, bool immediately);
  void ChangeLine(std::int32_t type, std::int32_t uid);
  void ChangeOtherLine(const std::shared_ptr<FleetMarch>& march);
  // The end of a leg: the line plays its end and goes 2 s later.
  void OnFinish(std::int32_t uid, bool atk);
  void OnFinish(const std::string& id);
  void CompanyLineFinish(const std::string& id);
  // The display's part of a finished leg (the record's OnFinish calls it).
  void FinishMarch(const FleetMarch& march);

  // The model of an own march (kind 1 attack table, else colonize), or null.
  plat::GameObject* ModelOf(const FleetMarch& march) const;
  // Where a record shows: the centre of a cell.
  static plat::Vector3 CellCenter(std::int32_t x, std::int32_t y);

  void Awake() override;
  void OnDestroy() override;

 private:
  plat::Routine HideEffect(float seconds);
  void endLine(Objects& lines, std::int32_t uid);
  void endLine(NamedObjects& lines, const std::string& id);
  void showAttackModels();
  void showColonizeModels();
};
