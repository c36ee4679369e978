#include "engine/anim/BodyPoser.h"

#include <unordered_map>

#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/HumanoidPose.h"
#include "engine/anim/PrefetchLines.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

namespace {

constexpr std::string_view kSpeed = "Speed";  // the animator's locomotion parameter

// Asks for the memory a body's posing reads and writes (the whole of each bone's transform: its local
// values, what a change mark sets and its children; the animator and its speed) while the body before
// it is posed. The bones of hundreds of bodies lie far apart, and loading them one after another as
// the posing reached them left it waiting on each in turn (a fifth of the posing's time with 800
// bodies).
void Prefetch(const HumanoidSkeleton::Resolved& bones, const Animator* animator, const float* speed) {
    for (const Transform* bone : bones) {
        PrefetchLines(bone);
    }
    __builtin_prefetch(animator);
    __builtin_prefetch(speed);
}

}  // namespace

void BodyPoser::OnFrameLate(float /*deltaTime*/) {
    PoseAll();
}

void BodyPoser::OnBeforeRender() {
    if (waiting_ == 0) {
        return;
    }
    const PoseView view = PoseView::Now();
    if (view == posedIn_ || !Refresh()) {
        waiting_ = 0;  // the bodies are where the posing saw them (LateUpdate moves the cameras)
        return;
    }
    toPose_.clear();
    for (size_t i = 0; i < figures_.size(); ++i) {
        Figure& figure = figures_[i];
        if (figure.waiting && figure.complete && view.Sees(*figure.root)) {
            toPose_.push_back(i);
        }
        figure.waiting = false;
    }
    waiting_ = 0;
    PoseListed();
}

void BodyPoser::Check(const std::vector<SkinnedMeshRenderer*>& bodies) {
    std::unordered_map<const SkinnedMeshRenderer*, Figure> kept;
    for (size_t i = 0; i < figures_.size(); ++i) {
        kept.emplace(listed_[i], std::move(figures_[i]));
    }
    figures_.clear();
    figures_.reserve(bodies.size());
    for (SkinnedMeshRenderer* body : bodies) {
        auto it = kept.find(body);
        Figure figure = it != kept.end() ? std::move(it->second) : Figure{};
        if (!Reread(figure, *body)) {
            Find(figure, *body);
        }
        figures_.push_back(std::move(figure));
    }
    listed_ = bodies;
    checkedAt_ = Object::deletedCount();
}

bool BodyPoser::Reread(Figure& figure, const SkinnedMeshRenderer& body) {
    const Held* held = figure.held.get();
    if (!held || held->body.get() != &body || !held->skeleton.Resolve(figure.bones)) {
        return false;
    }
    figure.animator = held->animator.get();
    figure.speed = figure.animator ? figure.animator->FindFloat(kSpeed) : nullptr;
    figure.ik = held->ik.get();
    figure.root = figure.animator ? &figure.animator->transform() : &body.transform();
    return true;
}

void BodyPoser::Find(Figure& figure, SkinnedMeshRenderer& body) {
    figure = {};
    figure.held = std::make_unique<Held>();
    Held& held = *figure.held;
    held.body = body;
    Transform* owner = &body.transform();
    held.skeleton = HumanoidSkeleton::Find(*owner);
    Transform* hips = body.rootBone.get();
    if (!held.skeleton.complete() && hips && hips->parent()) {
        owner = hips->parent();
        held.skeleton = HumanoidSkeleton::Find(*owner);
    }
    held.animator = owner->GetComponentInParent<Animator>();
    figure.hasAnimator = held.animator != nullptr;
    held.ik = owner->GetComponentInParent<FullBodyIK>();
    figure.complete = Reread(figure, body);
}

bool BodyPoser::Pose(Figure& figure) {
    const Animator* animator = figure.animator;
    if (figure.hasAnimator && (!animator || !animator->isActiveAndEnabled())) {
        return false;
    }
    if (animator && animator->hasController()) {
        if (!figure.speed) {
            figure.speed = animator->FindFloat(kSpeed);
        }
        PoseSkeleton(figure.bones, animator->currentStateName(), animator->normalizedTime(),
                     figure.speed ? *figure.speed : 0.0f, &figure.pose);
    } else {
        PoseSkeleton(figure.bones, "", 0.0f, 0.0f, &figure.pose);
    }
    if (const FullBodyIK* ik = figure.ik) {
        ApplyIK(*ik, &figure.held->leftHand, &figure.held->rightHand);
    }
    figure.posed = true;
    figure.posedState = animator ? animator->currentStateIndex() : -1;
    return true;
}

bool BodyPoser::Culls(const Figure& figure) {
    const Animator* animator = figure.animator;
    return figure.posed && animator && animator->cullingMode == AnimatorCullingMode::CullUpdateTransforms &&
           animator->currentStateIndex() == figure.posedState;
}

bool BodyPoser::Refresh() {
    RenderWorld* world = RenderWorld::Find();
    if (!world) {
        return false;
    }
    const std::vector<SkinnedMeshRenderer*>& bodies = world->skinnedRenderers();
    if (checkedAt_ != Object::deletedCount() || listed_ != bodies) {
        Check(bodies);
    }
    return true;
}

int BodyPoser::PoseAll() {
    waiting_ = 0;
    if (!Refresh()) {
        return 0;
    }
    // Which bodies to pose is settled first, so that only their bones are fetched ahead.
    posedIn_ = PoseView::Now();
    const PoseView& view = posedIn_;
    toPose_.clear();
    for (size_t i = 0; i < figures_.size(); ++i) {
        if (i + 1 < figures_.size() && figures_[i + 1].complete) {
            __builtin_prefetch(figures_[i + 1].animator);
            PrefetchLines(figures_[i + 1].root);
        }
        Figure& figure = figures_[i];
        if (!figure.complete) {  // a skeleton still being built is looked for again
            Find(figure, *listed_[i]);
        }
        figure.waiting = figure.complete && Culls(figure) && !view.Sees(*figure.root);
        if (figure.waiting) {
            ++waiting_;
        } else if (figure.complete) {
            toPose_.push_back(i);
        }
    }
    return PoseListed();
}

int BodyPoser::PoseListed() {
    int posed = 0;
    for (size_t k = 0; k < toPose_.size(); ++k) {
        if (k + 1 < toPose_.size()) {
            const Figure& next = figures_[toPose_[k + 1]];
            Prefetch(next.bones, next.animator, next.speed);
        }
        if (Pose(figures_[toPose_[k]])) {
            ++posed;
        }
    }
    return posed;
}

}  // namespace engine
