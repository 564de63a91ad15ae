#pragma once
// The challenge arena's panel (RankChallenge, 61): its main page, its rank page and its
// rules page, one shown at a time, and the season countdown that feeds both pages and
// ends the season on the client once, when its time is up. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class ChallengeMainPanel;
class ChallengeRankPanel;
class RankChallenge_View;

class RankChallenge_Model : public Corvane::UI::UIModel {
 public:
  explicit RankChallenge_Model(plat::Ref<RankChallenge_View> view);
  ~RankChallenge_Model() override;

  plat::Ref<RankChallenge_View> m_view;
  plat::bind::Property<bool> ShowRule{false};
  plat::bind::Property<std::string> Tip;

  void ShowRulePanel();
  void ShowRankPanel(std::int32_t section, bool running);
  void ShowMainPanel();

  void AddListener();
  void RemoveListener();

 private:
  std::vector<Messenger::Subscription> subscriptions_;
};

class RankChallenge_View : public Corvane::UI::UIInterface {
 public:
  static constexpr float kTickSeconds = 1.0f;

  RankChallenge_View() = default;
  RankChallenge_View(const RankChallenge_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<RankChallenge_Model> m_model;
  // Whole seconds left in the season as the panel counts them.
  std::int32_t time = 0;
  plat::Ref<ChallengeMainPanel> mainPanel;
  plat::Ref<ChallengeRankPanel> rankPanel;

  static void Register();

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  // From the rules or rank page back to the main page; from the main page out.
  void back() override;
  void Clear() override {}

 private:
  plat::Routine seasonCountdown();
  // The season's end on the client: the flag cleared, the player data asked again,
  // the main page out of season, the sound and the warning.
  void endSeason();
};
