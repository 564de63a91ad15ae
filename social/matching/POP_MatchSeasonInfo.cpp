#include "social/matching/POP_MatchSeasonInfo.h"

#include <utility>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/anim/Animator.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Sprite.h"
#include "player/Player.h"
#include "social/matching/MatchingManager.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"

namespace {

constexpr const char* kPageEffect = "UI_Eff_ POP_Upgrade";
constexpr const char* kWingFill = "ChangeFillAmount";

}  // namespace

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
  m_info = info;
  PageTypeProperty.set(Type_Old);
  SoundKit::playSound("SE_battle_win");
  TitleProperty.set(m_info.settle_tip());
  IconProperty.set(m_info.segment_path());
  RefreshAwardList();
}

void POP_MatchSeasonInfo_Model::NewSeasonInfo() {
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
  m_Ani = plat::Ref<plat::Animator>(gameObject().GetComponent<plat::Animator>());
  m_center = plat::Ref<plat::GameObject>(gameObject().FindChild("Middle/Sk_MilitaryRank_Icon"));
}

void POP_MatchSeasonInfo::PlayPageEffect() {
  if (plat::Animator* animator = m_Ani.get()) animator->SetTrigger("Play");
  UIEffectManager* effects = UIEffectManager::Instance();
  if (plat::GameObject* center = m_center.get(); effects && center) {
    effects->ShowTemporaryEffect(kPageEffect, center->transform().position());
  }
}

void POP_MatchSeasonInfo::show(const Corvane::UI::UIArgs& args) {
  Corvane::UI::UIInterface::show(args);
  PlayPageEffect();
  bNext = true;
  if (args.empty()) return;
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
  StopAllRoutines();
  hide();
  const Player* player = Player::player.get();
  if (player && player->Missions() && !player->Missions()->empty()) Messenger::Broadcast(EGameEvent::E_SCV_OPEN);
  plat::Destroy(gameObject());
  if (closePopView) closePopView();
  Messenger::Broadcast(EGameEvent::E_Close_SeasonInfo);
}

void POP_MatchSeasonInfo::UpdateFillAmount() {
  StopRoutine(kWingFill);
  StartRoutine(kWingFill, ChangeFillAmount());
}

plat::Routine POP_MatchSeasonInfo::ChangeFillAmount() {
  plat::ui::Sprite* wing = plat::FindChildComponent<plat::ui::Sprite>(gameObject(), "Middle/SK_upgrade_wing_07");
  if (!wing) co_return;
  const plat::Ref<plat::ui::Sprite> held(wing);
  wing->setFillAmount(0.0f);
  for (;;) {
    plat::ui::Sprite* sprite = held.get();
    if (!sprite || sprite->fillAmount >= 1.0f) co_return;
    sprite->setFillAmount(sprite->fillAmount + engine().time().deltaTime());
    co_await plat::NextFrame{};
  }
}
