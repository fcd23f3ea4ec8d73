// There is no mesh until the first Rebuild. From then on it follows its floors and blockers without being asked, a
// few tiles a frame. A callback is dropped if its owner has been destroyed or reused by a pool.
#pragma once

#include "platform/base/Function.h"
#include "platform/scene/Lifetime.h"

namespace wardsim::NavMeshRebuilder {

// Brings the mesh up to date with the scene, then calls back on a later frame.
void Rebuild();
void Rebuild(Lifetime owner, Action onBuilt);

// Runs at once if there is a mesh, or else as soon as there is.
void WhenBuilt(Lifetime owner, Action action);

bool IsBuilt();  // stays true through rebuilds
bool IsBusy();   // tiles or callbacks are waiting

void Step();  // the App's, just before NavMeshAgent::StepAll
// The App's, at the end of a frame: a first mesh asked for in it is made at once, so that the frame that shows the
// scene does not make it. Its callbacks still wait for Step.
void CutFirst();

}  // namespace wardsim::NavMeshRebuilder
