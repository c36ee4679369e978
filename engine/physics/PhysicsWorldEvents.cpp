// PhysicsWorld: trigger and collision events derived from Bullet's contact manifolds after each step,
// plus the swept test of fast triggers, and their delivery to behaviours.

#include <algorithm>
#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerPairAlgorithm.h"

namespace engine {

/// What a touching pair gives this step.
enum class EventType { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

/// One event of a step, delivered after every event of the step is known.
struct PendingEvent {
    EventType type;
    Ref<Collider> a, b;
    std::uint32_t serialA = 0, serialB = 0;
    std::vector<RawContact> contacts;  // collision enter: as seen from a
    Vector3 relativeVelocity;          // of a relative to b
};

namespace {

// Solid contacts closer than this count as touching (resting contacts hover around zero).
constexpr float kContactSlop = 0.01f;

/// Whether a contact point of a pair means the two touch after the step. A solid point also counts
/// when the solver pushed on it: Bullet finds a contact a little ahead of a falling body and stops the
/// body on the surface within the step, while the point keeps the gap measured before the solve.
bool Touching(const btManifoldPoint& pt, bool trigger) {
    if (trigger) {
        return pt.getDistance() <= 0.0f;
    }
    return pt.getDistance() <= kContactSlop || pt.getAppliedImpulse() > 0.0f;
}

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

bool IsDynamic(const ColliderProxy& cp) {
    return cp.body && !cp.body->kinematic;
}

// Which events a touching pair gives: 0 none, 1 trigger, 2 collision.
int PairKind(const ColliderProxy& a, const ColliderProxy& b) {
    if (a.trigger || b.trigger) {
        return 1;
    }
    if (a.controller || b.controller) {
        return 0;
    }
    return IsDynamic(a) || IsDynamic(b) ? 2 : 0;
}

bool Registered(const Ref<Collider>& ref, std::uint32_t serial) {
    return PhysicsWorldImpl::IsRegistered(ref.get(), serial);
}

// Velocity before the step's contacts were solved (what hit what, and how hard).
Vector3 BodyVelocity(const ColliderProxy* cp) {
    if (!cp || !cp->body || !cp->body->rb) {
        return Vector3::zero;
    }
    return cp->body->preStepVelocity;
}

/// The one order of touching pairs: by key. Lists of pairs stay sorted by it.
bool ByKey(const TouchPair& x, const TouchPair& y) {
    return x.key < y.key;
}
bool SameKey(const TouchPair& x, const TouchPair& y) {
    return !ByKey(x, y) && !ByKey(y, x);
}

/// Two touching parts as a pair, the lower serial first.
TouchPair MakePair(ColliderProxy& c0, ColliderProxy& c1, bool trigger) {
    TouchPair pair;
    pair.a = c1.serial < c0.serial ? &c1 : &c0;
    pair.b = pair.a == &c0 ? &c1 : &c0;
    pair.key = PairKey(pair.a->serial, pair.b->serial);
    pair.trigger = trigger;
    return pair;
}

// Calls `call` on every receiver of `self`, re-checking before each call that both colliders are still
// there (a callback may switch either off, which also frees `self`'s proxy).
template <class F>
void Deliver(ColliderProxy& self, std::uint32_t selfSerial, std::uint32_t otherSerial,
             const Ref<Collider>& selfRef, const Ref<Collider>& otherRef, F&& call) {
    for (std::size_t i = 0;; ++i) {
        if (!Registered(selfRef, selfSerial) || !Registered(otherRef, otherSerial) ||
            i >= self.receivers.size()) {
            return;
        }
        Behaviour* b = self.receivers[i].get();
        if (!b || !b->gameObject().activeInHierarchy()) {
            continue;
        }
        try {
            call(*b);
        } catch (const std::exception& e) {
            Log::Error(b->TypeName(), " physics callback on '", b->gameObject().name, "' threw: ", e.what());
        }
    }
}

}  // namespace

const std::vector<Ref<Behaviour>>& PhysicsWorldImpl::Receivers(ColliderProxy& cp) {
    // Asked for every touching pair at every step: a world whose components changed nowhere since
    // the last check answers without reading the objects.
    const std::uint64_t latest = GameObject::LatestRevision();
    if (cp.receiversChecked == latest && cp.receiversBody == cp.body) {
        return cp.receivers;
    }
    cp.receiversChecked = latest;
    cp.receiversBody = cp.body;
    GameObject* objects[2] = {&cp.collider->gameObject(), nullptr};
    if (cp.body && &cp.body->body->gameObject() != objects[0]) {
        objects[1] = &cp.body->body->gameObject();
    }
    const std::uint64_t now[2] = {objects[0]->componentsRevision(),
                                  objects[1] ? objects[1]->componentsRevision() : 0};
    if (now[0] == cp.receiversOf[0] && now[1] == cp.receiversOf[1]) {
        return cp.receivers;
    }
    cp.receivers.clear();
    cp.noStayWanted = false;
    for (GameObject* object : objects) {
        if (!object) {
            continue;
        }
        for (Behaviour* b : object->GetComponents<Behaviour>()) {
            cp.receivers.emplace_back(b);
        }
    }
    cp.receiversOf[0] = now[0];
    cp.receiversOf[1] = now[1];
    return cp.receivers;
}

bool PhysicsWorldImpl::WantsTriggerStay(ColliderProxy& cp) {
    const auto& receivers = Receivers(cp);
    if (cp.noStayWanted) {
        return false;
    }
    const bool wanted = std::any_of(receivers.begin(), receivers.end(), [](const Ref<Behaviour>& r) {
        const Behaviour* b = r.get();
        return b && b->handlesTriggerStay();
    });
    // A behaviour that turns out not to handle stays never handles them later: the answer holds
    // until the receivers change.
    cp.noStayWanted = !wanted;
    return wanted;
}

void PhysicsWorldImpl::AddSweptTouches(std::vector<TouchPair>& current, std::vector<TouchPair>& swept) {
    for (ColliderProxy* listed : sweptTriggers) {
        ColliderProxy& cp = *listed;
        if (cp.pending || !cp.sweptValid) {
            continue;
        }
        const Vector3 to = FromBt(cp.world.getOrigin());
        if ((to - cp.sweptFrom).sqrMagnitude() < 1e-10f) {
            continue;
        }
        QueryHit hit;
        // Every layer this one collides with, triggers included; skip the collider's own body.
        const BodyProxy* ownBody = cp.body;
        ColliderProxy* found = nullptr;
        Vector3 from = cp.sweptFrom;
        for (int guard = 0; guard < 8; ++guard) {
            if (!RayClosest(from, to, layerMatrix[cp.layer & 31], true, &cp, hit)) {
                break;
            }
            if (hit.proxy != &cp && (!ownBody || hit.proxy->body != ownBody) &&
                (hit.proxy->body || hit.proxy->controller || cp.body || cp.controller)) {
                found = hit.proxy;
                break;
            }
            from = hit.point + (to - from).normalized() * 1e-3f;  // step past a collider of our own body
        }
        if (!found) {
            continue;
        }
        const bool lowFirst = cp.serial < found->serial;
        TouchPair pair;
        pair.a = lowFirst ? &cp : found;
        pair.b = lowFirst ? found : &cp;
        pair.key = PairKey(pair.a->serial, pair.b->serial);
        pair.trigger = true;
        if (std::binary_search(current.begin(), current.end(), pair, ByKey)) {
            continue;
        }
        swept.push_back(pair);
        current.insert(std::lower_bound(current.begin(), current.end(), pair, ByKey), pair);
    }
}

void PhysicsWorldImpl::CollectTouches(std::vector<TouchPair>& current) {
    current.clear();
    contactScratch.clear();
    contactsSorted = false;
    const int count = dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        // A manifold's points nearly always name the same two parts: look them up once per change.
        int index0 = -2, index1 = -2, kind = 0;
        TouchPair pair;
        bool swapped = false;
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& pt = manifold->getContactPoint(i);
            if (pt.m_index0 != index0 || pt.m_index1 != index1) {
                index0 = pt.m_index0;
                index1 = pt.m_index1;
                ColliderProxy* c0 = ProxyOf(o0, index0);
                ColliderProxy* c1 = ProxyOf(o1, index1);
                kind = c0 && c1 && c0 != c1 ? PairKind(*c0, *c1) : 0;
                if (kind != 0) {
                    pair = MakePair(*c0, *c1, kind == 1);
                    swapped = pair.a != c0;
                }
            }
            if (kind == 0 || !Touching(pt, kind == 1)) {
                continue;
            }
            if (current.empty() || current.back().key != pair.key) {
                current.push_back(pair);
            }
            if (kind == 2) {
                contactScratch.push_back({pair.key, &pt, swapped});
            }
        }
    }
    for (const TriggerPairAlgorithm* trigger : touchingTriggerPairs) {
        trigger->AppendTouches(current);
    }
    std::sort(current.begin(), current.end(), ByKey);
    current.erase(std::unique(current.begin(), current.end(), SameKey), current.end());
}

bool PhysicsWorldImpl::TriggerTouch(const btCollisionObject& o0, int index0, const btCollisionObject& o1,
                                    int index1, TouchPair& out) const {
    // The parts' colliders stay what they are while the pair lives: a change of either leaves the
    // world with the object, or rebuilds the body (which leaves the world and comes back).
    ColliderProxy* c0 = ProxyOf(&o0, index0);
    ColliderProxy* c1 = ProxyOf(&o1, index1);
    if (!c0 || !c1 || c0 == c1 || PairKind(*c0, *c1) != 1) {
        return false;
    }
    out = MakePair(*c0, *c1, true);
    return true;
}

namespace {

// The events of one side of a pair, delivered to that side's receivers.
void DeliverSide(const PendingEvent& e, ColliderProxy& selfProxy, Collider& self, Collider& other,
                 const Ref<Collider>& selfRef, const Ref<Collider>& otherRef, std::uint32_t selfSerial,
                 std::uint32_t otherSerial, bool isA) {
    Collision collision;
    if (e.type == EventType::CollisionEnter || e.type == EventType::CollisionExit) {
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.relativeVelocity = isA ? e.relativeVelocity : -e.relativeVelocity;
        for (const RawContact& rc : e.contacts) {
            ContactPoint cpt;
            cpt.point = rc.point;
            cpt.normal = isA ? rc.normalOnA : -rc.normalOnA;
            cpt.separation = rc.separation;
            cpt.thisCollider = &self;
            cpt.otherCollider = &other;
            collision.contacts.push_back(cpt);
            collision.impulse += cpt.normal * rc.impulse;
        }
    }
    Deliver(selfProxy, selfSerial, otherSerial, selfRef, otherRef, [&](Behaviour& beh) {
        switch (e.type) {
            case EventType::TriggerEnter:
                beh.OnTriggerEnter(other);
                break;
            case EventType::TriggerStay:
                beh.OnTriggerStay(other);
                break;
            case EventType::TriggerExit:
                beh.OnTriggerExit(other);
                break;
            case EventType::CollisionEnter:
                beh.OnCollisionEnter(collision);
                break;
            case EventType::CollisionExit:
                beh.OnCollisionExit(collision);
                break;
        }
    });
}

}  // namespace

void PhysicsWorldImpl::DeriveAndDispatchEvents() {
    CollectTouches(touchScratch);
    sweptScratch.clear();
    AddSweptTouches(touchScratch, sweptScratch);
    std::vector<PendingEvent> events;
    DiffTouches(touchScratch, sweptScratch, events);
    pairs.swap(touchScratch);
    DeliverEvents(events);
}

PendingEvent PhysicsWorldImpl::MakeEvent(EventType type, const TouchPair& p) {
    PendingEvent e;
    e.type = type;
    e.a = Ref<Collider>(p.a->collider);
    e.b = Ref<Collider>(p.b->collider);
    e.serialA = p.a->serial;
    e.serialB = p.b->serial;
    e.relativeVelocity = BodyVelocity(p.a) - BodyVelocity(p.b);
    if (type == EventType::CollisionEnter) {
        auto byKey = [](const TouchPoint& x, const TouchPoint& y) { return x.key < y.key; };
        if (!contactsSorted) {
            std::stable_sort(contactScratch.begin(), contactScratch.end(), byKey);
            contactsSorted = true;
        }
        const auto [from, to] =
            std::equal_range(contactScratch.begin(), contactScratch.end(), TouchPoint{p.key}, byKey);
        for (auto it = from; it != to; ++it) {
            const btManifoldPoint& pt = *it->point;
            RawContact rc;
            rc.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            const Vector3 normalOnB = FromBt(pt.m_normalWorldOnB);  // from body1 towards body0
            rc.normalOnA = it->swapped ? -normalOnB : normalOnB;
            rc.separation = pt.getDistance();
            rc.impulse = pt.getAppliedImpulse();
            e.contacts.push_back(rc);
        }
    }
    return e;
}

void PhysicsWorldImpl::DiffTouches(const std::vector<TouchPair>& current, const std::vector<TouchPair>& swept,
                                   std::vector<PendingEvent>& events) {
    auto push = [&](EventType type, const TouchPair& p) { events.push_back(MakeEvent(type, p)); };
    for (const TouchPair& p : swept) {
        push(EventType::TriggerEnter, p);
    }
    // Both lists are sorted by key: walk them side by side.
    size_t i = 0, j = 0;
    while (i < current.size() || j < pairs.size()) {
        if (j == pairs.size() || (i < current.size() && ByKey(current[i], pairs[j]))) {
            const TouchPair& p = current[i++];
            const bool wasSwept =
                std::any_of(swept.begin(), swept.end(), [&](const TouchPair& s) { return SameKey(s, p); });
            if (!wasSwept) {
                push(p.trigger ? EventType::TriggerEnter : EventType::CollisionEnter, p);
            }
        } else if (i == current.size() || ByKey(pairs[j], current[i])) {
            const TouchPair& p = pairs[j++];
            push(p.trigger ? EventType::TriggerExit : EventType::CollisionExit, p);
        } else {
            const TouchPair& now = current[i++];
            const TouchPair& before = pairs[j++];
            if (now.trigger != before.trigger) {
                push(before.trigger ? EventType::TriggerExit : EventType::CollisionExit, before);
                push(now.trigger ? EventType::TriggerEnter : EventType::CollisionEnter, now);
            } else if (now.trigger && (WantsTriggerStay(*now.a) || WantsTriggerStay(*now.b))) {
                push(EventType::TriggerStay, now);
            }
        }
    }
}

void PhysicsWorldImpl::DeliverEvents(const std::vector<PendingEvent>& events) {
    // Colliders switched off by a callback lose their remaining events.
    for (const PendingEvent& e : events) {
        if (!Registered(e.a, e.serialA) || !Registered(e.b, e.serialB)) {
            continue;
        }
        ColliderProxy& pa = *e.a->proxy_;
        Receivers(pa);
        DeliverSide(e, pa, *e.a, *e.b, e.a, e.b, e.serialA, e.serialB, true);
        if (!Registered(e.a, e.serialA) || !Registered(e.b, e.serialB)) {
            continue;
        }
        ColliderProxy& pb = *e.b->proxy_;
        Receivers(pb);
        DeliverSide(e, pb, *e.b, *e.a, e.b, e.a, e.serialB, e.serialA, false);
    }
}

}  // namespace engine
