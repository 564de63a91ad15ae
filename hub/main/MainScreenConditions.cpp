/*
 * Answers two guide conditions from the main view manager, which is looked up again at each check,
 * and registers both kinds by tag.
 */
#include "hub/main/MainScreenConditions.h"

#include "hub/main/MainScreen_View.h"
#include "hub/main/MainViewManager.h"

bool AboutAnnounce::checkCondition() {
  const MainViewManager* manager = MainViewManager::Find();
  // The null test comes first, so the queue is read only with a manager present.
  return manager && manager->mainViewPopUps.empty() && MainScreen_View::Ready();
}
const plat::refl::Fields<AboutAnnounce>& AboutAnnounce::fields() {
  // Built on first use and then shared by later calls.
  static const auto f = plat::refl::Fields<AboutAnnounce>("AboutAnnounce").base<Corvane::Trigger::Condition>();
  return f;
}

bool MainScreenIsReady::checkCondition() {
  const MainViewManager* manager = MainViewManager::Find();
  return manager && manager->MainScreenIsReady();
}
const plat::refl::Fields<MainScreenIsReady>& MainScreenIsReady::fields() {
  static const auto f = plat::refl::Fields<MainScreenIsReady>("MainScreenIsReady").base<Corvane::Trigger::Condition>();
  return f;
}

void RegisterMainScreenConditions() {
  using Corvane::Trigger::ConditionFactory;
  // Each tag must stay unique, as it identifies the kind in the table.
  ConditionFactory::Register<AboutAnnounce>(AboutAnnounce::kTag);
  ConditionFactory::Register<MainScreenIsReady>(MainScreenIsReady::kTag);
}
