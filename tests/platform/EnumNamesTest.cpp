// The name check runs while compiling, so these are its tests: a table that has drifted from its enumeration fails.
#include "platform/base/EnumNames.h"

namespace wardsim {
namespace {

enum class Stage { Off, Walking, Sitting };
enum class Sparse { Disabled = 0, Waiting = 2 };
enum class WithNone { None = -1, First, Second };

using Names = std::array<std::string_view, 3>;

static_assert(NamesMatch<Stage>(Names{"Off", "Walking", "Sitting"}));
static_assert(!NamesMatch<Stage>(Names{"Off", "Sitting", "Walking"}), "reordered");
static_assert(!NamesMatch<Stage>(std::array<std::string_view, 2>{"Off", "Walking"}), "an enumerator without a name");
static_assert(!NamesMatch<Stage>(std::array<std::string_view, 4>{"Off", "Walking", "Sitting", "Lying"}),
              "a name without an enumerator");
static_assert(NamesMatch<Sparse>(std::array<const char*, 3>{"Disabled", "1", "Waiting"}), "a gap reads as its number");
static_assert(!NamesMatch<Sparse>(std::array<const char*, 3>{"Disabled", "Sitting", "Waiting"}));
static_assert(!NamesMatch<Sparse>(std::array<const char*, 2>{"Disabled", "1"}), "a named value past the table");
static_assert(NamesMatch<WithNone>(std::array<std::string_view, 2>{"First", "Second"}), "negatives stay outside");

}  // namespace
}  // namespace wardsim
