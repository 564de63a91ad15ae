/*
 * Creates the panel's model and records the requested tab in it.
 */
#include "player/rankings/Rank_View.h"

#include "platform/log/Log.h"

void Rank_View::Awake() {
  model = std::make_shared<Rank_Model>();
  initContext(model);
}

void Rank_View::show(const Corvane::UI::UIArgs& args) {
  const int* tab = Corvane::UI::ArgAt<int>(args, 0);
  if (!tab && !args.empty()) plat::log::warning("Rank: the tab argument is not a number; the first tab opens");
  // Set before the base show, so the tab is known once showing starts.
  model->tab = tab ? *tab : 0;
  Corvane::UI::UIInterface::show(args);
}
