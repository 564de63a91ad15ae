#pragma once
// The piloting screen: a sub-panel of the battle screen. Its first opening in a
// battle creates the flagship and sends it in with the jump-in; later openings hand
// the same flagship back to the player; closing leaves it flying on its own. While
// open it owns the main camera (chase camera) and the lock markers. Main thread only.
#include <memory>

#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class DriveShipPanel2;

class DriveShipPanel2_Model : public Corvane::UI::UIModel {
 public:
  explicit DriveShipPanel2_Model(plat::Ref<DriveShipPanel2> view);

  plat::Ref<DriveShipPanel2> m_View;
};

class DriveShipPanel2 : public UISubInterface {
 public:
  DriveShipPanel2() = default;
  DriveShipPanel2(const DriveShipPanel2& other) : UISubInterface(other) {}

  void Awake() override;
  void Clear() override {}
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;

  std::shared_ptr<DriveShipPanel2_Model> GetModel() const { return m_Model; }
  bool shown() const { return m_Model && m_Model->UIState(); }

  // Registers the panel's component under "DriveShipPanel2".
  static void Register();

 private:
  std::shared_ptr<DriveShipPanel2_Model> m_Model;
};
