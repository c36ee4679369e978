// A required reference missing after set-up is a programmer error naming the component and its path.

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "tests/common/LoggedErrors.h"

namespace {

using engine::GameObject;

class Needy : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> target;
    int starts = 0;

  protected:
    // The count goes up before the check, so a test can see that Start ran even when the link is
    // missing.
    void Start() override {
        ++starts;
        engine::CheckRequired(*this, target != nullptr, "its target");
    }
};

// Builds City, Block_3 and Shop, each below the one before, and returns the innermost. This gives
// the reported path 'City/Block_3/Shop' its three parts.
GameObject& Shop() {
    GameObject& city = GameObject::Create("City");
    GameObject& block = GameObject::Create("Block_3", &city.transform());
    return GameObject::Create("Shop", &block.transform());
}

TEST(RequiredReference, ASetLinkPassesQuietly) {
    engine::Runtime runtime;
    GameObject& shop = Shop();
    auto& needy = shop.AddComponent<Needy>();
    // The link may be set after AddComponent, because Start and its check run only in the first
    // step.
    needy.target = shop.transform();
    runtime.Step(1);
    EXPECT_EQ(needy.starts, 1);
}

TEST(RequiredReference, AMissingLinkIsReportedWithTheComponentAndItsPath) {
    engine::Runtime runtime;
    GameObject& shop = Shop();
    auto& needy = shop.AddComponent<Needy>();
#ifdef NDEBUG
    testing_support::ExpectLoggedError reported("Needy on 'City/Block_3/Shop': lacks its target");
    runtime.Step(1);
    EXPECT_EQ(needy.starts, 1) << "a release build goes on";
#else
    (void)needy;
    // Without NDEBUG the error ends the process, so the step runs in a child process and the count
    // cannot be checked here.
    EXPECT_DEATH(runtime.Step(1), "programmer error: Needy on 'City/Block_3/Shop': lacks its target");
#endif
}

}  // namespace
