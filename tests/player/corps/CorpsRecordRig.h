#pragma once
// The corps record's tests: the corps tables of tests/data installed, the local
// player "me", an empty timer service, and the bytes of a body as a read buffer.
#include <gtest/gtest.h>

#include <memory>

#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/CorpsReaders.h"
#include "core/tables/rows/CorpsServices.h"
#include "core/timer/TimeEventManager.h"
#include "net/ByteBuffer.h"
#include "tests/support/BytesBuffer.h"
#include "tests/support/CorpsTables.h"
#include "tests/support/CorpsWire.h"

class CorpsRecord : public testing::Test {
 protected:
  void SetUp() override {
    testing_support::installCorpsTables();
    corpsRowServices().userId = [] { return std::string("me"); };
    TimeEventManager::Instance().Release();
  }
  void TearDown() override {
    SampleFactoryComponent::setTables(nullptr);
    corpsRowServices() = {};
    TimeEventManager::Instance().Release();
  }

  static std::shared_ptr<Corps> readBody(const testing_support::CorpsBodyWire& body) {
    testing_support::Bytes b;
    testing_support::corpsBody(b, body);
    Corvane::Net::ByteBuffer buffer = testing_support::over(b);
    auto corps = Corps::DoBytesReadCorps(buffer);
    EXPECT_EQ(buffer.remaining(), 0) << "the body is read to its end";
    return corps;
  }
  static std::size_t timers() { return TimeEventManager::Instance().count(); }
  static bool listed(const std::shared_ptr<CorpsShip>& ship) {
    return ship && ship->ProduceEvent() && TimeEventManager::Instance().contains(*ship->ProduceEvent());
  }
};
