#pragma once
// A stand-in for the matching screens: registered while it lives, it hands each call
// the test set to it, every other one to the view registered before it (nothing
// without one), and restores that view when it goes.
#include <cstdint>
#include <functional>

#include "player/match3v3/MatchView.h"
#include "tests/support/ViewStub.h"

namespace testing_support {

class MatchViewStub final : public ViewStub<MatchView> {
 public:
  MatchViewStub() : ViewStub(matchView()) {}

  std::function<void()> roomInGame;
  std::function<void()> showSoloEnd;
  std::function<void()> createExtractTenBluePrint;
  std::function<void(std::int32_t)> createGuidePage;

  void RoomInGame() override { pass(roomInGame, &MatchView::RoomInGame); }
  void ShowSoloEnd() override { pass(showSoloEnd, &MatchView::ShowSoloEnd); }
  void CreateExtractTenBluePrint() override { pass(createExtractTenBluePrint, &MatchView::CreateExtractTenBluePrint); }
  void CreateGuidePage(std::int32_t page) override { pass(createGuidePage, &MatchView::CreateGuidePage, page); }
};

}  // namespace testing_support
