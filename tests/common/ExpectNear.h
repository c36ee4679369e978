#pragma once
// Component-wise closeness of vectors, for tests.

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace testing_support {

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace testing_support
