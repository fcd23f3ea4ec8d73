/*
 * Reads CPU time and the clock in milliseconds and memory in megabytes, and takes medians of what
 * the trials collect.
 */
#include "bench/Meters.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace wardsim::bench {
namespace {

double ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ReadStatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number parser skips the blanks before the figure and ignores the unit after it: 2048
        // kB gives 2.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the system does not report " + field);
}

}  // namespace

double ThreadMs() { return ReadClock(CLOCK_THREAD_CPUTIME_ID); }
double ProcessMs() { return ReadClock(CLOCK_PROCESS_CPUTIME_ID); }
double ClockMs() { return ReadClock(CLOCK_MONOTONIC); }
double ResidentMb() { return ReadStatusMb("VmRSS:"); }

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // An even count gives the upper of the two middle values; an empty list throws.
    return values.at(values.size() / 2);
}

}  // namespace wardsim::bench
