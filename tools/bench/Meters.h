// Times are CPU times, which other work on the machine disturbs far less than it does the clock.
#pragma once

#include <vector>

namespace wardsim::bench {

double ThreadMs();
double ProcessMs();  // all threads, since the process started: software GL draws on threads of its own

template <class Work>
double Timed(double (*clock)(), const Work& work) {
    const double start = clock();
    work();
    return clock() - start;
}

double ResidentMb();
double PeakResidentMb();

double Median(std::vector<double> values);

// While it lives, counts this thread's uses of operator new, but for those of the GL driver.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    int Count() const { return count; }

private:
    int count = 0;
};

}  // namespace wardsim::bench
