#pragma once
// The fleet dispatch panel, a sub-panel of the map panel: for the operation mode the
// cell HUD set, it lists the player's fleets that can carry it out on the selected
// cell, focuses the nearest one with its distance, travel time and a preview line,
// and on confirmation starts the marches, the attack, the wormhole jump or the space
// teleport. Corps-ship modes list the corps' ships and confirm nothing. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/containers/OrderedMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "player/map/GridPostion.h"
#include "strategy/map/FleetCol.h"
#include "strategy/map/OperationMode.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class SlgFleet_View;

class SlgFleet_Model : public Corvane::UI::UIModel {
 public:
  SlgFleet_Model();

  plat::Ref<SlgFleet_View> view;
  // The focused entry, kept across openings; the chosen entries of the multiple-choice
  // modes, new each opening; the target cell at the last refresh.
  std::shared_ptr<FleetCol> curFleet;
  std::vector<std::shared_ptr<FleetCol>> curFleets;
  GridPostion curPos;

  plat::bind::Property<bool> showAtkProperty{false};
  plat::bind::Property<bool> showColonProperty{false};
  plat::bind::Property<bool> showCorpshipProperty{false};
  plat::bind::ObservableList<FleetCol> atkFleet;
  plat::bind::ObservableList<FleetCol> colonFleetsLst;
  plat::bind::ObservableList<CorpsShipItem> corpShiplst;
  plat::bind::Property<std::int32_t> memberCountProperty{0};
  plat::bind::Property<std::string> disProperty;
  plat::bind::Property<std::string> timeProperty;
  plat::bind::Property<std::string> gridPosProperty;
  plat::bind::Property<bool> IsAttackProperty{false};
  plat::bind::Property<bool> ShowColonizeChooseProperty{false};

  // The view's mode, NONE without a view.
  OperationMode mode() const;

  // Tabs: attack fleets (MOVEATK or ATTACK by the map service's moveorattack) and
  // colonize ships (MOVECOLON or ColonAttack), each rebuilding the lists.
  void OnClick_AttackShip();
  void OnClick_Colonship();
  // Confirms for the view's mode; every path hides the lines and the selection.
  void DoneClick();
  // Hides the focused line and closes the panel.
  void CancleClick();

  // An entry was tapped: single choice in ATTACK, TPATK and ColonAttack, else
  // multiple choice (a chosen entry is un-chosen and keeps the focus).
  void OnSelect(const std::shared_ptr<FleetCol>& entry);
  // dis and time from the entry's start cell to curPos.
  void ShowDistance(const FleetCol& entry);
};

class SlgFleet_View : public UISubInterface {
 public:
  // The preview line template, drawn by its DrawLink.
  static constexpr std::string_view kLink = "DrawerLink";

  SlgFleet_View() = default;
  SlgFleet_View(const SlgFleet_View& other) : UISubInterface(other) {}

  std::shared_ptr<SlgFleet_Model> model;
  // Copied from the HUD on each opening; the tabs change this copy only.
  OperationMode curMode = OperationMode::NONE;
  // The focused fleet's line, and one per chosen fleet in the multiple-choice modes.
  plat::Ref<plat::GameObject> line;
  plat::OrderedMap<std::int32_t, plat::Ref<plat::GameObject>> lines;
  plat::Ref<plat::GameObject> slgAtkGrid;
  plat::Ref<plat::GameObject> slgColonGrid;

  void Awake() override;
  void OnDestroy() override;
  // Empties atkFleet.
  void Clear() override;
  // E_SlgFleetUi_Show (false): the map panel closes this sub-panel.
  void back() override;
  // Once while hidden: listens, copies the HUD's mode, rebuilds, E_Open_SlgAtkFleet
  // and E_Open_SlgColoFleet. Arguments are ignored.
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  // Once while shown: stops listening and removes the lines.
  void HideMySelf() override;

  // Rebuilds the lists for curMode.
  void ShowUI(bool isSelect = false);
  void ShowMoveAttackFleet();
  void ShowAttackFleet();
  void ShowColonFleet();
  void ShowCorpItems();
  void ShowBackShip();
  void ClearAtkFleet();
  void ClearColonFleetLst();
  void ClearCorpItems();

  // A free colonize ship off the cell and an idle attack fleet (on the cell for the
  // wormhole, off it otherwise) both exist.
  bool IsALLMove() const;
  // Chooses the entry nearest the selected cell; ties go to the earlier entry.
  void ChooseMinDistanceFleet(const plat::bind::ObservableList<FleetCol>& fleets);

  // uid 0: the focused entry's single line; else the chosen entry's own line.
  void DrawLine(std::int32_t uid);
  void HideLineByUid(std::int32_t uid);
  void HideAllLines();

  // 3006/27 for the focused march on the selected cell; records the fleet.
  void slgBattle();
  // The space teleport (weapon skill 1) of the focused march to the selected cell.
  void moveATK();

  void AddListener();
  void RemoveListener();
  void Send_Exit_Slg();

 private:
  Messenger::Subscription exitListener_;
};
