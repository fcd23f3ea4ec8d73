/*
 * Declares a main-camera visibility test for an object's position.
 */
#pragma once

namespace wardsim {

class Object;

namespace DetectionArea {
bool IsObjectInCameraView(const Object& object);
}

}  // namespace wardsim
