#pragma once
// The model of the defence layout editor panel: the unit buttons to place from
// (ships with the station's unplaced refineries, guard satellites), the five
// saved-layout slots, the process-wide edit mode that the scene components read,
// and the panel's commands. The scene editor (DefendEditBehaviour) places, moves
// and undoes; this model selects what a tap places and hands units back to the lists.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "fleet/defend/DefendManager.h"
#include "fleet/defend/DefendEditServices.h"
#include "fleet/defend/DefendUnitButton.h"
#include "fleet/screen/FormationItems.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"

class DefendEdit_View;
class DefendEditBehaviour;
class ColFormationInfo;

// One saved-layout slot of the editor's slot list.
class ColFormationListItem : public plat::bind::Context {
 public:
  // The fixed name of a slot without a saved layout.
  static constexpr const char* kUnnamed = "未命名";
  explicit ColFormationListItem(std::int32_t position);

  plat::bind::Property<bool> BeSelectedProperty{false};
  plat::bind::Property<std::int32_t> IndexProperty{0};
  plat::bind::Property<std::string> NameProperty;
  std::int32_t Index() const { return IndexProperty.get(); }
  const std::string& Name() const { return NameProperty.get(); }

  void Refresh(const std::string& name);
  // Null: an empty record named kUnnamed.
  void Refresh(const ColFormationInfo* info);
  // The slot's save button: after the "Is_Covering_formation" dialog, the shared layout
  // being shown is saved into the slot; nothing when none is shown by then.
  void OnClickSave();

  std::int32_t m_index = 0;
  std::string m_name;
  std::int8_t m_type = 0;
};

class DefendEdit_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t IDLE_MODE = 0, ADD_MODE = 1, EDIT_MODE = 2, MOVE_MODE = 3;
  static constexpr std::int32_t Tab_Ship = 0, Tab_Guard = 1;
  // The mission of the defence tutorial.
  static constexpr std::int16_t kDefenceTutorialMission = 250;

  // ---- process-wide (ResetStatics for the test rigs) ----
  static inline plat::bind::Property<std::int32_t> EditModeIndexProperty{IDLE_MODE};
  static inline plat::bind::Property<bool> CanDelProperty{false};
  static inline plat::bind::Property<std::string> TipsProperty;
  static inline bool sliderchange = false;
  static std::int32_t EditModeIndex() { return EditModeIndexProperty.get(); }
  static void EditModeIndex(std::int32_t v) { EditModeIndexProperty.set(v); }
  static bool CanDel() { return CanDelProperty.get(); }
  static void CanDel(bool v) { CanDelProperty.set(v); }
  // The unit button whose kind a tap on the station places; setting it first
  // clears the Toggle of the one selected before.
  static const std::shared_ptr<DefendUnitButton>& lastSelected() { return lastSelected_; }
  static void lastSelected(std::shared_ptr<DefendUnitButton> button);
  // Idle mode, the editor object hidden, the selection mark cleared.
  static void Cancel();
  // The scene editor of the colonize ship in view, or none.
  static DefendEditBehaviour* Editor();
  // Shows or hides the object that carries the scene editor.
  static void ShowEditorObject(bool shown);
  static void ResetStatics();
  // The services around the editor (DefendEditServices::Defaults; the hub sets goToPlanet).
  static inline DefendEditServices services = DefendEditServices::Defaults();
  // The number the guard upgrade pop-up is opened with from the editor.
  static constexpr std::int32_t kGuardUpgradeFrom = 6;
  static constexpr int kShareRowHeight = 52;

  explicit DefendEdit_Model(DefendEdit_View* view);
  ~DefendEdit_Model() override;

  // Editing is locked (map war): the editor refuses changes.
  bool isSLG = false;
  // The view's way out, run when BackOtherPage lets the player leave.
  std::function<void()> backAction;
  bool m_show = false;

  plat::bind::Property<bool> ShipStateBtnProperty{false};
  plat::bind::Property<std::int32_t> StatesProperty{Tab_Ship};
  plat::bind::Property<std::string> PopNumInfoProperty;
  plat::bind::Property<float> LayerNumProperty{0.0f};
  plat::bind::Property<bool> ShowTipProperty{false};
  plat::bind::Property<bool> ShowMaskProperty{false};
  plat::bind::Property<bool> ShowShipListProperty{true};
  plat::bind::Property<bool> IsDrillProperty{false};
  plat::bind::Property<bool> ShowForamtionProperty{false};
  plat::bind::Property<bool> FormationSaveTipsProperty{false};
  plat::bind::Property<std::string> SquadNameProperty;
  plat::bind::Property<bool> ShowNameProperty{false};
  plat::bind::Property<std::string> InputNameProperty;
  plat::bind::Property<bool> ShowShareProperty{false};
  plat::bind::Property<bool> TurretNeedFixProperty{false};
  plat::bind::Property<bool> HideMeneProperty{false};
  plat::bind::Property<bool> ColBattleShowProperty{false};
  plat::bind::Property<std::string> ColonListBtnProperty;
  plat::bind::Property<bool> ShowColonBtnProperty{false};
  plat::bind::Property<std::string> TeamNameProperty;
  plat::bind::Property<bool> ShowBattleTimerProperty{false};
  plat::bind::Property<std::string> LastedTimeProperty;

  plat::bind::ObservableList<DefendUnitButton> shipButtons;
  plat::bind::ObservableList<DefendUnitButton> GuardButtons;
  plat::bind::ObservableList<ColFormationListItem> ColFormationList;
  plat::bind::ObservableList<ColonizeChangeShipButton> ColonizeList;
  plat::bind::ObservableList<ShareButton> ShareList;
  // The switcher row chosen last.
  std::shared_ptr<ColonizeChangeShipButton> lastSelectCol;

  std::int32_t States() const { return StatesProperty.get(); }
  void ShipStateBtn(bool defend);

  // ---- lists ----
  // The station's unplaced refineries, then the owned ship types (needLevel, then
  // produceType; none of count 0 or corps ships); then the guard list.
  void initButtons();
  // The station's unplaced guards, then the guard service's list sorted by row id
  // descending with equal ids in ascending colonizeUid; E_DefendListInit.
  void initGuardButtons();
  void incrShipCount(const std::shared_ptr<Ship>& ship);
  void IncrRefineCount(const std::shared_ptr<RefineBuilding>& refine);
  void incrGuardCount(const std::shared_ptr<OwnedGuard>& guard);
  void Decr(const std::shared_ptr<Ship>& ship);
  void DecrGuard(const std::shared_ptr<OwnedGuard>& guard);
  void OnSelectionChange();
  void OnGuardSelectionChange();
  void refresh();
  // "{n}/{capacity}" of the current station.
  void refreshDefendPopnum(std::int32_t n);

  // ---- slots ----
  void InitColFormationList();
  // Type 0: the current station's type.
  void RefreshColFormationList(std::int32_t type);

  // ---- commands ----
  void Move();
  void Remove();
  void Revocation();
  void Clear();
  void ShipEdit();
  void GuardEdit();
  // Leaves the panel unless the defence tutorial still asks for 4 type-1 ships and
  // 2 refineries; false (with the warning "DefendGuide_Tips") when it stays.
  bool BackOtherPage();

  // The chosen layout slot: choosing loads it (after a confirmation) or, while
  // FormationSaveTips is set, saves into it.
  const std::shared_ptr<ColFormationListItem>& LastSelectedColFormation() const { return m_lastSelectedColFormation; }
  void LastSelectedColFormation(std::shared_ptr<ColFormationListItem> item);
  void OnColFormationListSelectionChange();
  // Saves the layout into the chosen slot, or asks for the slot to save into.
  void SaveColFormation();
  // The developer setting that allows saving a layout as a computer-battle level
  // (3004/2); off, so a player's client never sends it.
  static inline bool allowSaveLevel = false;
  // False when the setting is off or the layout is invalid; nothing is sent then.
  bool SaveToPVE();

  // The hint shown and the camera at the first layer.
  void resetLayer();
  // The camera's ideal distance for a slider value: value * 8 + 4.
  static void switchLayer(float value);
  // Selects the first refinery button, when there is one.
  void OnSeclectRefine();
  // The layer slider follows the camera distance of a pinch.
  void ShowSlider(float distance);
  // The slider position, 0 to 1; the view binds its widget to it.
  float SliderValue() const { return slider_; }
  void SliderValue(float v) { slider_ = v; }

  // The station order of the switcher: higher level first, then type, then uid.
  static bool SortByID(const ColonizeStation& a, const ColonizeStation& b);

  // ---- panel (DefendEdit_ModelPanel.cpp) ----
  // The events the panel follows while it shows.
  void AddListener();
  void RemoveListener();
  // Every set also sets the switcher button's caption.
  void ColBattleShow(bool open);
  void SetColonizeList();
  void SetFormationPanel();
  void HideTip();
  void ShowRange();
  // The stations the player may switch to (free, defending home or ranking, nothing
  // to repair), in SortByID order.
  void CreatColonizeList();
  void SelectShip(std::int32_t uid);
  void SelectChangeColonize();
  // E_ChangeColonize: the stage is rebuilt for the player's station of that uid.
  void COLONIZE_CHANGE(const std::shared_ptr<ColonizeStation>& station);
  // Turret deployment when nothing needs repair, else the repair (after a dialog) or
  // the crystal offer.
  void EditTurret();
  void SureFixTurret();
  void COLONIZE_TURRET_FIX(std::int32_t stationUid);
  // The station between its defend and attack shape; false (warning) from the
  // challenge arena.
  bool ChangeCShipState();
  void TranslatingOver() { ShowMaskProperty.set(false); }
  void ShareColFormation();
  void SendShareColToOther(std::int32_t index);
  // Guard upgrades: the buttons follow the guard service's events.
  void On_Guard_Upgrade_RSP(const DefendEditServices::UpgradeEvent& timer);
  void On_Guard_Upg_Done_RSP(const std::shared_ptr<OwnedGuard>& guard);
  void On_Guard_Upgrade_Cancel_RSP(bool success, std::int32_t stationUid);
  void Guard_Sell_RSP(std::int32_t stationUid, std::int32_t guardUid);
  // A guard satellite was built: the guard list is rebuilt.
  void Guard_Bld_Done_RSP() { initGuardButtons(); }
  // A layout was saved into a slot: the slot names of the station's own type again.
  void SaveColFormationRsp() { RefreshColFormationList(0); }
  // Selects the guard's button and runs its upgrade command.
  void SetGuardByUid(std::int32_t guardUid);
  // A guard button's upgrade command: the pop-up for its guard, selected first.
  void OnBtnGuardUpgrade(DefendUnitButton& button);
  void RefreshDefendStage();
  // Back to the battle panel once the ready countdown ends.
  void STARTBATTLE_COUNTDOWN();

 private:
  bool tutorialOpen() const;
  void RemoveShipButton(DefendUnitButton& button);
  void RemoveGuardButton(DefendUnitButton& button);
  void selectButton(const std::shared_ptr<DefendUnitButton>& button);
  std::shared_ptr<DefendUnitButton> buttonAt(plat::bind::ObservableList<DefendUnitButton>& list, std::size_t k);

  void markSlot(const std::shared_ptr<ColFormationListItem>& item);
  void RefreshGuardButtons(int index);
  void openGuardUpgradeView(const std::shared_ptr<OwnedGuard>& guard);
  // The view, checked before use: a dialog or timer may outlive it.
  plat::Ref<DefendEdit_View> view_;
  bool handingOver_ = false;
  static DefendUnitLists editorUnits();

  static inline std::shared_ptr<DefendUnitButton> lastSelected_;
  std::shared_ptr<ColFormationListItem> m_lastSelectedColFormation;
  float slider_ = 0.0f;
  std::vector<plat::bind::Subscription> selectionSubscriptions_;
  std::vector<Messenger::Subscription> listeners_;
};
