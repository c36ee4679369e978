#pragma once
// RenderWorld: the runtime's registry of everything a front end draws, and the particle simulation.
// Renderers, cameras, lights and particle systems add themselves while they are enabled and active
// (OnEnable) and leave in OnDisable, so the lists hold only live, visible components, in the order
// they were enabled. The front end reads the lists after LateUpdate (Runtime::onRender).

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeService.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class SkinnedMeshRenderer;

class RenderWorld : public RuntimeService {
  public:
    /// The current runtime's world, created on first use.
    static RenderWorld& Current() { return Runtime::Current().Get<RenderWorld>(); }
    /// The current runtime's world when it exists (safe while a runtime is torn down).
    static RenderWorld* Find();

    /// Particle systems advance here, after Update and the timed calls.
    void OnFrameLate(float dt) override;

    const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_; }
    const std::vector<SkinnedMeshRenderer*>& skinnedRenderers() const { return skinnedRenderers_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }

    // Registration, called by the components themselves.
    void Add(MeshRenderer& r) { meshRenderers_.push_back(&r); }
    void Remove(MeshRenderer& r) { Erase(meshRenderers_, &r); }
    void Add(SkinnedMeshRenderer& r) { skinnedRenderers_.push_back(&r); }
    void Remove(SkinnedMeshRenderer& r) { Erase(skinnedRenderers_, &r); }
    void Add(Camera& c) { cameras_.push_back(&c); }
    void Remove(Camera& c) { Erase(cameras_, &c); }
    void Add(Light& l) { lights_.push_back(&l); }
    void Remove(Light& l) { Erase(lights_, &l); }
    void Add(ParticleSystem& p) { particleSystems_.push_back(&p); }
    void Remove(ParticleSystem& p) { Erase(particleSystems_, &p); }

  private:
    template <class T>
    static void Erase(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }

    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<SkinnedMeshRenderer*> skinnedRenderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<ParticleSystem*> particleSystems_;
};

}  // namespace engine
