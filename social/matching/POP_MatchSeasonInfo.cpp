/*
 * Shows one settlement as two pages in the same pop-up. The show method hands the message to the
 * model, which copies it and fills the old season's page; the first Exit refills title and icon
 * from that copy, and the second closes. The view's bNext tells which of the two an Exit means.
 */
#include "social/matching/POP_MatchSeasonInfo.h"

#include <utility>

#include "core/WiringInventory.h"
#include "platform/log/Log.h"
#include "social/matching/MatchingManager.h"
#include "ui/services/sound/SoundKit.h"

POP_MatchSeasonInfo_Model::POP_MatchSeasonInfo_Model(plat::Ref<POP_MatchSeasonInfo> view) : m_view(std::move(view)) {
  AwardList.setAutoSelect(false);
  registerProperty("Title", TitleProperty);
  registerProperty("PageType", PageTypeProperty);
  registerProperty("Icon", IconProperty);
  registerCollection("AwardList", AwardList);
  registerCommand("Close", [this] {
    if (POP_MatchSeasonInfo* view = m_view.get()) view->Exit();
  });
}

void POP_MatchSeasonInfo_Model::OldSeasonReward(const Proto::LOGIC_CLIENT_SEASON_SETTLE_INFO& info) {
  // The copy is needed because NewSeasonInfo reads the new segment's fields from it later, when
  // the arguments of show may be gone.
  m_info = info;
  PageTypeProperty.set(Type_Old);
  SoundKit::playSound("SE_battle_win");
  TitleProperty.set(m_info.settle_tip());
  IconProperty.set(m_info.segment_path());
  RefreshAwardList();
}

void POP_MatchSeasonInfo_Model::NewSeasonInfo() {
  // Only type, title and icon change here; AwardList keeps the old season's rows.
  PageTypeProperty.set(Type_New);
  TitleProperty.set(m_info.new_seg_tip());
  IconProperty.set(m_info.new_seg_path());
}

void POP_MatchSeasonInfo_Model::RefreshAwardList() {
  AwardList.clear();
  for (const Proto::Reward& reward : m_info.reward()) AwardList.add(std::make_shared<ActivityAwardItem>(reward));
}

void POP_MatchSeasonInfo::Awake() {
  m_model = std::make_shared<POP_MatchSeasonInfo_Model>(plat::Ref<POP_MatchSeasonInfo>(this));
  initContext(m_model);
  findPageParts();
}

void POP_MatchSeasonInfo::show(const Corvane::UI::UIArgs& args) {
  Corvane::UI::UIInterface::show(args);
  PlayPageEffect();
  // Set before the arguments are looked at, so a pop-up shown again starts with its first page
  // whatever it was given.
  bNext = true;
  if (args.empty()) return;
  // The settlement may come as the message itself or as a shared pointer to it, the form
  // onSeasonSettle passes on. A null pointer ends in the warning below.
  if (const auto* info = Corvane::UI::ArgAt<Proto::LOGIC_CLIENT_SEASON_SETTLE_INFO>(args, 0)) {
    m_model->OldSeasonReward(*info);
  } else if (const auto* shared =
                 Corvane::UI::ArgAt<std::shared_ptr<const Proto::LOGIC_CLIENT_SEASON_SETTLE_INFO>>(args, 0);
             shared && *shared) {
    m_model->OldSeasonReward(**shared);
  } else {
    plat::log::warning("POP_MatchSeasonInfo: the first argument is no season settlement; the page stays empty");
  }
}

void POP_MatchSeasonInfo::hide() {
  Corvane::UI::UIInterface::hide();
  MatchingManager::hasMatchSeasonPage = false;
}

void POP_MatchSeasonInfo::Exit() {
  if (bNext) {
    PlayPageEffect();
    m_model->NewSeasonInfo();
    bNext = false;
    return;
  }
  closeAndDestroy(closePopView);
}

CORVANE_HOOK_SLOT("POP_MatchSeasonInfo", closePopView, POP_MatchSeasonInfo::closePopView);
