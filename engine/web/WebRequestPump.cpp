/*
 * Ties the polling of web requests to the frame loop of the current runtime. Ensure finds or
 * creates the component, OnCreate registers the phase handler, and OnDestroyed removes it again.
 */
#include "engine/web/WebRequestPump.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/web/WebRequest.h"

namespace Engine {

namespace {
Ref<WebRequestPump>& Current() {
    static Ref<WebRequestPump> pump;
    return pump;
}
}  // namespace

void WebRequestPump::OnCreate() {
    Runtime& rt = Runtime::Current();
    runtime_ = &rt;
    token_ = rt.AddPhaseHandler(FramePhase::Routines, [&rt] { WebRequest::PumpAll(rt.Time().unscaledDeltaTime); });
}

void WebRequestPump::OnDestroyed() {
    if (token_ && runtime_) runtime_->RemovePhaseHandler(token_);
    token_ = 0;
}

WebRequestPump* WebRequestPump::Ensure() {
    if (!Runtime::HasCurrent()) return nullptr;
    Runtime& rt = Runtime::Current();
    // A pump that is about to be destroyed, or that belongs to another runtime, is not reused; a
    // new one replaces it.
    if (auto* p = Current().Get(); p && !p->DestroyPending() && p->runtime_ == &rt) return p;
    auto* obj = SceneObject::Create("[WebRequests]", rt.KeptScene());
    auto* pump = obj->AddComponent<WebRequestPump>();
    Current() = pump;
    return pump;
}

}  // namespace Engine
