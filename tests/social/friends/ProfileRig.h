#pragma once
// The profile pop-up's rig: the shell with probe panels (the main screen first, the
// battle, no-corps and login panels, and the mail pop-up), the package's profile
// template, the profile manager's replies registered, a few rows of the tables the
// pop-up reads, and the requests recorded. Statics are reset on the way in and out.
#include <cstdint>
#include <memory>
#include <string>

#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/BattleEffect.h"
#include "core/tables/rows/Combat.h"
#include "core/tables/rows/CorpsMember.h"
#include "core/tables/rows/MapRows.h"
#include "core/tables/rows/Progress.h"
#include "core/tables/rows/Units.h"
#include "core/tables/rows/Weapon.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/PlayerInfo.h"
#include "player/corps/CorpsManager.h"
#include "social/friends/FriendManager.h"
#include "social/friends/MilitaryData.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "social/friends/POP_PersonalInformation.h"
#include "tests/support/ProbeView.h"
#include "tests/support/ProfileWire.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UITopManager.h"

namespace profile_tests {

inline constexpr const char* kProfilePopup = "POP_PersonalInformation(Clone)";
inline constexpr const char* kDialogMsg = "UIRoot/Overlay/POP_Dialog(Clone)/Content/Msg";
inline constexpr const char* kDialogConfirm = "UIRoot/Overlay/POP_Dialog(Clone)/Content/Right";
// Ship rows 11 to 13 (sort order 30, 10, 20), ammo rows 21 and 22; 99 is in no table.
inline constexpr std::int16_t kUnknownRow = 99;

// Another player, in a corps, ranked, with a segment; the ids name rows of the rig.
inline PlayerInfo otherPlayer(const std::string& userId = "u-7") {
  PlayerInfo p;
  p.userId = userId;
  p.m_name = "Nova";
  p.m_headIcon = 4;
  p.m_level = 23;
  p.isJoinCorps = true;
  p.corpsName = "Argo";
  p.corpsIcon = 3;
  p.corpsIconColor = 0x00FF8800;
  p.titleSid = 2;
  p.honorSid = 5;
  p.highestHonorSid = 6;
  p.division = 2;
  p.ranking = 41;
  p.soloSid = 3;
  p.soloScore = 1250;
  p.lastedLoginTime = 3600;
  return p;
}

// The player's own profile, as the status bar's head opens it.
inline PlayerInfo ownProfile() {
  PlayerInfo own = otherPlayer("me");
  own.isMyself = true;
  return own;
}

inline FriendManager::PersonPtr person(const std::string& userId) {
  auto p = std::make_shared<People>();
  p->UserId = userId;
  return p;
}

// The rows the pop-up reads: ship rows 11 to 13 (sort order 30, 10, 20), ammo rows 21
// and 22, weapons 301 and 302 with their effects, military rank 5, corps positions 0 and
// 2, solo segment 3.
inline std::shared_ptr<SampleFactory> profileTables() {
  using testing_support::row;
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  const std::int32_t sortOrders[] = {30, 10, 20};
  for (std::int16_t i = 0; i < 3; ++i) {
    auto ship = row<Ship>(static_cast<std::int16_t>(11 + i));
    ship->type = static_cast<std::int8_t>(1 + i);
    ship->kind = Ship::KIND_NORMAL;
    ship->sortid = sortOrders[i];
    ship->buildIconPath("Ship_" + std::to_string(11 + i));
    tables->shipSample.Add(ship);
  }
  for (std::int16_t sid : {21, 22}) {
    auto ammo = row<Ammo>(sid);
    ammo->buildIconPath = "Ammo_" + std::to_string(sid);
    ammo->level = static_cast<std::int8_t>(sid - 18);
    tables->ammoSample.Add(ammo);
  }
  auto weapon = row<Weapon>(301);
  weapon->buffsids = "401";
  tables->weaponSample.Add(weapon);
  auto twoEffects = row<Weapon>(302);
  twoEffects->buffsids = "401,402";
  tables->weaponSample.Add(twoEffects);
  auto effect = row<BattleEffect>(401);
  effect->icon = "Skill_401";
  tables->battleEffectSample.Add(effect);
  // Military rank 5 is a row, 6 is not.
  auto rank = row<MilitaryRank>(5);
  rank->name = "Rank_Major";
  rank->rankIcon = "IC_Rank_5";
  tables->miltaryRank.Add(rank);
  for (std::int16_t sid : {0, 2}) {
    auto position = row<CorpsPosition>(sid);
    position->name = sid == 0 ? "Corps_Member" : "Corps_Assistant";
    tables->corpsPositionSample.Add(position);
  }
  auto segment = row<SoloSlgSegment>(3);
  segment->name = "Segment_Gold";
  segment->color = "f2b61b";
  tables->soloSegment.Add(segment);
  return tables;
}

struct ProfileRig : testing_support::UiRig {
  ProfileRig() : UiRig(&ProfileRig::resetOwn) {
    POP_PersonalInformation::Register();
    PopupOpeners::RegisterViews();
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    for (const char* name : {"MainScreen", "Battle", "NoCorps", "Login"}) addProbePanel(name, "Probe_View");
    for (const char* name : {"POP_SendEmail", "POP_Success"}) addProbePanel(name, "Probe_View");
    installTables();
    manager_.RegistNetHandler();
    start();
    startManager();
    requests.install();
  }
  ~ProfileRig() { stop(); }

  static void resetOwn() {
    OtherPlayerInfoManager::playerInfo.reset();
    OtherPlayerInfoManager::militaryData.reset();
    FriendManager::Reset();
    CorpsManager::corpsId.clear();
    SampleFactoryComponent::setTables(nullptr);
    GeneralManager::ResetForTests();
  }

  // The profile reply delivered, as the server answers 3042/1.
  void showProfile(const PlayerInfo& p) { testing_support::deliverReply(1296, testing_support::profileReply(p)); }
  // The pop-up shown, or null.
  POP_PersonalInformation* popup() {
    plat::GameObject* object = manager ? manager->gameObject().parent()->FindChild(kProfilePopup) : nullptr;
    return object && object->activeInHierarchy() ? object->GetComponent<POP_PersonalInformation>() : nullptr;
  }
  POP_PersonalInfo_Model& model() { return *popup()->m_model; }
  plat::GameObject* addFriendButton() {
    return popup()->gameObject().FindChild(POP_PersonalInfo_Model::kAddFriendBtnPath);
  }
  // The text of the last success toast, or empty when none was shown.
  static std::string toast() {
    plat::GameObject* object = Corvane::UI::UITopManager::successObj();
    auto* view = object ? object->GetComponent<testing_support::Probe_View>() : nullptr;
    return view && !view->lastArgs.empty() ? Corvane::UI::ArgText(view->lastArgs[0]).value_or("") : std::string();
  }
  testing_support::Probe_View* probe(Corvane::UI::UiTag tag) { return panelComponent<testing_support::Probe_View>(tag); }

  // The hex of the one request the action sends, or empty when it sends not exactly one.
  template <class Action>
  std::string sentBy(Action action) {
    requests.sent.clear();
    action();
    return requests.sent.size() == 1 ? testing_support::requestHex(requests.sent[0]) : std::string();
  }

  std::shared_ptr<SampleFactory> tables;
  testing_support::RequestRecorder requests;

 private:
  void installTables() {
    tables = profileTables();
    SampleFactoryComponent::setTables(tables);
  }

  OtherPlayerInfoManager manager_;
};

}  // namespace profile_tests
