#pragma once

namespace wardsim {

// Discards what is written to stderr while it lives. Drivers that find no sound card or display print lines that would
// bury our own one, and have no switch for it.
class MutedConsole {
public:
    MutedConsole();
    ~MutedConsole();
    MutedConsole(const MutedConsole&) = delete;
    MutedConsole& operator=(const MutedConsole&) = delete;

private:
    int console;
};

}  // namespace wardsim
