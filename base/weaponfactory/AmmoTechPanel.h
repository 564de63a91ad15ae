#pragma once
// The list of the player's weapon techs inside the weapon factory screen: one cell
// per tech (in the weapon service's order) with its level, the next level's costs
// (red when short) and its upgrade command. While shown it follows the techs, the
// upgrade reply and the player's metal and crystal, and blurs the factory stage.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/rows/Techs.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class AmmoTechItem : public plat::ui::ItemContext {
 public:
  explicit AmmoTechItem(std::shared_ptr<AmmoTech> tech);

  std::shared_ptr<AmmoTech> m_tech;
  // The upgrade button, where the finish-now effect plays.
  plat::Ref<plat::GameObject> upgradeButton;

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> InfoProperty;
  plat::bind::Property<std::int32_t> LevelProperty{0};
  plat::bind::Property<std::int32_t> MaxLevelProperty{0};
  plat::bind::Property<bool> MaxProperty{false};
  plat::bind::Property<bool> CanUpgradeProperty{false};
  plat::bind::Property<std::string> TipProperty;
  plat::bind::Property<std::string> MetalProperty;
  plat::bind::Property<std::string> CrystalProperty;

  void RefreshAmmo(std::shared_ptr<AmmoTech> tech);
  // The next level's cost texts; nothing at the top level.
  void RefreshRes();
  void ItemObjectInit(plat::GameObject& object) override;
  // Missing metal, then crystal, opens the coin offer; otherwise the request goes
  // with the finish-now effect.
  void Upgrade();
};

class AmmoTechPanel_Model : public Corvane::UI::UIModel {
 public:
  AmmoTechPanel_Model();

  plat::bind::ObservableList<AmmoTechItem> TechList;

  void AddListener();
  void RemoveListener() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }
  void RefreshTechs();

 private:
  std::vector<Messenger::Subscription> listeners_;
};

class AmmoTechPanel : public UISubInterface {
 public:
  AmmoTechPanel() = default;
  AmmoTechPanel(const AmmoTechPanel& other) : UISubInterface(other) {}

  std::shared_ptr<AmmoTechPanel_Model> model;

  void Awake() override;
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;
  void Clear() override { model->TechList.clear(); }

  static void Register();
};
