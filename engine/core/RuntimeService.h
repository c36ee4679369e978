#pragma once
// RuntimeService: a subsystem the runtime owns for its lifetime (physics world, navigation, audio,
// stores, input). Created on first use by Runtime::Get<S>(); destroyed after every object is gone.

namespace engine {

class RuntimeService {
  public:
    virtual ~RuntimeService() = default;

    /// Lower orders run first within each stage.
    virtual int Order() const { return 0; }
    /// Start of each frame, after Time has advanced and before pending Starts (input latching).
    virtual void OnFrameBegin() {}
    /// Once per fixed step, after every FixedUpdate (the physics step and its callbacks).
    virtual void OnFixedStep(float /*dt*/) {}
    /// After Update and the due delayed calls, before LateUpdate (navigation, animators).
    virtual void OnFrameLate(float /*dt*/) {}
    /// After LateUpdate, just before the front end draws: the cameras stand where they are drawn from.
    virtual void OnBeforeRender() {}
    /// After the objects of the old scene are destroyed and before the new scene is built.
    virtual void OnSceneUnloaded() {}
};

}  // namespace engine
