/*
 * Sets up a hospital for the operations tests and supplies the waits and moves they share. A test
 * boots first, as the accessors look into the running lobby and zone 1; it then runs the
 * simulation until a condition holds or a time limit passes.
 */
#pragma once

#include "operations/patients/AnimalSpawner.h"
#include "operations/patients/QueueManager.h"
#include "operations/patients/VisitorBehaviour.h"
#include "operations/staff/NurseBehaviour.h"
#include "operations/staff/NurseZoneSettings.h"
#include "operations/stations/ServiceProvider.h"
#include "support/HospitalTest.h"

namespace wardsim {

class OperationsTest : public HospitalTest {
protected:
    OperationsTest() { frameTime = 1.0f / 30; }

    static Zone& Lobby() { return ZoneAt(0); }
    static ServiceProvider& Provider(int chair) { return *Chair(1, chair).serviceProvider; }

    // With both of the lobby's staff, so that patients come to zone 1 by themselves.
    void BootWorking(int nurses, const Action& edit = {}) {
        BootAfterTutorial([&] {
            LobbyStaff::MarkHired(LobbyStaffType::Receptionist);
            ZoneAt(1).Roster().Load({nurses});
            edit();
        });
    }

    // Returns the first match in the spawner's order. The reference names a visitor object that a
    // later visit can use again.
    VisitorBehaviour& AwaitPatient(const Function<bool(const VisitorBehaviour&)>& test, float limitSeconds = 200) {
        VisitorBehaviour* found = nullptr;
        const auto look = [&] {
            for (VisitorBehaviour* patient : Lobby().Spawner()->SpawnedVisitors()) {
                if (!found && test(*patient)) found = patient;
            }
            return found != nullptr;
        };
        // Throws because ASSERT_TRUE needs a function returning void, and there is no patient to
        // return.
        if (!RunUntil(look, limitSeconds)) throw std::runtime_error("No such patient came");
        return *found;
    }

    // Flies there once no camera cut-in has the joystick.
    void Visit(const Object& place) {
        ASSERT_TRUE(RunUntil([] { return Page().Joystick()->IsLive(); }, 10));
        FlyTo(NavMesh::NearestPoint(place.Position()).value_or(place.Position()));
    }
};

}  // namespace wardsim
