#pragma once
// The kinds of the collection pages (the package's "ItemCollection_View" with its real
// view) shown so far under the panels' object, in the order they were placed.
#include <cstdint>
#include <vector>

#include "commerce/activity/ItemCollection.h"
#include "platform/core/GameObject.h"

namespace hub_testing {

inline std::vector<std::int32_t> collectionPageKinds(plat::GameObject& panels) {
  std::vector<std::int32_t> kinds;
  for (ItemCollection_View* page : panels.GetComponentsInChildren<ItemCollection_View>(true)) {
    if (page->m_model) kinds.push_back(page->m_model->pageType);
  }
  return kinds;
}

}  // namespace hub_testing
