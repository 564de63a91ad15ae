#include "commerce/store/POP_MatchStore_View.h"

#include "platform/log/Log.h"

void POP_MatchStore_View::Awake() {
  model = std::make_shared<POP_MatchStore_Model>();
  initContext(model);
}

void POP_MatchStore_View::show(const Corvane::UI::UIArgs& args) {
  const int* type = Corvane::UI::ArgAt<int>(args, 0);
  if (!type && !args.empty()) plat::log::warning("POP_MatchStore_View: the store type is not a number; store 1 opens");
  model->storeType = type ? *type : 1;
  Corvane::UI::UIInterface::show(args);
}
