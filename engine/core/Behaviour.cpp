/*
 * Hands a component's delayed calls and timed routines to the current Runtime's scheduler, passing
 * this behaviour along as their owner; no timing state is kept here. The one table held locally
 * maps message names to handlers: OnMessage fills it and GameObject::SendMessage reaches it
 * through ReceiveMessage.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Behaviour::~Behaviour() {
    // A behaviour may be destroyed when no runtime is current, so this asks for a pointer that can
    // be null.
    if (Runtime* rt = Runtime::CurrentOrNull()) {
        rt->scheduler().Forget(*this);
    }
}

void Behaviour::Invoke(std::string name, std::function<void()> fn, float seconds) {
    Runtime::Current().scheduler().AddInvoke(*this, std::move(name), std::move(fn), seconds, 0.0);
}

void Behaviour::InvokeRealtime(std::string name, std::function<void()> fn, float seconds) {
    Runtime::Current().scheduler().AddInvoke(*this, std::move(name), std::move(fn), seconds, 0.0, true);
}

void Behaviour::InvokeRepeating(std::string name, std::function<void()> fn, float delay, float rate) {
    // The negated test also refuses NaN, which rate <= 0 would let through. One-shot calls pass a
    // repeat of 0.0, so zero cannot mean a repeating call.
    if (!(rate > 0.0f)) {
        Log::Error("InvokeRepeating '", name, "' needs a positive rate, got ", rate);
        return;
    }
    Runtime::Current().scheduler().AddInvoke(*this, std::move(name), std::move(fn), delay, rate);
}

void Behaviour::CancelInvoke(std::string_view name) {
    if (name.empty()) {
        return;  // the empty name is not a wildcard here; use CancelInvoke()
    }
    Runtime::Current().scheduler().CancelInvoke(*this, name);
}

void Behaviour::CancelInvoke() {
    Runtime::Current().scheduler().CancelInvoke(*this, {});
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return Runtime::Current().scheduler().IsInvoking(*this, name);
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("routine not started: object '", gameObject().name, "' is inactive");
        return 0;
    }
    return Runtime::Current().scheduler().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId id) {
    // StopRoutine takes 0 as all routines of this behaviour, so the id of a refused start must not
    // reach it.
    if (id != 0) {
        Runtime::Current().scheduler().StopRoutine(*this, id);
    }
}

void Behaviour::StopAllCoroutines() {
    Runtime::Current().scheduler().StopRoutine(*this, 0);
}

void Behaviour::OnMessage(std::string name, MessageHandler handler) {
    // Registering a name again replaces its earlier handler.
    messages_[std::move(name)] = std::move(handler);
}

bool Behaviour::ReceiveMessage(std::string_view name, std::string_view argument) {
    auto it = messages_.find(std::string(name));
    if (it == messages_.end()) {
        return false;
    }
    MessageHandler handler = it->second;  // the handler may replace itself
    handler(argument);
    return true;
}

}  // namespace engine
