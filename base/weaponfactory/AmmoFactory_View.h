#pragma once
// The weapon factory screen (panel AmmosFactory, 4): the production panel with the
// battle ready panel's weapon loadout beside it, over the factory stage that
// stands in for the home scene. Arguments: none (produce); 1, a weapon position
// counted from 1 and whether to open its tech upgrade panel; any other first
// value opens the production panel with the orbit camera left free. Main thread only.
#include <cstdint>
#include <memory>

#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/services/widgets/LayoutAnchors.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class AmmoFactory_View;
class AmmoProducePanel;
class AmmoTechPanel;
class BattleStartPanel;
namespace plat::ui {
class Tweener;
class Widget;
}  // namespace plat::ui

class AmmoFactory_Model : public Corvane::UI::UIModel {
 public:
  AmmoFactory_Model();
  plat::bind::Property<std::int32_t> TabIndexProperty{0};
  plat::Ref<AmmoFactory_View> m_view;

  // The weapon tech list's opening and closing buttons.
  void ShowTechs();
  void HideTechs();
};

class AmmoFactory_View : public Corvane::UI::UIInterface {
 public:
  // The orbit camera's lock while the screen is open: distance, yaw, pitch left free.
  static constexpr float kOrbitDistance = 1.5f, kOrbitYaw = 230.0f, kOrbitPitch = -1.0f;
  // The warehouse opens on its weapon tab with this argument.
  static constexpr std::int32_t kWarehouseWeaponTab = 7;
  static constexpr LayoutAnchors kLeftWidgetAnchors{{0.0f, 54}, {0.0f, 110}, {0.5f, -167}, {0.5f, -111}};
  static constexpr LayoutAnchors kInfoWidgetAnchors{{0.0f, 675}, {0.0f, 775}, {1.0f, -401}, {1.0f, -301}};

  AmmoFactory_View() = default;
  AmmoFactory_View(const AmmoFactory_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<AmmoFactory_Model> model;
  plat::Ref<plat::GameObject> layout;
  plat::Ref<AmmoProducePanel> m_producePanel;
  plat::Ref<BattleStartPanel> m_startPanel;
  // The list of the player's weapon techs, opened and closed by the screen's buttons.
  plat::Ref<AmmoTechPanel> m_techPanel;
  // The weapon count and the weapon info blocks, held to the layout's edges on screens
  // that need their anchors set.
  plat::Ref<plat::ui::Widget> leftWidget;
  plat::Ref<plat::ui::Widget> infoWidget;
  // The opening animation on the panel root.
  plat::Ref<plat::ui::Tweener> mTween;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override {}

  static void Register();

 private:
  void setAnchors();
  void showProducePanel(const Corvane::UI::UIArgs& args);
};

// Registers the screen, its panels and the factory stage.
void RegisterWeaponFactory();
