// CPU times, which other work on the machine disturbs far less than it does the clock, and the clock where a player
// waits for something.
#pragma once

#include <vector>

namespace wardsim::bench {

double ThreadMs();
double ProcessMs();  // all threads, since the process started: software GL draws on threads of its own
double ClockMs();    // the same clock in every process of the machine

template <class Work>
double Timed(double (*clock)(), const Work& work) {
    const double start = clock();
    work();
    return clock() - start;
}

double ResidentMb();

double Median(std::vector<double> values);

}  // namespace wardsim::bench
