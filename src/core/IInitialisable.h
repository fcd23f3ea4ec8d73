#pragma once

namespace wardsim {

// A controller of the game scene that lives above the rules, such as the guide arrows' and the tutorial's: the start-up
// sequence (GameController) starts it in its turn without knowing what it is.
class IInitialisable {
public:
    virtual ~IInitialisable() = default;
    virtual void Initialise() = 0;
};

}  // namespace wardsim
