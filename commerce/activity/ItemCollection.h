#pragma once
// The item collection page (panel tag ItemCollection_View, 68): a chest
// ("Box_5") drops onto the chest stage drawn inside the page and the rewards
// it holds are listed as cells. Page 1 is the resource compensation the player
// claims here (3010/17, answered by E_ResourceCompensation_RSP); page 2 the
// colonies' collected output and page 3 the sharing coins, both answered by the
// server already. Each opening is a new page object, destroyed one second after
// it closes. A chest that has not landed three seconds after its drop counts as
// landed, so the rewards are always listed. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "commerce/activity/ActivityCells.h"
#include "core/Messenger.h"
#include "core/timer/PendingDelay.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class ItemCollection_View;

class ItemCollection_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t Type_Compensatione = 1, Type_ColonizlOutput = 2, Type_ShareSuc = 3;
  static constexpr const char* kChest = "Box_5";
  // Seconds after the drop at which a chest still falling counts as landed.
  static constexpr float kLandingWait = 3.0f;

  struct Hooks {
    // Sends the compensation claim (3010/17, watched); empty: nothing is sent, with a warning.
    std::function<void()> sendReceiveCompensation;
  };
  static inline Hooks hooks;

  explicit ItemCollection_Model(plat::Ref<ItemCollection_View> view);

  std::int32_t pageType = 0;
  // A page-1 claim waits for its answer.
  bool isClisk = false;
  plat::bind::Property<bool> IsShowExitProperty{false};
  plat::bind::Property<bool> ReceivedProperty{false};
  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<std::string> BtnLableProperty;
  plat::bind::ObservableList<ArcitleItem> ArcitleList;

  void AddListener();
  void RemoveListener() { listener_ = {}; }
  // (page type, then per type: 1 metal and crystal; 2 nothing; 3 title and
  // coins), each read through its text form. Drops the chest.
  void ShowPage(const Corvane::UI::UIArgs& args);
  void RefreshTitle();
  void Receive();
  void ExitPage();
  void ResourceCompensation_RSP(bool success);
  // Forgets the drop under way: its landing step no longer runs.
  void ForgetDrop();

 private:
  void onLanded();
  void listColonyOutput();
  void flyResources();
  void add(std::int32_t type, std::int32_t amount, const Props* prop = nullptr);

  plat::Ref<ItemCollection_View> m_view;
  std::string argTitle_;
  std::int32_t amount1_ = 0, amount2_ = 0;
  Messenger::Subscription listener_;
  // The drop under way, counted so a late landing of an earlier one does nothing.
  std::uint64_t drop_ = 0;
  bool landed_ = true;
  PendingDelay landingWait_;
};

class ItemCollection_View : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* kReceivePath = "Layout/IsDroping/Receive";

  ItemCollection_View() = default;
  ItemCollection_View(const ItemCollection_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<ItemCollection_Model> m_model;
  plat::Ref<plat::GameObject> receiveBtn;
  // The corners of the page's rectangle in which the chest stage is drawn.
  plat::Ref<plat::GameObject> viewPort_tl, viewPort_br;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  // Hides the page, tells the main screen about a compensation page, destroys
  // the page's object one second later.
  void Exit();
};
