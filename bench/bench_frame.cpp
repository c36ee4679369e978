// Frame overhead of the runtime with many live behaviours, and scene loading of the Demo scene.

#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

// A behaviour with the usual per-frame work of a small game component: read time, touch a field.
class Ticker : public engine::Behaviour {
  public:
    float elapsed = 0.0f;
    void Update() override { elapsed += engine::Time::deltaTime; }
};

void BM_FrameWithLiveBehaviours(benchmark::State& state) {
    engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create("t").AddComponent<Ticker>();
    }
    runtime.Step(2);  // Starts out of the way
    for (auto _ : state) {
        runtime.Frame();
    }
    state.counters["behaviours"] = count;
}
BENCHMARK(BM_FrameWithLiveBehaviours)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
