// Using a Ref through -> or * says its object must exist: on a null Ref that is a programmer error.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "tests/common/LoggedErrors.h"

namespace {

using engine::GameObject;
using engine::Ref;

TEST(RefUse, AnArrowThroughANullRefIsReportedNamingTheTypeAndWhy) {
    engine::Runtime runtime;
    Ref<GameObject> never;
    // A Ref can be null in two ways, never set or emptied when its object is destroyed, and the
    // message must tell them apart.
    Ref<GameObject> gone = GameObject::Create("Gone");
    engine::Destroy(*gone);
    runtime.Step(1);
    ASSERT_FALSE(gone);
    EXPECT_FALSE(never) << "testing a Ref is never an error";
#ifdef NDEBUG
    {
        // The inner block ends this declaration before the second one starts, so each message is
        // matched on its own.
        testing_support::ExpectLoggedError reported(
            "Ref<engine::GameObject> used while null (it was never set)");
        EXPECT_EQ(never.operator->(), nullptr);
    }
    testing_support::ExpectLoggedError destroyed(
        "Ref<engine::GameObject> used while null (its object was destroyed)");
    EXPECT_EQ(gone.operator->(), nullptr);
#else
    // The parentheses are escaped because a death test matches its text as a regular expression.
    EXPECT_DEATH(never->SetActive(false), "used while null \\(it was never set\\)");
    EXPECT_DEATH(gone->SetActive(false), "its object was destroyed");
#endif
}

}  // namespace
