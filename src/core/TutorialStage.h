#pragma once

namespace wardsim {

// Saved by value. They are played in this order, except that SpawnTwoVisitors comes straight after OpenRoom, and that
// StartRegistration and OpenServiceUpgrade are never entered.
enum class TutorialStage {
    None = 0,
    GotoPickMoney = 1,
    PickMoney = 2,
    OpenShop = 3,
    OpenCounter = 4,
    OpenMachine = 5,
    OpenRoom = 6,
    StartRegistration = 7,
    PickClothes = 8,
    DropClothes = 9,
    OpenServiceChair = 10,
    ProvideService = 11,
    SpawnTwoVisitors = 12,
    OpenServiceUpgrade = 13,
    Done = 14,
};

}  // namespace wardsim
