/*
 * Runs NavSurface in batches and hands out the callbacks that wait for them. Step first runs what
 * the step before made due, then looks for changes if no batch is under way, cuts a share of
 * tiles, and makes the batch's callbacks due once none are left. CutFirst looks and cuts only,
 * leaving the callbacks to Step.
 */
#include "platform/navigation/NavMeshRebuilder.h"

#include <vector>

#include "platform/base/Guarded.h"
#include "platform/base/PerRun.h"
#include "platform/navigation/NavSurface.h"

namespace wardsim::NavMeshRebuilder {
namespace {

struct Callback {
    Lifetime owner;
    Action action;
};

// A request moves from `asked` to `cutting` when its batch starts, and to `due` when that is in the mesh.
struct State {
    bool isRequested = false;
    std::vector<Callback> asked, cutting, due, firstBuild;
};

PerRun<State> state;

void MoveAll(std::vector<Callback>& from, std::vector<Callback>& to) {
    to.insert(to.end(), from.begin(), from.end());
    from.clear();
}

void RunAll(std::vector<Callback>& callbacks) {
    // The list is emptied before the loop, so a callback may add to it without upsetting the
    // iteration.
    for (const Callback& callback : std::exchange(callbacks, {})) {
        if (callback.owner) Guarded(callback.action);
    }
}

}  // namespace

void Rebuild() { state->isRequested = true; }

void Rebuild(Lifetime owner, Action onBuilt) {
    Rebuild();
    state->asked.push_back({owner, std::move(onBuilt)});
}

void WhenBuilt(Lifetime owner, Action action) {
    if (IsBuilt()) {
        action();
    } else {
        state->firstBuild.push_back({owner, std::move(action)});
    }
}

bool IsBuilt() { return NavGraph::Current().Version() > 0; }

bool IsBusy() { return state->isRequested || NavSurface::Current().IsCutting() || !state->due.empty(); }

void CutFirst() {
    if (IsBuilt() || !state->isRequested) return;
    NavSurface& surface = NavSurface::Current();
    surface.LookForChanges(std::exchange(state->isRequested, false));
    MoveAll(state->asked, state->cutting);
    surface.Cut();
}

void Step() {
    RunAll(state->due);
    if (!IsBuilt() && !state->isRequested) return;

    NavSurface& surface = NavSurface::Current();
    // A request made in mid-batch waits in `asked`: the look that began this batch may have missed
    // what it is about.
    if (!surface.IsCutting()) {
        surface.LookForChanges(std::exchange(state->isRequested, false));
        MoveAll(state->asked, state->cutting);
    }
    surface.Cut();
    if (!surface.IsCutting()) MoveAll(state->cutting, state->due);
    RunAll(state->firstBuild);
}

}  // namespace wardsim::NavMeshRebuilder
