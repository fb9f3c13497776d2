/*
 * Owns the started routines of a runtime and resumes them from its frame phases. A routine sits in
 * its host's linked list from start to end and, while it waits, in a wait list, among the waiters
 * of another routine, or nowhere when a nested routine will continue it. Resume() runs a routine
 * until it suspends or ends, Park() files its wait, RunList() picks those that are due, and
 * Destroy() removes the links before freeing the frame. User code can call back in at many points,
 * so a running routine is only flagged for stopping and is destroyed once it has suspended.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {
// Few runtimes exist at a time (one in the app, one per test).
std::vector<std::pair<Runtime*, std::unique_ptr<RoutineScheduler>>>& Schedulers() {
    // The unique_ptr keeps each scheduler at a fixed address while the vector grows, so references
    // returned by Of() stay valid.
    static std::vector<std::pair<Runtime*, std::unique_ptr<RoutineScheduler>>> list;
    return list;
}
RoutineSchedulerHooks& Hooks() {
    static RoutineSchedulerHooks hooks;
    return hooks;
}
void RunHook(const std::function<void()>& hook) {
    if (hook) hook();
}
// Absorbs rounding in summed times: ten steps of 0.1 add up to slightly less than 1.0 and would
// otherwise miss a wait due at 1.0.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

// The hooks are shared by the schedulers of all runtimes, and a new set replaces the old one
// whole.
void RoutineScheduler::SetHooks(RoutineSchedulerHooks hooks) { Hooks() = std::move(hooks); }

// Finds the runtime's scheduler, or creates it on first use and ties its end to the runtime's
// teardown. The listener keeps the runtime's address and searches again, because positions in the
// list may have shifted since.
RoutineScheduler& RoutineScheduler::Of(Runtime& runtime) {
    auto& list = Schedulers();
    for (auto& [rt, s] : list)
        if (rt == &runtime) return *s;
    list.emplace_back(&runtime, std::make_unique<RoutineScheduler>(runtime));
    RoutineScheduler& s = *list.back().second;
    runtime.AddTeardownListener([rt = &runtime] {
        auto& l = Schedulers();
        auto it = std::find_if(l.begin(), l.end(), [&](auto& e) { return e.first == rt; });
        if (it == l.end()) return;
        // Taken out of the list before it is destroyed, so that destructors of routine locals do
        // not run in the middle of the erase.
        auto owned = std::move(it->second);
        l.erase(it);
        owned.reset();
    });
    return s;
}

RoutineScheduler& RoutineScheduler::Current() { return Of(Runtime::Current()); }

RoutineScheduler::RoutineScheduler(Runtime& runtime) : runtime_(runtime) {
    // Only the Routines phase polls. For the other two lists, reaching the phase is the whole
    // condition, so everything queued there resumes.
    tokens_[0] = runtime_.AddPhaseHandler(FramePhase::Routines, [this] { RoutinesPass(); });
    tokens_[1] = runtime_.AddPhaseHandler(FramePhase::EndOfFrame, [this] { RunList(endOfFrame_, false); });
    tokens_[2] = runtime_.AddPhaseHandler(FramePhase::AfterPhysicsStep, [this] { RunList(physics_, false); });
    hostToken_ = runtime_.AddHostStoppedListener([this](Component* c) { StopAll(c); });
}

RoutineScheduler::~RoutineScheduler() {
    RunHook(Hooks().beforeTeardown);
    // The handlers capture this, so they are removed before the routines are torn down.
    for (auto t : tokens_) runtime_.RemovePhaseHandler(t);
    runtime_.RemoveHostStoppedListener(hostToken_);
    // Destroy() unlinks the routine and drops a host entry with its last routine, so the loop
    // ends. Waiters that get parked again on the way are still linked to their hosts and are
    // reached as well.
    while (!hosts_.empty()) {
        Node* p = hosts_.begin()->second;
        p->running = false;
        p->stopRequested = true;
        Destroy(p);
    }
    // Dropped first, so that no wake keeps a handle to a task frame destroyed below.
    taskWakes_.clear();
    while (taskFrames_) taskFrames_->frame.destroy();  // the frame unlinks itself
    RunHook(Hooks().afterTeardown);
}

double RoutineScheduler::ScaledNow() const { return runtime_.Time().time; }
double RoutineScheduler::RealNow() const { return runtime_.Time().unscaledTime; }

// Inside frame 7 this gives 8, so a wait begun there is not polled again in the same frame.
// Between frames the current count is enough, and the next pass may already check it.
std::int64_t RoutineScheduler::NextReadyFrame() const {
    const auto& t = runtime_.Time();
    return t.inFrame ? t.frameCount + 1 : t.frameCount;
}

// Goes through the shared anchor, so the host pointer itself is not followed after the host is
// gone.
bool RoutineScheduler::HostAlive(const Node* p) const { return p->hostAnchor && p->hostAnchor->target; }

// ---------------------------------------------------------------- starting and stopping

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    // On this and the other early returns, a body that was passed in is destroyed unrun by the
    // Routine parameter.
    if (!routine) return {};
    if (!host || !host->Alive() || !host->Owner() || !host->Owner()->Alive()) {
        Debug::LogError("Routine cannot start: its host is gone");
        return {};
    }
    if (!host->Owner()->ActiveInHierarchy()) {
        Debug::LogError("Routine cannot start: \"" + host->Owner()->Name() + "\" is inactive", host);
        return {};
    }
    // From here the scheduler owns the frame, and Destroy() frees it.
    auto h = routine.Release();
    Node* p = &h.promise();
    p->scheduler = this;
    p->host = host;
    p->hostAnchor = host->AnchorPtr();
    p->control = std::make_shared<detail::RoutineControl>();
    p->control->node = p;
    // Made before Resume(), which may run the routine to its end and free p. Linking also comes
    // first, so that a StopAll() called from the body finds the routine.
    RoutineHandle handle(p->control);
    LinkHost(p);
    Resume(p);
    return handle;
}

// Runs the child within the parent's co_await. The child gets no control block, so no handle
// refers to it. Both links are set before Resume(), because a child that ends at once reports this
// by having Destroy() clear parent->child.
void RoutineScheduler::StartNested(Node* parent, Node* child) {
    child->scheduler = this;
    child->host = parent->host;
    child->hostAnchor = parent->hostAnchor;
    child->parent = parent;
    parent->child = child;
    parent->wait = detail::WaitKind::Child;
    LinkHost(child);
    Resume(child);
}

// Stops the nested chain from the inside out. A running routine is only flagged, since a coroutine
// must be suspended to be destroyed; Resume() frees it afterwards. The early return keeps a
// repeated stop from doing anything.
void RoutineScheduler::Stop(Node* p) {
    if (p->stopRequested) return;
    p->stopRequested = true;
    if (p->child) Stop(p->child);
    if (!p->running) Destroy(p);
}

void RoutineScheduler::StopAll(const Component* host) {
    auto it = hosts_.find(host);
    if (it == hosts_.end()) return;
    // All are flagged before any is destroyed, so that Count() leaves them out at once and
    // Resume() continues none of them.
    for (Node* n = it->second; n; n = n->hostNext) n->stopRequested = true;
    // Destroying a frame runs its locals' destructors, which may touch the list: rescan each time.
    // Running routines (the caller's chain) are destroyed by their resume site.
    for (;;) {
        it = hosts_.find(host);
        if (it == hosts_.end()) return;
        Node* n = it->second;
        while (n && n->running) n = n->hostNext;
        // Only running routines are left, and they still need their frames.
        if (!n) return;
        Destroy(n);
    }
}

int RoutineScheduler::Count(const Component* host) const {
    auto it = hosts_.find(host);
    if (it == hosts_.end()) return 0;
    int n = 0;
    // A stopped routine that is still running stays linked, so it has to be skipped here.
    for (Node* p = it->second; p; p = p->hostNext)
        if (!p->stopRequested) ++n;
    return n;
}

// Puts the routine at the head, so a host's list runs from newest to oldest.
void RoutineScheduler::LinkHost(Node* p) {
    auto& head = hosts_[p->host];
    p->hostPrev = nullptr;
    p->hostNext = head;
    if (head) head->hostPrev = p;
    head = p;
    ++routines_;
}

void RoutineScheduler::UnlinkHost(Node* p) {
    if (p->hostPrev) {
        p->hostPrev->hostNext = p->hostNext;
    } else {
        auto it = hosts_.find(p->host);
        if (it != hosts_.end() && it->second == p) {
            if (p->hostNext) {
                it->second = p->hostNext;
            } else {
                // No entry is kept for an empty list: the destructor takes each entry's head as a
                // valid routine.
                hosts_.erase(it);
            }
        }
    }
    if (p->hostNext) p->hostNext->hostPrev = p->hostPrev;
    p->hostPrev = p->hostNext = nullptr;
    --routines_;
}

// Removes every link to the routine and frees its frame last, because the promise lives in that
// frame and destructors of the routine's locals may call the scheduler again.
void RoutineScheduler::Destroy(Node* p) {
    Unpark(p);
    UnlinkHost(p);
    if (p->parent && p->parent->child == p) p->parent->child = nullptr;
    if (p->child && p->child->parent == p) p->child->parent = nullptr;
    if (p->awaited) {
        // The awaited routine may still be running and would otherwise park a freed waiter when it
        // ends.
        std::erase(p->awaited->waiters, p);
        p->awaited.reset();
    }
    if (p->control) {
        p->control->node = nullptr;
        // Moved to a local first, so that the walk does not depend on the control block.
        auto waiters = std::move(p->control->waiters);
        p->control->waiters.clear();
        for (Node* w : waiters) {
            // resumes in the first Routines pass that has not begun yet
            w->awaited.reset();
            w->wait = detail::WaitKind::Frame;
            Park(w);
            // Overrides the later frame set by Park(). If the awaited routine ends in frame 7
            // before the Routines pass, the waiter resumes in that pass; if it ends during the
            // pass, the waiter is queued behind the entries being walked and resumes in frame 8.
            w->readyFrame = runtime_.Time().frameCount;
        }
    }
    p->Handle().destroy();
}

// Ends a failed routine together with the whole chain awaiting it as a nested step. Routines that
// wait on its handle are not ended: Destroy() queues them to resume.
void RoutineScheduler::Fail(Node* p) {
    // an exception ended this routine: the routines awaiting it as a nested step end too
    Node* parent = p->parent;
    if (p->running) {
        p->stopRequested = true;
    } else {
        Destroy(p);
    }
    if (!parent) return;
    // Stop() follows child links downwards, so starting at the outermost routine covers the chain.
    Node* top = parent;
    while (top->parent) top = top->parent;
    Stop(top);
}

// ---------------------------------------------------------------- waiting and resuming

std::vector<detail::RoutinePromise*>& RoutineScheduler::ListOf(detail::ListId id) {
    switch (id) {
        case detail::ListId::EndOfFrame: return endOfFrame_;
        case detail::ListId::Physics: return physics_;
        default: return polled_;
    }
}

// Files a suspended routine according to the wait recorded in its promise.
void RoutineScheduler::Park(Node* p) {
    using detail::WaitKind;
    p->readyFrame = NextReadyFrame();
    detail::ListId id;
    switch (p->wait) {
        case WaitKind::EndOfFrame: id = detail::ListId::EndOfFrame; break;
        case WaitKind::PhysicsStep: id = detail::ListId::Physics; break;
        // In no list: Resume() continues the parent when its nested routine ends.
        case WaitKind::Child:
        case WaitKind::None: return;
        case WaitKind::Routine:
            // Sits with the awaited routine instead of being polled; Destroy() of that routine
            // queues it again.
            if (p->awaited && p->awaited->node) {
                p->awaited->waiters.push_back(p);
                return;
            }
            p->awaited.reset();
            p->wait = WaitKind::Frame;
            id = detail::ListId::Polled;
            break;
        default: id = detail::ListId::Polled; break;
    }
    auto& list = ListOf(id);
    p->list = id;
    // The remembered index lets Unpark() clear the entry without a search.
    p->slot = static_cast<std::uint32_t>(list.size());
    list.push_back(p);
}

void RoutineScheduler::Unpark(Node* p) {
    if (p->list == detail::ListId::None) return;
    auto& list = ListOf(p->list);
    // The entry is cleared, not erased, because RunList() may be walking this list by index. A
    // later pass closes the gap.
    if (p->slot < list.size() && list[p->slot] == p) list[p->slot] = nullptr;
    p->list = detail::ListId::None;
}

// Answers 0 to keep waiting, 1 to resume and 2 when the condition threw.
int RoutineScheduler::Due(Node* p) {
    using detail::WaitKind;
    const auto& t = runtime_.Time();
    switch (p->wait) {
        case WaitKind::Frame: return 1;
        case WaitKind::ScaledTime: return t.time + kTimeEpsilon >= p->due ? 1 : 0;
        case WaitKind::RealTime: return t.unscaledTime + kTimeEpsilon >= p->due ? 1 : 0;
        case WaitKind::Until:
        case WaitKind::While:
        case WaitKind::Operation: break;
        default: return 1;
    }
    // user code: it may stop routines, this one included
    bool due = true;
    bool threw = false;
    // Marked as running so that a stop from inside the condition only sets the flag; destroying
    // the routine now would free the condition while it executes.
    p->running = true;
    try {
        if (p->wait == WaitKind::Operation) {
            due = !p->operation || p->operation->IsDone();
        } else {
            bool v = p->condition ? p->condition() : true;
            due = p->wait == WaitKind::Until ? v : !v;
        }
    } catch (const std::exception& e) {
        Debug::LogException(e, p->stopRequested ? nullptr : p->host);
        threw = true;
    } catch (...) {
        Debug::LogException("Unknown exception in a routine's wait condition", "unknown",
                            p->stopRequested ? nullptr : p->host);
        threw = true;
    }
    p->running = false;
    if (threw) return 2;
    if (p->stopRequested) return 1;  // the resume site destroys it
    return due ? 1 : 0;
}

// Runs a routine and then, in a loop instead of by recursion, each parent it releases: if A awaits
// B and B awaits C, the end of C lets B go on, and the end of B lets A go on, all in one call.
void RoutineScheduler::Resume(Node* p) {
    while (p) {
        // A routine whose host has gone is destroyed without running further.
        if (p->stopRequested || !HostAlive(p)) {
            Destroy(p);
            return;
        }
        p->running = true;
        // Cleared before the body runs, so that the next co_await records its wait afresh.
        p->wait = detail::WaitKind::None;
        auto h = p->Handle();
        h.resume();
        p->running = false;
        if (h.done()) {
            // Both values are read now because Destroy() frees p.
            Node* parent = p->parent;
            const bool failed = p->failed;
            if (failed) {
                Fail(p);
                return;
            }
            Destroy(p);
            // a nested routine that ends lets its parent go on at once (unless the parent is still
            // inside the call that started it, which then goes on by itself)
            if (parent && !parent->running && !parent->stopRequested && parent->wait == detail::WaitKind::Child) {
                p = parent;
                continue;
            }
            return;
        }
        // Flagged during its run and now suspended, so it can be destroyed, which also takes it
        // off any list it just joined.
        if (p->stopRequested) Destroy(p);
        return;
    }
}

// Walks the entries present at the start and closes gaps as it goes. With [A, B, null, C], where
// only B is due and then waits again, A stays, C moves to slot 1 and B, appended at index 4, ends
// in slot 2. Access is by index because a resumed routine may append and reallocate the vector.
void RoutineScheduler::RunList(std::vector<Node*>& list, bool poll) {
    const std::size_t n = list.size();
    if (n == 0) return;
    const std::int64_t frame = runtime_.Time().frameCount;
    std::size_t w = 0;
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < n; ++i) {
        // start loading a later routine's frame so that the walk does not wait on each one: the
        // promise and the frame's own state after it (a frame of a few hundred bytes)
        if (i + kAhead < n && list[i + kAhead]) {
            const char* ahead = reinterpret_cast<const char*>(list[i + kAhead]);
            for (int line = 0; line < 4; ++line) __builtin_prefetch(ahead + 64 * line);
        }
        Node* p = list[i];
        if (!p) continue;
        if (poll) {
            // A wait begun in this frame is not even evaluated until its ready frame.
            int due = p->readyFrame <= frame ? Due(p) : 0;
            if (due == 0) {
                list[w] = p;
                p->slot = static_cast<std::uint32_t>(w);
                ++w;
                continue;
            }
            if (due == 2) {
                list[i] = nullptr;
                p->list = detail::ListId::None;
                Fail(p);
                continue;
            }
        }
        // Taken off the list before resuming, so that the routine can park again or be destroyed
        // without touching this old entry.
        list[i] = nullptr;
        p->list = detail::ListId::None;
        Resume(p);
    }
    // routines that began waiting during this pass
    const std::size_t m = list.size();
    // Moved down behind those still waiting, without being checked in this pass.
    for (std::size_t i = n; i < m; ++i) {
        Node* p = list[i];
        if (!p) continue;
        list[w] = p;
        p->slot = static_cast<std::uint32_t>(w);
        ++w;
    }
    list.resize(w);
}

// Tasks wake after the routines, so they see what the routines did in this pass, and the hook runs
// after both.
void RoutineScheduler::RoutinesPass() {
    RunList(polled_, true);
    RunTaskWakes();
    RunHook(Hooks().afterRoutinesPass);
}

// ---------------------------------------------------------------- tasks

void RoutineScheduler::ResumeNextFrame(std::coroutine_handle<> frame, std::weak_ptr<void> life) {
    // The weak pointer does not extend the life of the frame's owner; it only tells later whether
    // resuming is still allowed.
    taskWakes_.push_back({frame, std::move(life), NextReadyFrame()});
}

// Splits off the wakes that are due and stores the rest before resuming any frame, because a
// resumed frame may call ResumeNextFrame() and add to taskWakes_.
void RoutineScheduler::RunTaskWakes() {
    const std::size_t n = taskWakes_.size();
    if (n == 0) return;
    const std::int64_t frame = runtime_.Time().frameCount;
    std::vector<TaskWake> due;
    std::vector<TaskWake> keep;
    for (std::size_t i = 0; i < n; ++i) {
        auto& t = taskWakes_[i];
        (t.readyFrame <= frame ? due : keep).push_back(std::move(t));
    }
    taskWakes_.erase(taskWakes_.begin(), taskWakes_.begin() + static_cast<std::ptrdiff_t>(n));
    keep.insert(keep.end(), std::make_move_iterator(taskWakes_.begin()), std::make_move_iterator(taskWakes_.end()));
    taskWakes_ = std::move(keep);
    // Checked just before each resume, since an earlier task may have ended a later one's life.
    // The lock holds that life until the resume returns.
    for (auto& t : due)
        if (auto alive = t.life.lock()) t.frame.resume();
}

// The list runs through the links themselves, so each link must stay in place until it is
// unlinked.
void RoutineScheduler::LinkTaskFrame(detail::TaskFrameLink* link) {
    link->prev = nullptr;
    link->next = taskFrames_;
    if (taskFrames_) taskFrames_->prev = link;
    taskFrames_ = link;
}

void RoutineScheduler::UnlinkTaskFrame(detail::TaskFrameLink* link) {
    if (link->prev) {
        link->prev->next = link->next;
    } else if (taskFrames_ == link) {
        // Moving the head forward is what lets the destructor's loop over task frames finish.
        taskFrames_ = link->next;
    }
    if (link->next) link->next->prev = link->prev;
    // With both pointers cleared, unlinking the same link again changes nothing.
    link->prev = link->next = nullptr;
}

}  // namespace Engine
