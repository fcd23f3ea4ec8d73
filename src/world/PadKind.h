#pragma once

namespace wardsim {

// The pooled purchase pads; LevelController has a template and a pool for each.
enum class PadKind { Zone, Table, Secretary, SecretaryFree, TableArea, Upgrade, WashingMachine };
inline constexpr int kPadKindCount = 7;

}  // namespace wardsim
