#pragma once

#include "platform/base/Name.h"

// The tags and layers by which characters and stations recognise each other.
namespace wardsim::PhysicsHelper {

inline const Name kTagPlayer = "Player";
inline const Name kTagWorker = "Worker";
inline const Name kTagVisitor = "Visitor";
inline const Name kTagInfo = "Info";
inline const Name kTagSkip = "SkipIt";
inline const Name kTagAd = "Ad";

inline const Name kLayerDefault = "Default";
inline const Name kLayerLand = "Land";
inline const Name kLayerPlayer = "Player";

}  // namespace wardsim::PhysicsHelper
