#pragma once
// The sign-up panel "SlgGetReady" in its least form, as the map war's entry
// needs it: signing up, the signed state with its counts, and the sorted list
// of the corps' members. The countdowns, zone and corps blocks come later.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "proto/SlgClient.pb.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class SlgGetReady_Model : public Corvane::UI::UIModel {
 public:
  SlgGetReady_Model();

  plat::bind::Property<bool> IsAppliedProperty{false};
  // "{0}/{1}": members signed up, members in all.
  plat::bind::Property<std::string> ApplyCountProperty;
  // The text of "Applied" followed by the list reply's count.
  plat::bind::Property<std::string> MemberCountProperty;
  plat::bind::Property<bool> ShowApplyListProperty{false};
  // The members of the last list reply, sorted; emptied on hide.
  std::vector<Proto::SignedMember> ApplyList;

  // Signs up through the map manager unless signed up already.
  void SlgApply();
  // Opens the list and asks for it.
  void LookOver();
  void CloseApplyList() { ShowApplyListProperty.set(false); }

  void RefreshApplyCount(bool applied, std::int32_t all, std::int32_t count);
  void Get_SlgApplyList_RSP(const Proto::LOGIC_CLIENT_SIGNED_MEMBERS& members);

  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;

 private:
  std::vector<Messenger::Subscription> listeners_;
};

class SlgGetReady_View : public Corvane::UI::UIInterface {
 public:
  std::shared_ptr<SlgGetReady_Model> model;

  SlgGetReady_View() = default;
  SlgGetReady_View(const SlgGetReady_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void back() override;
  void Clear() override {}
};
