#pragma once
// The war victory screen "SlgVictory": the corps ranking with the own corps's values,
// the player ranking (eight reused rows of a wrap-around list) with the player's own
// rank, values and awards, and the award claim, once.
#include <memory>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/war/CorpsInfoItem.h"
#include "strategy/war/PersonInfoItem.h"
#include "ui/cells/ActivityAwardItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

namespace plat::ui {
class MultiRowWrapContent;
class PlayTween;
class ScrollView;
}  // namespace plat::ui

class SlgVictory_View;

class SlgVictory_Model : public Corvane::UI::UIModel {
 public:
  // The row objects the player list shows at most.
  static constexpr std::size_t kShownRows = 8;

  explicit SlgVictory_Model(plat::Ref<SlgVictory_View> view);

  // The war model's results as the last panel build took them.
  std::vector<Proto::CorpsEndInfo> CorpsInfo;
  std::vector<Proto::PlayerEndInfo> PersonInfo;

  plat::bind::Property<bool> ShowCorpsProperty{true};
  plat::bind::Property<std::string> playerMoneyProperty;
  plat::bind::Property<std::string> PointProperty;
  plat::bind::Property<std::string> IndexProperty;
  plat::bind::Property<std::string> PowerProperty;
  plat::bind::Property<std::string> KillCorpsProperty;
  plat::bind::Property<std::string> starScoreProperty;
  plat::bind::Property<std::string> AwardProperty;
  plat::bind::Property<std::string> CorpsIconProperty;
  plat::bind::Property<std::string> CorpsColorProperty;
  plat::bind::Property<std::string> CorpsNameProperty;
  plat::bind::Property<std::string> PersonIndexProperty;
  plat::bind::Property<std::string> HeadIconProperty;
  plat::bind::Property<std::string> ConScoreProperty;
  plat::bind::Property<std::string> KillPopProperty;
  // The player's award has been claimed (set when the claim's reply announces it).
  plat::bind::Property<bool> ReceivedProperty{false};
  plat::bind::ObservableList<CorpsInfoItem> CropsRank;
  plat::bind::ObservableList<PersonInfoItem> PersonRank;
  plat::bind::ObservableList<ActivityAwardItem> AwardList;

  void ShowCorpsPanel();
  void ShowPersonPanel();
  // Unless received, claims the award with the model's world-war flag and
  // plays the claim effect at the award button.
  void GetAward();
  // Towards the war state with a corps, else the main screen.
  void OnSure();
  void Close();
  // The claim's reply arrived.
  void ShowEffect();
  // The player list's item callback: the row at the slot shows that entry, or hides.
  void PersonOnInitializeItem(plat::GameObject& row, int slot, int entry);

  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;

 private:
  void RefreshMineInfo(const Proto::PlayerEndInfo& mine);

  plat::Ref<SlgVictory_View> view_;
  std::vector<Messenger::Subscription> listeners_;
};

class SlgVictory_View : public Corvane::UI::UIInterface {
 public:
  // Where the award button sits under the panel.
  static constexpr const char* kReceivedBtnPath = "layout/PersonalInfo/Info1/GetAward/GetAward";
  // The player list's scroll view and the list under it.
  static constexpr const char* kPersonRankViewPath = "layout/PersonalInfo/RankView";
  static constexpr const char* kPersonListPath = "layout/PersonalInfo/RankView/List";

  std::shared_ptr<SlgVictory_Model> model;
  plat::Ref<plat::ui::MultiRowWrapContent> personListWrap;
  plat::Ref<plat::ui::ScrollView> personRankView;
  // The panel's opening tween, played forward on every show.
  plat::Ref<plat::ui::PlayTween> playTween;

  SlgVictory_View() = default;
  SlgVictory_View(const SlgVictory_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override {}

  // The award button, or the panel itself when the template has none.
  plat::GameObject& receivedBtn();
};
