/*
 * Makes the model when the panel awakes, then binds the panel to it through the registered list
 * name.
 */
#include "guide/missions/DailyQuest_View.h"

#include <utility>

DailyQuest_Model::DailyQuest_Model(plat::Ref<DailyQuest_View> owner) : view(std::move(owner)) {
  registerCollection("BookmarkList", BookmarkList);
}

void DailyQuest_View::Awake() {
  model = std::make_shared<DailyQuest_Model>(plat::Ref<DailyQuest_View>(this));
  initContext(model);
}
