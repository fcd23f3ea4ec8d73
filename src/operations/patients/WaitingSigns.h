// What a patient shows over his head while he waits: what he asks for, or that he has found no seat. The interface
// draws the signs; the patient's states say when they open and close.
#pragma once

namespace wardsim {

class WaitingSigns {
public:
    virtual void OpenIcon() = 0;                          // the plain request; may be called every frame
    virtual void OpenIcon(int orderNo, bool noSeat) = 0;  // the impatience sign, or request number `orderNo`, from 1
    virtual void CloseIcon(bool noSeat) = 0;

protected:
    WaitingSigns() = default;
    WaitingSigns(const WaitingSigns&) = default;
    WaitingSigns& operator=(const WaitingSigns&) = default;
    ~WaitingSigns() = default;
};

}  // namespace wardsim
