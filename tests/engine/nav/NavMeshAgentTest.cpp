// Agents in the crowd: walking round walls, stopping, braking, warping, off-mesh links, switching off,
// and the mesh's lifetime with the scene.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationWorld.h"
#include "tests/engine/nav/NavTestWorlds.h"

using namespace engine;

namespace {

// Gives each test its own runtime and navigation world. The usual order is to build a mesh with
// Use, place agents with MakeAgent and then step the runtime; a few tests change that order on
// purpose to check late joining.
struct NavAgentTest : ::testing::Test {
    Runtime runtime;
    // Must stay below runtime: members are initialised in declaration order, and this reference is
    // obtained from it.
    NavigationWorld& world = runtime.Get<NavigationWorld>();

    // Returns void because gtest's fatal assertions can only be used in functions that do.
    void Use(const NavMeshInput& input) { ASSERT_TRUE(world.Build(input)); }

    // The position is set before the component is added, because the agent joins the mesh at its
    // transform's position as soon as it is enabled. Added first, it would try to join from
    // wherever a new object starts.
    NavMeshAgent& MakeAgent(const Vector3& at, const std::string& name = "walker") {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        return go.AddComponent<NavMeshAgent>();
    }

    /// Steps until `done` holds or `seconds` pass; true when it held.
    template <class F>
    bool StepUntil(F done, float seconds) {
        // Seconds become frames at 60 per second, rounded down: 5 s gives 300 steps. The condition
        // is tested after a step, so a predicate can also sample something once per frame.
        for (int frames = static_cast<int>(seconds * 60.0f); frames > 0; --frames) {
            runtime.Step();
            if (done()) {
                return true;
            }
        }
        // Decides the result when the duration is too short for a single frame.
        return done();
    }
};

// Leaves height out, so a small vertical gap between the agent and its goal does not count as
// distance.
float FlatDistance(const Vector3& a, const Vector3& b) {
    return Vector3::Distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z});
}

}  // namespace

TEST_F(NavAgentTest, WalksAroundTheWallToItsDestinationWithShrinkingRemainingDistance) {
    Use(nav_test::WallWorld());
    NavMeshAgent& agent = MakeAgent({0.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent.isOnNavMesh());
    const Vector3 goal{0.0f, 0.0f, 5.0f};
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FALSE(agent.pathPending());

    NavMeshPath planned;
    // Plans the same route directly on the mesh, which gives a length that does not come from the
    // agent.
    ASSERT_TRUE(world.navMesh().CalculatePath({0.0f, 0.0f, -5.0f}, goal, planned));
    runtime.Step();
    EXPECT_NEAR(agent.remainingDistance(), planned.Length(), 0.5f);

    Transform& t = agent.transform();
    float previousRemaining = agent.remainingDistance();
    float previousZ = t.position().z;
    bool crossedBesideWall = false;
    // Losing the path is how arrival shows. The 20 s limit on game time ends the loop for an agent
    // that gets stuck, and the check after the loop then reports it.
    while (agent.hasPath() && Time::time < 20.0f) {
        runtime.Step();
        const Vector3 p = t.position();
        // A change of sign in z means that the line of the wall was crossed in this frame. At that
        // moment the agent must be more than 6 m from the centre in x: going from z = -0.02 to
        // 0.03 at x = 6.5 passes.
        if ((previousZ < 0.0f) != (p.z < 0.0f)) {
            crossedBesideWall = Mathf::Abs(p.x) > 6.0f;
        }
        previousZ = p.z;
        // Compared with the previous frame, not with the start. The 5 cm allow for small
        // corrections as the route is followed.
        EXPECT_LE(agent.remainingDistance(), previousRemaining + 0.05f) << "at t=" << Time::time;
        previousRemaining = agent.remainingDistance();
        // Fatal, since an agent inside the wall makes the rest of the walk meaningless.
        ASSERT_FALSE(Mathf::Abs(p.x) < 6.0f && Mathf::Abs(p.z) < 0.25f) << "walked through the wall";
    }
    EXPECT_FALSE(agent.hasPath()) << "never arrived";
    EXPECT_TRUE(crossedBesideWall);
    EXPECT_LT(FlatDistance(t.position(), goal), 0.2f);
    EXPECT_NEAR(t.position().y, 0.0f, 0.05f);
    // The transform must end up where the crowd holds the agent, not merely near the goal.
    EXPECT_NEAR(Vector3::Distance(t.position(), agent.nextPosition()), 0.0f, 1e-4f);
}

TEST_F(NavAgentTest, FacesTheDirectionOfTravelTurningAtAngularSpeed) {
    Use(nav_test::WallWorld());
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f, -8.0f});
    agent.angularSpeed = 90.0f;
    // Facing exactly away from the goal gives the longest possible turn, 180 degrees, which takes
    // 2 s at 90 degrees per second. It is therefore still under way at the first check and
    // finished at the second, after 2.5 s.
    agent.transform().SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));  // facing -z
    ASSERT_TRUE(agent.SetDestination({-8.0f, 0.0f, 8.0f}));                // straight along +z
    runtime.Step(30);                                                      // 0.5 s: at most 45 degrees turned
    const float turned =
        Quaternion::Angle(Quaternion::Euler(0.0f, 180.0f, 0.0f), agent.transform().rotation());
    EXPECT_GT(turned, 30.0f);
    EXPECT_LT(turned, 46.0f);
    runtime.Step(120);
    // A dot product above 0.99 means within about 8 degrees of +z.
    EXPECT_GT(Vector3::Dot(agent.transform().forward(), Vector3::forward), 0.99f);
}

TEST_F(NavAgentTest, StoppedAgentBrakesHoldsItsPathAndResumes) {
    Use(nav_test::WallWorld());
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f, -8.0f});
    const Vector3 goal{-8.0f, 0.0f, 8.0f};
    ASSERT_TRUE(agent.SetDestination(goal));
    runtime.Step(60);
    // Makes sure that there is real speed to brake; otherwise the standstill below would prove
    // nothing.
    EXPECT_GT(agent.velocity().magnitude(), 2.0f);
    agent.SetStopped(true);
    runtime.Step(60);  // 8 m/s² brakes 3.5 m/s within half a second
    // Recorded after the braking second, so the distance covered while slowing down does not count
    // as drift.
    const Vector3 halted = agent.transform().position();
    runtime.Step(120);
    EXPECT_LT(Vector3::Distance(agent.transform().position(), halted), 0.01f);
    EXPECT_LT(agent.velocity().magnitude(), 0.01f);
    // Stopping is a pause, not a cancel. The route is 16 m long and barely a quarter of it can be
    // covered before the halt, so well over 5 m must remain.
    EXPECT_TRUE(agent.hasPath());
    EXPECT_GT(agent.remainingDistance(), 5.0f);

    agent.SetStopped(false);
    // No new destination is given: the agent has to finish on the path it kept.
    EXPECT_TRUE(StepUntil([&] { return !agent.hasPath(); }, 10.0f));
    EXPECT_LT(FlatDistance(agent.transform().position(), goal), 0.2f);
}

TEST_F(NavAgentTest, ComesToRestAtTheStoppingDistance) {
    Use(nav_test::WallWorld());
    // Zero must bring the agent to the goal itself; the others must leave it that far short, so
    // with 1.5 it rests between 1.25 and 1.75 m away.
    for (const float stopping : {0.0f, 1.5f, 4.0f}) {
        NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f, -8.0f});
        agent.stoppingDistance = stopping;
        const Vector3 goal{-8.0f, 0.0f, 8.0f};
        ASSERT_TRUE(agent.SetDestination(goal));
        EXPECT_TRUE(StepUntil([&] { return !agent.hasPath(); }, 10.0f)) << stopping;
        // The path may end while the agent is still slowing down, so its resting place is measured
        // a second later.
        runtime.Step(60);  // let it settle
        EXPECT_NEAR(FlatDistance(agent.transform().position(), goal), stopping, 0.25f) << stopping;
        EXPECT_LT(agent.velocity().magnitude(), 0.05f) << stopping;
        // The next agent starts on the same spot, so this one is destroyed and a frame run before
        // the loop goes on.
        Destroy(agent.gameObject());
        runtime.Step();
    }
}

TEST_F(NavAgentTest, WalkersHeadingAtEachOtherPassWithoutOverlapping) {
    Use(nav_test::WallWorld());
    struct Case {
        float offset;  // sideways shift of the second walker's line, metres
        float speed;
    };
    // With no offset the two meet exactly head-on and neither side is the obvious one to pass on;
    // small offsets break that symmetry. Both are tried at a slow and a fast pace.
    for (const Case c : {Case{0.0f, 1.0f}, Case{0.2f, 1.0f}, Case{0.0f, 3.5f}, Case{0.5f, 3.5f}}) {
        NavMeshAgent& a = MakeAgent({-8.0f, 0.0f, -8.0f}, "a");
        NavMeshAgent& b = MakeAgent({-8.0f + c.offset, 0.0f, 8.0f}, "b");
        a.speed = b.speed = c.speed;
        const Vector3 goalA{-8.0f, 0.0f, 8.0f};  // both along the passage beside the wall
        const Vector3 goalB{-8.0f + c.offset, 0.0f, -8.0f};
        ASSERT_TRUE(a.SetDestination(goalA));
        ASSERT_TRUE(b.SetDestination(goalB));
        // The walkers start 16 m apart, so the first sample replaces this value.
        float closest = 100.0f;
        // The predicate doubles as a probe that records the smallest gap on every frame. The time
        // limit scales with speed: 40 s at 1 m/s and about 11.4 s at 3.5 m/s both allow 40 m of
        // walking for a 16 m route.
        const bool arrived = StepUntil(
            [&] {
                closest =
                    Mathf::Min(closest, FlatDistance(a.transform().position(), b.transform().position()));
                return !a.hasPath() && !b.hasPath();
            },
            40.0f / c.speed);
        EXPECT_TRUE(arrived) << c.offset << " at " << c.speed << " m/s";
        // Allows the two circles to press 0.1 m into each other before it counts as an overlap.
        EXPECT_GT(closest, 0.7f) << c.offset << " at " << c.speed << " m/s (radii add up to 0.8 m)";
        EXPECT_LT(FlatDistance(a.transform().position(), goalA), 0.3f);
        EXPECT_LT(FlatDistance(b.transform().position(), goalB), 0.3f);
        Destroy(a.gameObject());
        Destroy(b.gameObject());
        runtime.Step();
    }
}

TEST_F(NavAgentTest, WalkerStepsRoundAStandingAgentThatStaysPutUntilItIsSentOff) {
    Use(nav_test::WallWorld());
    NavMeshAgent& standing = MakeAgent({-4.0f, 0.0f, -6.5f}, "standing");
    runtime.Step(60);  // long enough to count as standing
    // The walker is measured against this fixed spot, and a separate check below makes sure that
    // the standing agent did not leave it. Measuring against its live position would hide a walker
    // that pushed it aside.
    const Vector3 stood = standing.transform().position();
    NavMeshAgent& walker = MakeAgent({-4.0f, 0.0f, -9.3f}, "walker");
    const Vector3 goal{-4.0f, 0.0f, -1.5f};  // straight through the standing agent
    ASSERT_TRUE(walker.SetDestination(goal));
    float closest = 100.0f;
    EXPECT_TRUE(StepUntil(
        [&] {
            closest = Mathf::Min(closest, FlatDistance(walker.transform().position(), stood));
            return !walker.hasPath();
        },
        10.0f));
    EXPECT_GT(closest, 0.7f) << "walked into the standing agent";
    EXPECT_LT(FlatDistance(walker.transform().position(), goal), 0.2f);
    EXPECT_LT(Vector3::Distance(standing.transform().position(), stood), 0.01f);
    EXPECT_EQ(standing.velocity(), Vector3::zero);

    // Having stood for long must not pin the agent: a new destination has to get it moving within
    // half a second.
    const Vector3 sent{8.0f, 0.0f, -8.0f};
    ASSERT_TRUE(standing.SetDestination(sent));
    runtime.Step(30);
    EXPECT_GT(standing.velocity().magnitude(), 1.0f);
    EXPECT_TRUE(StepUntil([&] { return !standing.hasPath(); }, 10.0f));
    EXPECT_LT(FlatDistance(standing.transform().position(), sent), 0.2f);
}

TEST_F(NavAgentTest, WarpPlacesTheAgentAndGameMovesOfTheTransformAreNotFedBack) {
    Use(nav_test::WallWorld());
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f, -8.0f});
    ASSERT_TRUE(agent.SetDestination({8.0f, 0.0f, 8.0f}));
    runtime.Step(30);

    // Moving the transform is not a warp: the crowd puts it back where the agent is.
    const Vector3 before = agent.nextPosition();
    agent.transform().SetPosition({5.0f, 0.0f, 5.0f});
    runtime.Step();
    // The agent keeps walking during the step, about 0.06 m at 3.5 m/s, so it is near the old
    // position rather than exactly on it. The place the transform was moved to is many metres
    // away.
    EXPECT_LT(Vector3::Distance(agent.transform().position(), before), 0.2f);

    // The point is half a metre above the floor and is brought down to it. The transform is
    // already there when the call returns, without a step.
    ASSERT_TRUE(agent.Warp({8.0f, 0.5f, -8.0f}));
    EXPECT_LT(Vector3::Distance(agent.transform().position(), {8.0f, 0.0f, -8.0f}), 0.02f);
    EXPECT_FALSE(agent.hasPath());
    // Half a second of steps shows that the old route is not taken up again after the warp.
    runtime.Step(30);
    EXPECT_LT(Vector3::Distance(agent.transform().position(), {8.0f, 0.0f, -8.0f}), 0.02f);

    EXPECT_FALSE(agent.Warp({50.0f, 0.0f, 0.0f}));  // off the mesh: nothing changes
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_LT(Vector3::Distance(agent.transform().position(), {8.0f, 0.0f, -8.0f}), 0.02f);
}

TEST_F(NavAgentTest, DestinationNearTheMeshIsSnappedAndFarOffIsRefused) {
    Use(nav_test::WallWorld());
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f, -8.0f});
    // Inside the wall: snapped to the nearest walkable point beside it.
    ASSERT_TRUE(agent.SetDestination({0.0f, 1.0f, 0.1f}));
    // Reports the snapped point, not the one asked for.
    const Vector3 snapped = agent.destination();
    NavMeshHit hit;
    // A search radius of 1 cm finds the mesh only if the point already lies on it.
    EXPECT_TRUE(world.navMesh().SamplePosition(snapped, 0.01f, hit));
    // The point must be clear of the wall's centre line by more than 0.5 m, yet within 1 m of the
    // request, so it cannot have landed somewhere unrelated.
    EXPECT_GT(Mathf::Abs(snapped.z), 0.5f);
    EXPECT_LT(FlatDistance(snapped, {0.0f, 0.0f, 0.1f}), 1.0f);
    // Far off: refused, and the agent keeps the path it had.
    EXPECT_FALSE(agent.SetDestination({40.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(agent.hasPath());
    // The refused call must leave the old destination as well as the old path; the walk below then
    // ends at the snapped point.
    EXPECT_EQ(agent.destination(), snapped);
    EXPECT_TRUE(StepUntil([&] { return !agent.hasPath(); }, 15.0f));
    EXPECT_LT(FlatDistance(agent.transform().position(), snapped), 0.2f);
}

TEST_F(NavAgentTest, WaitsOnTheOffMeshLinkUntilTheGameCompletesIt) {
    Use(nav_test::GapWorld(true));
    NavMeshAgent& agent = MakeAgent({-6.0f, 0.0f, 0.0f});
    const Vector3 goal{6.0f, 0.0f, 0.0f};
    ASSERT_TRUE(agent.SetDestination(goal));
    // Fatal, because everything below reads the data of the link the agent stands on.
    ASSERT_TRUE(StepUntil([&] { return agent.isOnOffMeshLink(); }, 5.0f));
    const OffMeshLinkData link = agent.currentOffMeshLinkData();
    EXPECT_EQ(link.linkIndex, 0);
    EXPECT_NEAR(link.startPos.x, -1.6f, 0.1f);
    EXPECT_NEAR(link.endPos.x, 1.6f, 0.1f);
    const Vector3 waiting = agent.transform().position();
    EXPECT_LT(waiting.x, -1.0f);

    // It waits, and the game may move the object meanwhile without the crowd taking it back.
    runtime.Step(180);
    // Three seconds pass without a completion call, and the agent must neither cross by itself nor
    // give up the link.
    EXPECT_TRUE(agent.isOnOffMeshLink());
    EXPECT_LT(Vector3::Distance(agent.nextPosition(), waiting), 0.01f);
    agent.transform().SetPosition({0.0f, 0.5f, 0.0f});
    runtime.Step();
    // Off a link the crowd would have put the transform back within this step. On a link the
    // position is left alone, so a game can play its own crossing, such as a jump.
    EXPECT_EQ(agent.transform().position(), (Vector3{0.0f, 0.5f, 0.0f}));

    agent.CompleteOffMeshLink();
    EXPECT_FALSE(agent.isOnOffMeshLink());
    // Completion puts the object at the far end at once, wherever the game had moved it, and the
    // remaining path goes on from there.
    EXPECT_LT(Vector3::Distance(agent.transform().position(), link.endPos), 0.01f);
    EXPECT_TRUE(StepUntil([&] { return !agent.hasPath(); }, 5.0f));
    EXPECT_LT(FlatDistance(agent.transform().position(), goal), 0.2f);
}

TEST_F(NavAgentTest, DestinationGivenOnALinkIsFollowedAfterCompletion) {
    Use(nav_test::GapWorld(true));
    NavMeshAgent& agent = MakeAgent({-6.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent.SetDestination({6.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(StepUntil([&] { return agent.isOnOffMeshLink(); }, 5.0f));
    // Lies 3 m from the first goal, far beyond the 0.2 m tolerance, so arriving at the old one
    // cannot pass the final check.
    const Vector3 goal{6.0f, 0.0f, 3.0f};
    ASSERT_TRUE(agent.SetDestination(goal));
    runtime.Step(30);
    // The new destination is accepted but does not pull the agent off the link; it takes effect
    // after the completion.
    EXPECT_TRUE(agent.isOnOffMeshLink());
    agent.CompleteOffMeshLink();
    EXPECT_TRUE(StepUntil([&] { return !agent.hasPath(); }, 5.0f));
    EXPECT_LT(FlatDistance(agent.transform().position(), goal), 0.2f);
}

TEST_F(NavAgentTest, DisabledAgentDoesNotMoveAndRejoinsWhereItsTransformIs) {
    Use(nav_test::WallWorld());
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f, -8.0f});
    ASSERT_TRUE(agent.SetDestination({-8.0f, 0.0f, 8.0f}));
    runtime.Step(10);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    // The agent leaves the crowd inside the SetEnabled call; no step is needed for the count to
    // drop.
    EXPECT_EQ(world.crowdAgentCount(), 0);
    const Vector3 parked = agent.transform().position();
    runtime.Step(60);
    EXPECT_EQ(agent.transform().position(), parked);
    // An agent outside the crowd refuses a destination, even one that lies on the mesh.
    EXPECT_FALSE(agent.SetDestination({8.0f, 0.0f, 8.0f}));

    agent.transform().SetPosition({8.0f, 0.0f, -8.0f});
    agent.SetEnabled(true);
    // Rejoining also happens within the call, at the transform's present position instead of the
    // one it left. The earlier path is gone, so a destination has to be given again.
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_LT(Vector3::Distance(agent.nextPosition(), {8.0f, 0.0f, -8.0f}), 0.02f);
    EXPECT_FALSE(agent.hasPath());

    agent.gameObject().SetActive(false);  // the object switching off counts the same
    EXPECT_FALSE(agent.isOnNavMesh());
}

TEST_F(NavAgentTest, AgentOffTheMeshStaysOutUntilWarpedOnto) {
    Use(nav_test::WallWorld());
    // Too far from the floor to be snapped onto it.
    NavMeshAgent& agent = MakeAgent({30.0f, 0.0f, 0.0f});
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({0.0f, 0.0f, 5.0f}));
    runtime.Step(10);
    // Stepping must not drag the object towards the mesh; it stays exactly where it was put.
    EXPECT_EQ(agent.transform().position(), (Vector3{30.0f, 0.0f, 0.0f}));
    // Warping brings an agent in from outside, and it accepts a destination straight afterwards.
    ASSERT_TRUE(agent.Warp({8.0f, 0.0f, 8.0f}));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({8.0f, 0.0f, 4.0f}));
}

TEST_F(NavAgentTest, AgentsEnabledBeforeTheBuildJoinWhenTheMeshIsReady) {
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f, -8.0f});
    EXPECT_FALSE(agent.isOnNavMesh());
    Use(nav_test::WallWorld());
    // No frame has run since the build, so it is the build itself that takes in the agents already
    // waiting.
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({-8.0f, 0.0f, 0.0f}));
}

TEST_F(NavAgentTest, CrowdMakesRoomForEveryAgentAndWalkersKeepTheirDestinations) {
    Use(nav_test::WallWorld());
    NavMeshAgent& walker = MakeAgent({-8.0f, 0.0f, -8.0f});
    const Vector3 goal{8.0f, 0.0f, -8.0f};
    ASSERT_TRUE(walker.SetDestination(goal));
    runtime.Step(5);
    const float before = walker.remainingDistance();

    // Ten times the Play city's people, packed into the floor's north half after the build.
    std::vector<NavMeshAgent*> crowd;
    // Rows of 48 at 0.4 m: x runs from -9.5 to 9.3, and the 760 agents fill 16 rows from z = 1 to
    // 7. The spacing is half of the 0.8 m that two radii need, so they start out overlapping.
    for (int i = 0; crowd.size() < 760; ++i) {
        const float x = -9.5f + static_cast<float>(i % 48) * 0.4f;
        const float z = 1.0f + static_cast<float>(i / 48) * 0.4f;
        crowd.push_back(&MakeAgent({x, 0.0f, z}, "bystander"));
    }
    // The 760 bystanders and the walker. Capacity may be larger than that, but the number of
    // agents must match exactly.
    EXPECT_GE(world.crowdCapacity(), 761);
    EXPECT_EQ(world.crowdAgentCount(), 761);
    for (NavMeshAgent* agent : crowd) {
        ASSERT_TRUE(agent->isOnNavMesh()) << "off the mesh at " << agent->transform().position().x << ", "
                                          << agent->transform().position().z;
    }
    // Growing the crowd in the middle of a walk must carry the path and destination over. The
    // walker's route runs along z = -8, away from the bystanders, so a halt would not be their
    // doing.
    EXPECT_TRUE(walker.hasPath());
    EXPECT_EQ(walker.destination().x, goal.x);
    runtime.Step(30);
    // Half a second at 3.5 m/s covers 1.75 m; asking for 1 m leaves room for speeding up.
    EXPECT_LT(walker.remainingDistance(), before - 1.0f) << "stopped walking when the crowd grew";
    EXPECT_TRUE(StepUntil([&] { return !walker.hasPath(); }, 20.0f)) << "never arrived";
    EXPECT_LT(FlatDistance(walker.transform().position(), goal), 0.5f);
}

TEST_F(NavAgentTest, SceneUnloadDropsTheMeshAndTakesKeptAgentsOffIt) {
    // The builder runs on each load of the scene, so the second load makes a new mesh for the kept
    // agent to join.
    SceneManager::Register("NavStreet", [this] { Use(nav_test::WallWorld()); });
    SceneManager::Register("NavEmpty", [] {});
    ASSERT_TRUE(runtime.LoadNow("NavStreet"));
    ASSERT_TRUE(world.hasNavMesh());
    NavMeshAgent& kept = MakeAgent({-8.0f, 0.0f, -8.0f}, "kept");
    // Keeps this object through the scene change, while the one made next goes with its scene.
    DontDestroyOnLoad(kept.gameObject());
    MakeAgent({8.0f, 0.0f, -8.0f}, "local");
    EXPECT_EQ(world.crowdAgentCount(), 2);

    ASSERT_TRUE(runtime.LoadNow("NavEmpty"));
    EXPECT_FALSE(world.hasNavMesh());
    EXPECT_FALSE(kept.isOnNavMesh());
    // The local agent is gone with its scene, and the kept one is alive but has no mesh to stand
    // on.
    EXPECT_EQ(world.crowdAgentCount(), 0);
    ASSERT_TRUE(runtime.LoadNow("NavStreet"));
    EXPECT_TRUE(kept.isOnNavMesh());
    // The local agent was made by the test and not by the scene's builder, so loading the scene
    // again does not bring it back.
    EXPECT_EQ(world.crowdAgentCount(), 1);
}

// A walker sent to a point near someone standing gets there, at a walker's speed or slower, without
// walking into them (the push away from neighbours stopped walkers metres short for good).
TEST_F(NavAgentTest, WalkerArrivesAtAGoalBesideAStandingAgent) {
    Use(nav_test::WallWorld());
    NavMeshAgent& standing = MakeAgent({-4.0f, 0.0f, -5.0f}, "standing");
    runtime.Step(60);
    const Vector3 stood = standing.transform().position();
    for (const float speed : {0.8f, 1.0f, 3.5f}) {
        // The nearest goal, 0.9 m away, leaves just 0.1 m beyond the two radii; at 3 m the
        // standing agent should hardly matter.
        for (const float beside : {0.9f, 1.2f, 1.6f, 2.2f, 3.0f}) {
            NavMeshAgent& walker = MakeAgent({-4.0f + beside, 0.0f, -9.0f}, "walker");
            walker.speed = speed;
            // Level with the standing agent, so the walk is 4 m straight along z and ends side by
            // side. Even at 0.8 m/s the 15 s limit allows 12 m.
            const Vector3 goal{-4.0f + beside, 0.0f, -5.0f};
            ASSERT_TRUE(walker.SetDestination(goal));
            float closest = 100.0f;
            const bool arrived = StepUntil(
                [&] {
                    closest = Mathf::Min(closest, FlatDistance(walker.transform().position(), stood));
                    return !walker.hasPath();
                },
                15.0f);
            EXPECT_TRUE(arrived) << beside << " m beside at " << speed << " m/s: stopped "
                                 << FlatDistance(walker.transform().position(), goal) << " m short";
            EXPECT_GT(closest, 0.7f) << beside << " m beside at " << speed << " m/s (radii add up to 0.8 m)";
            // Removed before the next walk, so that a walker has just the standing agent to deal
            // with.
            Destroy(walker.gameObject());
            runtime.Step();
        }
    }
    // Checked once after all fifteen walks, so small pushes that add up are caught as well.
    EXPECT_LT(Vector3::Distance(standing.transform().position(), stood), 0.01f);
}
