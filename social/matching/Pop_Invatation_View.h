#pragma once
// The invitation pop-up (Pop_Invatation, 86): another player's invitation into
// a 3v3 room with the inviter's profile; accept waits for the answer, refuse
// closes at once, and any answer to an acceptance closes it. Its arguments are
// [inviter's PlayerMatchInfo, room uid]. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "proto/MatchObj.pb.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Pop_Invatation_View;

class Pop_Invatation_Model : public Corvane::UI::UIModel {
 public:
  explicit Pop_Invatation_Model(plat::Ref<Pop_Invatation_View> view);

  plat::Ref<Pop_Invatation_View> m_view;
  std::shared_ptr<Proto::PlayerMatchInfo> m_playerInfo;

  plat::bind::Property<std::string> HeadIcon;
  plat::bind::Property<std::string> PlayerName;
  plat::bind::Property<std::string> CorpsName;
  plat::bind::Property<std::string> WinningField;
  plat::bind::Property<std::string> WinRate;

  void RefreshPage(std::shared_ptr<Proto::PlayerMatchInfo> inviter);
  void Sure();
  void Refuse();
  void AddListener();
  void RemoveListener();

 private:
  std::vector<Messenger::Subscription> subscriptions_;
};

class Pop_Invatation_View : public Corvane::UI::UIInterface {
 public:
  Pop_Invatation_View() = default;
  Pop_Invatation_View(const Pop_Invatation_View& other) : UIInterface(other) {}

  std::shared_ptr<Pop_Invatation_Model> m_model;
  std::string roomId;

  void Awake() override;
  void OnDestroy() override;
  // Closes at once without an inviter record; otherwise fills and keeps the room uid.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  // Hides and destroys the pop-up's object.
  void ExitPage();
};
