#pragma once
// A stand-in for the main view's award queue as the map model sees it: registered while
// it lives, it hands the call to what the test sets, else to the view registered before
// it, and restores that view when it goes.
#include <functional>

#include "player/map/MainViewAwards.h"
#include "tests/support/ViewStub.h"

namespace testing_support {

class MainViewAwardsStub final : public ViewStub<MainViewAwards> {
 public:
  MainViewAwardsStub() : ViewStub(mainViewAwards()) {}

  std::function<void()> clearPendingAward;

  void ClearPendingAward() override { pass(clearPendingAward, &MainViewAwards::ClearPendingAward); }
};

}  // namespace testing_support
