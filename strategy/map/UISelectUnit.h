#pragma once
// UISelectUnit: the HUD of the selected map cell, carried over the selection marker by
// its DUIAdapter. It shows what is known of the cell (level, owner, minerals, the own,
// enemy and neutral garrisons, the war-avoid time) and the commands the war's rules
// allow there; commands needing fleets set curMode and open the dispatch panel, the
// others confirm where needed and call the map service. While active it counts every
// known cell's war-avoid time down once a second. One live instance.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Messenger.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Ref.h"
#include "player/map/GridPostion.h"
#include "player/map/Slg.h"
#include "strategy/map/OperationMode.h"

namespace plat::ui {
class Label;
class Grid;
class Sprite;
class Widget;
}  // namespace plat::ui
namespace Proto {
class SlgGrid;
}

class UISelectUnit : public plat::Behaviour {
 public:
  // Garrison rows: the running position starts at kRowStart, the own row sits at
  // kOwnRow, later rows kRowStep below it, the war-avoid row kAvoidStep below.
  static constexpr int kRowStart = -80;
  static constexpr int kOwnRow = -103;
  static constexpr int kRowStep = 23;
  static constexpr int kAvoidStep = 40;
  // Marks the player may hold: defence and attack marks each, fortress marks.
  static constexpr int kMaxMarks = 3;
  static constexpr int kMaxFortressMarks = 2;

  // The live HUD, or null.
  static UISelectUnit* instance() { return instance_; }

  UISelectUnit() = default;
  // A copy starts unbound: its parts are found by name when it wakes.
  UISelectUnit(const UISelectUnit& other) : plat::Behaviour(other) {}

  // Selection.
  plat::Ref<plat::GameObject> selectplane;
  std::shared_ptr<Proto::SlgGrid> slgGrid;
  OperationMode curMode = OperationMode::NONE;
  bool ifOpenBtnVisible = false;
  std::vector<plat::Ref<plat::GameObject>> btnLst;

  // Command buttons.
  plat::Ref<plat::GameObject> scanBtn, atkBtn, moveAtkBtn, moveColonBtn, buildBtn, command, starGate, sendCorpShip,
      backCorpShip, ChongDong, ChangeGrid, spaceTP, mark_fortress, share_pos, graBtn;
  plat::Ref<plat::ui::Grid> grid;
  plat::Ref<plat::GameObject> funMenu;

  // Button labels and icons; one plain label / countdown pair per timed command.
  plat::Ref<plat::ui::Label> MarkOrCancel, FortressMarkOrCancel, moveAtkText, moveColoText;
  plat::Ref<plat::GameObject> moveAtkIcon1, moveAtkIcon2, moveColoIcon1, moveColoIcon2;
  plat::Ref<plat::GameObject> scanTextObj, scanTextObj2, spaceTpTextObj, spaceTpTextObj2, changeGridTextObj,
      changeGridTextObj2;
  plat::Ref<plat::ui::Label> scanText, spaceTpText, changeGridText;
  plat::Ref<plat::GameObject> name2;

  // Info panel.
  plat::Ref<plat::GameObject> Info;
  plat::Ref<plat::ui::Label> Lv, CorpsName, PlayerName, Res, MyCount, EnemyCount, FortCount, Describe;
  plat::Ref<plat::GameObject> Count1, Count2, Count3, DesGo, Line2, Line3, All;
  plat::Ref<plat::ui::Widget> bg;
  plat::Ref<plat::ui::Sprite> CoprsHead;
  plat::Ref<plat::GameObject> spSlg, spSolo;

  // The selected cell (the board cell under the marker; (-1, -1) without one).
  GridPostion cur() const;

  void SetFollowPos();
  void GetStatus();
  void ShowOpenBtn(bool ifshow);
  void OpenBtnClick();
  void ShowBtn();
  bool Hide(bool state);
  void RefreshPos();
  void RefreshSLGGridShow();
  // One pass of the war-avoid countdown: a second off every known cell, then the text.
  void CountDownAvoidWarTime();
  void RefreshText(std::int32_t type, std::int32_t value);
  void SetCurModeNONE(bool ignored);
  void SetButton(plat::GameObject* btn, bool isActive);
  void SetMoveBtnText();
  bool HasStargate() const;
  void PlayAni();

  // Commands.
  void MoveAtk();
  void MoveColon();
  void Attack();
  void UseSpaceTP();
  void UseChongDong();
  void SendCorpShip();
  void UseRader();
  void CreatFortress();
  void CreatStargate();
  void UseChangeGrid();
  void Commad();
  void MarkFortress();
  void SharePos();
  void SignAttack();
  void SignGuard();
  void SignMove();
  void SignCancle();

  // Availability rules.
  bool canScan() const;
  bool CheckPower() const;
  bool CanAttack() const;
  bool CanAttackAtk() const;
  bool CanAttackCol() const;
  bool CheckNegiborGrid() const;
  bool CanMoveColon() const;
  bool CanCreatFortess() const;
  bool CanCommad();
  bool CanCreatStarGate() const;
  bool CanSendShip() const { return false; }
  bool CanChongdong() const;
  bool CanChangeGrid() const;
  bool CanSpaceTP() const;
  bool CanFortressMark();
  bool CanSharePos() const;
  bool CanSwith(const Slg::MarchMap& dic) const;
  bool CanMove(const Slg::MarchMap& dic) const;
  bool canChongdong(const Slg::MarchMap& dic) const;

  // The commands above by name (the buttons bind them through the HUD's data context).
  bool ReceiveMessage(std::string_view method, const std::string& text) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Fields left unset take the object of their own name under the HUD.
  void bindFields();
  void openDispatch(OperationMode mode);
  // A mark button: not in a solo war, nor in the corps war without power, nor on a cell
  // holding a mark of the refused type; the label says cancel or mark.
  bool offerMark(SlgMark::MarkType refused, plat::ui::Label* label, std::string_view markKey) const;
  // Opens the dispatch with the mode when a free march of dic stands off the cell (or,
  // with onCell, on it); else the warning for no free march or for none that fits.
  void openWithFreeMarch(const Slg::MarchMap& dic, bool onCell, const char* noFree, const char* noneFit,
                         OperationMode mode);
  void hideSelection();
  void sign(std::int32_t kind);
  void restartAvoidCountdown();

  static inline UISelectUnit* instance_ = nullptr;
  std::vector<Messenger::Subscription> listeners_;
  plat::Routine RefreshAvoidWarTime();
};
