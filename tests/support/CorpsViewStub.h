#pragma once
// A stand-in for what the corps replies ask of the layers above: registered while it
// lives, it hands each call to what the test sets, and restores the view registered
// before it when it goes.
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

  void ToStoreCoin() override {
    if (toStoreCoin) toStoreCoin();
  }
  void ReadOwnShips(Corvane::Net::ByteBuffer& body) override {
    if (readOwnShips) readOwnShips(body);
  }
};

}  // namespace testing_support
