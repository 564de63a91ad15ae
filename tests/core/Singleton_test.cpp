/*
 * Checks that a plain singleton is built on the first Instance() call and stays the same object
 * from then on.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

namespace {

int constructed = 0;

class Service : public Singleton<Service> {
 public:
  Service() { ++constructed; }
  void Release() override { ++released; }
  int released = 0;
};

TEST(SingletonTest, CreatedOnFirstReadAndAlwaysTheSame) {
  EXPECT_EQ(constructed, 0);
  Service& first = Service::Instance();
  EXPECT_EQ(&Service::Instance(), &first);
  // Release is an ordinary call here: the object survives it.
  first.Release();
  EXPECT_EQ(&Service::Instance(), &first);
  EXPECT_EQ(Service::Instance().released, 1);
  EXPECT_EQ(constructed, 1);
}

}  // namespace
