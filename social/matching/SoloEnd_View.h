#pragma once
// The solo war's end pop-up ("SoloEnd", kept for the process by the solo
// manager): the outcome, both players with icon, name, corps, segment, score
// and change, the mineral and coins won and the rewards, doubled when the
// settlement says so. Closing returns to the solo matching screen, else to the
// battle-mode hub. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "core/timer/PendingDelay.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "proto/SlgClient.pb.h"
#include "social/mail/MailAward.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class SoloEnd_View;

class SoloEnd_Model : public Corvane::UI::UIModel {
 public:
  explicit SoloEnd_Model(plat::Ref<SoloEnd_View> view);

  plat::Ref<SoloEnd_View> view;

  plat::bind::Property<std::int32_t> EndIndex{0};
  plat::bind::Property<std::string> Selfname;
  plat::bind::Property<std::string> SelfCorp;
  plat::bind::Property<std::string> SelfIcon;
  plat::bind::Property<std::string> SelfAva;
  plat::bind::Property<std::string> SelfSocre;
  plat::bind::Property<std::int32_t> SelfMine{0};
  plat::bind::Property<std::int32_t> SelfUb{0};
  plat::bind::Property<bool> IsDouble{false};
  plat::bind::Property<std::string> Enemyname;
  plat::bind::Property<std::string> EnemyCorp;
  plat::bind::Property<std::string> EnemyIcon;
  plat::bind::Property<std::string> EnemyAva;
  plat::bind::Property<std::string> EnemySocre;
  plat::bind::ObservableList<MailAward> AwardList;

  // From the map's kept settlement; nothing without one. A settlement without
  // the player's own entry clears the player's side and the rewards.
  void Refresh();
  // The pop-up listens to nothing.
  void AddListener() {}
  void RemoveListener() {}

  // The score change: green with a plus sign above 0 and for the zero of the
  // side that did not lose (both sides when result is 0), else red as it stands.
  static std::string ChangeText(std::int32_t change, std::int32_t result, bool own);

 private:
  void RefreshSelf(const Proto::SoloPlayerInfo& info, const std::string& change);
  void ClearSelf();
  void RefreshAwards(const Proto::SoloPlayerInfo& info);
  void RefreshEnemy(const Proto::SoloPlayerInfo& info, const std::string& change);
};

class SoloEnd_View : public Corvane::UI::UIInterface {
 public:
  // Over the battle screen or its result the pop-up appears this much later.
  static constexpr float kShowDelayOverBattle = 2.0f;

  SoloEnd_View() = default;
  SoloEnd_View(const SoloEnd_View& other) : UIInterface(other) {}

  std::shared_ptr<SoloEnd_Model> model;

  void Awake() override;
  // Refreshes, then shows (2 s later over a battle or its result); the battle
  // mode goes back to none at once. Arguments unused.
  void show(const Corvane::UI::UIArgs& args) override;
  // Cancels a show still waiting, hides, then resets the map's war model.
  void hide() override;
  void back() override;
  void Clear() override {}
  // The close button: hidden, and back to the hub unless the matching screen is current.
  void Close();

 private:
  PendingDelay delayedShow_;
};
