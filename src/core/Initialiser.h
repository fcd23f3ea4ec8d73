// Runs the project's init modules, once in a run, and then has the game scene loaded.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Singleton.h"

namespace wardsim {

class Canvas;
class Initialiser;

class InitModule {
public:
    virtual ~InitModule() = default;
    virtual void CreateComponent(Initialiser& initialiser) = 0;
    virtual void StartInit(Initialiser& /*initialiser*/) {}  // on the first frame, when all have been created
};

class Initialiser : public Singleton<Initialiser> {
public:
    std::vector<std::unique_ptr<InitModule>> initModules;
    Ref<Canvas> systemCanvas;  // for the modules' panels

    template <class Module>
    Module& AddModule() {
        return static_cast<Module&>(*initModules.emplace_back(std::make_unique<Module>()));
    }

    static bool IsInitialised() { return FindInstance() != nullptr; }

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace wardsim
