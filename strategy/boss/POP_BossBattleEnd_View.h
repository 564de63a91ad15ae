#pragma once
// The boss fight's end pop-up "POP_BossBattleEnd": victory or defeat with the
// corps' name and the victory's awards. Its close asks for the attackers'
// contribution ranking every time, but closes only once the pop-up has stood a
// second; closing leads to the raid screen.
#include <functional>
#include <memory>
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/binding/ItemContext.h"
#include "proto/CorpsServer.pb.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

namespace plat::ui {
class Label;
}

class POP_BossBattleEnd_View;

class POP_BossBattleEnd_Model : public Corvane::UI::UIModel {
 public:
  struct Hooks {
    // The award cell of one icon (the store's item cell, from above). Empty: no cells.
    std::function<std::shared_ptr<plat::ui::ItemContext>(const Proto::Icon& icon)> awardItem;
  };
  static inline Hooks hooks;

  explicit POP_BossBattleEnd_Model(plat::Ref<POP_BossBattleEnd_View> view = {});

  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<bool> IsWinProperty{false};
  plat::bind::ObservableList<plat::ui::ItemContext> Awardlist;

  // Asks for the contribution ranking of the shown boss, then closes when allowed.
  void Close();
  // One award cell per icon.
  void RefreshAwards(const google::protobuf::RepeatedPtrField<Proto::Icon>& icons);

 private:
  plat::Ref<POP_BossBattleEnd_View> view_;
};

class POP_BossBattleEnd_View : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* kTemplate = "POP_BossBattleEnd";
  static constexpr const char* kCorpsLabelPath = "corpslabel";
  // How long the pop-up refuses to close.
  static constexpr float kLockSeconds = 1.0f;

  std::shared_ptr<POP_BossBattleEnd_Model> model;
  LOGIC_CLIENT_SEND_BOSS_END_PAGE msg;
  bool canHide = false;
  plat::Ref<plat::ui::Label> corpslabel;

  POP_BossBattleEnd_View() = default;
  POP_BossBattleEnd_View(const POP_BossBattleEnd_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  // Arguments: the end-page message.
  void show(const Corvane::UI::UIArgs& args) override;
  // Hides, puts the effects away, jumps to the raid screen and destroys the pop-up.
  void hide() override;
  void back() override {}
  void Clear() override {}
  // Hides only once the pop-up may close.
  void Exit();
};
