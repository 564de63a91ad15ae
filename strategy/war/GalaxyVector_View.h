#pragma once
// The camp war's result panel, loaded beside the panels from "GalaxyVictory":
// win or loss, both camps with their rates, the ranking of all players and the
// player's own rank, contribution, kills and awards, all from the camp war
// manager's last result. It fills itself on Refresh_Galaxy_BattleVictory.
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "strategy/war/GalaxyAwardList.h"
#include "strategy/war/GalaxyPersonInfoItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

namespace Proto {
class CampPlayerAwardInfo;
}

namespace plat::ui {
class PlayTween;
}

class GalaxyVector_View;

class GalaxyVector_Model : public Corvane::UI::UIModel {
 public:
  static constexpr const char* kWinColor = "#F2B61B";
  static constexpr const char* kLossColor = "#808080";

  explicit GalaxyVector_Model(plat::Ref<GalaxyVector_View> view);

  plat::bind::Property<std::string> BattleResultProperty;
  plat::bind::Property<std::string> BattleResultColorProperty;
  plat::bind::Property<std::string> TeamAProperty;
  plat::bind::Property<std::string> TeamBProperty;
  plat::bind::Property<std::string> TeamAPercentProperty;
  plat::bind::Property<std::string> TeamBPercentProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> MyIndexProperty;
  plat::bind::Property<std::string> MyGiveProperty;
  plat::bind::Property<std::string> MyDamageProperty;
  plat::bind::ObservableList<GalaxyPersonInfoItem> GalaxyRank;
  plat::bind::ObservableList<GalaxyAwardList> MyAwardList;

  // Back to a fresh camp war panel, asking for fresh information.
  void OnSure();
  void Close();

  // The result and the camps, then the ranking (the manager's list sorted by
  // rank in place) and the player's own row.
  void Refresh();

  void AddListener();
  void RemoveListener() { listeners_.clear(); }

 private:
  void RefreshList(std::vector<Proto::CampPlayerAwardInfo>& players);
  void RefershMy(const Proto::CampPlayerAwardInfo& mine);

  plat::Ref<GalaxyVector_View> view_;
  std::vector<Messenger::Subscription> listeners_;
};

class GalaxyVector_View : public Corvane::UI::UIInterface {
 public:
  // The template the result panel is loaded from.
  static constexpr const char* kTemplate = "GalaxyVictory";

  std::shared_ptr<GalaxyVector_Model> model;
  // The panel's opening tween, played forward on every show.
  plat::Ref<plat::ui::PlayTween> playTween;

  GalaxyVector_View() = default;
  GalaxyVector_View(const GalaxyVector_View& other) : Corvane::UI::UIInterface(other) {}

  // Loads the panel beside the panels (one instance) and shows it.
  static GalaxyVector_View* Load();

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  // Hides and destroys the panel's object.
  void hide() override;
  void back() override;
  void Clear() override {}
};
