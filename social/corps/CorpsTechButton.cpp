/*
 * Turns one corps tech record into bound values and keeps the tech's buff timer in step with them.
 * The constructor registers the names and then calls refresh, which also serves later updates and
 * settles the buff through ChangeBought or BuffOver. These three share startedFrom_, the remaining
 * time the buff was last started from, so that a spent value is not taken for a new purchase.
 */
#include "social/corps/CorpsTechButton.h"

#include <utility>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Corps.h"
#include "core/timer/TimeEvent.h"
#include "core/timer/TimeEventManager.h"
#include "core/tools/NumberTexts.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UITopManager.h"

namespace {

// Whether the corps tech table has the row.
bool TechRowExists(std::int16_t sid) {
  const auto tables = SampleFactoryComponent::Tables();
  // Without loaded tables the row counts as missing, and refresh then shows the tech as being at
  // its top level.
  return tables && tables->corpsTechSample.get(sid) != nullptr;
}

bool MayUpgradeTechs() {
  const Corps* corps = CorpsManager::myCorp.get();
  const std::shared_ptr<CorpsMember> me = corps ? corps->GetMyMemberData() : nullptr;
  return me && me->canUpgradeTech();
}

}  // namespace

CorpsTechButton::CorpsTechButton(std::shared_ptr<CorpsTech> tech) {
  registerProperty("IsZeroLevel", IsZeroLevelProperty);
  registerProperty("Bought", BoughtProperty);
  registerProperty("TimeLeft", TimeLeftProperty);
  registerProperty("IsMax", IsMaxProperty);
  registerProperty("CanLevelUp", CanLevelUpProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("Mark", MarkProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("TechName", TechNameProperty);
  registerProperty("Info", InfoProperty);
  registerProperty("TechTab", TechTabProperty);
  registerProperty("ContributionCost", ContributionCostProperty);
  registerProperty("ExpLabel", ExpLabelProperty);
  registerProperty("ExpPercent", ExpPercentProperty);
  registerProperty("Des", DesProperty);
  registerCommand("Upgrade", [this] { Upgrade(); });
  registerCommand("BuyPersonScience", [this] { BuyPersonScience(); });
  registerCommand("RefreshCost", [this] { RefreshCost(); });
  // Runs after the registrations; a null tech leaves the values at their defaults.
  refresh(std::move(tech));
}

void CorpsTechButton::stopBuffOf(const std::shared_ptr<CorpsTech>& tech) {
  if (tech) TimeEventManager::Instance().removeTimeEvent(tech->TechBuffEvevt());
}

void CorpsTechButton::refresh(std::shared_ptr<CorpsTech> tech) {
  if (!tech) return;
  // Compares records by pointer: a new record for the same tech counts as another one, while the
  // same record keeps its timer and startedFrom_.
  if (m_tech && m_tech != tech) {
    stopBuffOf(m_tech);
    startedFrom_ = 0;
  }
  m_tech = std::move(tech);
  const CorpsTech& t = *m_tech;
  m_sid = t.sid;
  IsZeroLevelProperty.set(t.level == 0);
  // The same remaining time this item started the buff from, on a timer that has
  // run out since, is an old value the server did not renew.
  if (t.lastedTime > 0 && t.lastedTime == startedFrom_ && m_tech->TechBuffEvevt()->isOver()) BuffOver();
  // Reads the field again because BuffOver may just have set it to 0. With startedFrom_ at 90, a
  // refresh that still says 90 after the timer has run out ends here as not bought.
  if (m_tech->lastedTime <= 0) {
    BoughtProperty.set(false);
  } else {
    ChangeBought(m_tech->lastedTime);
  }
  const bool isMax = !TechRowExists(t.nextLevelSid);
  IsMaxProperty.set(isMax);
  CanLevelUpProperty.set(!isMax && MayUpgradeTechs());
  IconProperty.set(t.icon);
  MarkProperty.set(t.mark);
  LevelProperty.set(t.level);
  TechNameProperty.set(plat::ui::Localization::Get(t.name));
  // A map tech has no contribution price, so ContributionCost keeps its earlier value.
  if (!IsMapKind(t.kind)) {
    TechTabProperty.set(TAB_PERSON);
    ContributionCostProperty.set(NumberTexts::GetNumberAbbreviation(t.needContribution));
  } else {
    TechTabProperty.set(TAB_SLG);
  }
  InfoProperty.set(plat::ui::Localization::Get(t.des));
}

void CorpsTechButton::ChangeBought(std::int32_t seconds) {
  if (!m_tech) return;
  BoughtProperty.set(true);
  CorpsManager::WriteBuffTime(m_tech, seconds);
  startedFrom_ = seconds;
  // Read after WriteBuffTime so that it comes from the restarted timer; the fraction is dropped,
  // 59.9 seconds giving 59.
  const std::int32_t left = plat::Mathf::TruncateToInt(m_tech->TechBuffEvevt()->RemainTime());
  TimeLeftProperty.set(Player::getRemainTime(left));
}

void CorpsTechButton::BuffOver() {
  BoughtProperty.set(false);
  if (m_tech) m_tech->lastedTime = 0;
  // Forgetting the start value lets a later purchase of the same length start the buff again.
  startedFrom_ = 0;
}

void CorpsTechButton::ItemObjectInit(plat::GameObject& object) {
  ItemContext::ItemObjectInit(object);
  plat::GameObject* button = object.FindChild(kBuyButtonPath);
  buyButton = button ? plat::Ref<plat::GameObject>(*button) : plat::Ref<plat::GameObject>();
}

void CorpsTechButton::Upgrade() {
  if (m_tech) Messenger::Broadcast(EGameEvent::E_ShowTechUpPanel, m_tech);
}

void CorpsTechButton::BuyPersonScience() {
  if (!m_tech) return;
  // Without a player the contribution counts as 0; a contribution equal to the price is enough.
  const std::int32_t contribution = Player::player ? Player::player->Contribute() : 0;
  if (contribution < m_tech->needContribution) {
    Corvane::UI::UITopManager::popWarning(plat::ui::Localization::Get("Insufficient_Contribution"), {}, true);
    return;
  }
  CorpsManager::SendBuyCorpsPersonTech(m_tech->type);
  UIEffectManager::ShowFinishNowAt(buyButton.get());
}
