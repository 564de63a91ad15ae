#pragma once
// A stand-in for what the corps replies ask of the layers above: registered while it
// lives, it hands each call the test set to it, every other one to the view registered
// before it (nothing without one), and restores that view when it goes.
#include <functional>

#include "net/ByteBuffer.h"
#include "player/corps/CorpsView.h"
#include "tests/support/ViewStub.h"

namespace testing_support {

class CorpsViewStub final : public ViewStub<CorpsView> {
 public:
  CorpsViewStub() : ViewStub(corpsView()) {}

  std::function<void()> toStoreCoin;
  std::function<void(Corvane::Net::ByteBuffer&)> readOwnShips;

  void ToStoreCoin() override { pass(toStoreCoin, &CorpsView::ToStoreCoin); }
  void ReadOwnShips(Corvane::Net::ByteBuffer& body) override { pass(readOwnShips, &CorpsView::ReadOwnShips, body); }
};

}  // namespace testing_support
