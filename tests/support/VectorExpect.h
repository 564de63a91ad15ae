#pragma once
// Closeness of vectors, each component checked (and reported) on its own.
#include <gtest/gtest.h>

#include "platform/math/Vector3.h"

namespace testing_support {

inline void expectNear(const plat::Vector3& got, const plat::Vector3& want, float tolerance = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

}  // namespace testing_support
