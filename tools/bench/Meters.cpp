#include "bench/Meters.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <span>
#include <stdexcept>
#include <string>

namespace wardsim::bench {
namespace {

thread_local int* allocationCount = nullptr;

double ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ReadStatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the system does not report " + field);
}

bool IsInDriver(void* address) {
    Dl_info place{};
    if (!dladdr(address, &place)) return false;
    const std::string_view path = place.dli_fname, file = path.substr(path.rfind('/') + 1);
    return std::ranges::any_of(std::array{"_dri.", "libgallium", "libLLVM", "libEGL", "libGL"},
                               [&](const char* mark) { return file.find(mark) != std::string_view::npos; });
}

void NoteAllocation() {
    if (!allocationCount) return;
    std::array<void*, 16> callers{};
    const size_t depth = backtrace(callers.data(), callers.size());
    if (std::ranges::none_of(std::span(callers).first(depth), IsInDriver)) ++*allocationCount;
}

}  // namespace

double ThreadMs() { return ReadClock(CLOCK_THREAD_CPUTIME_ID); }
double ProcessMs() { return ReadClock(CLOCK_PROCESS_CPUTIME_ID); }
double ResidentMb() { return ReadStatusMb("VmRSS:"); }
double PeakResidentMb() { return ReadStatusMb("VmHWM:"); }

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

AllocationCounter::AllocationCounter() { allocationCount = &count; }
AllocationCounter::~AllocationCounter() { allocationCount = nullptr; }

}  // namespace wardsim::bench

// The library's array and non-throwing forms end in these.
void* operator new(size_t size) {
    wardsim::bench::NoteAllocation();
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }
