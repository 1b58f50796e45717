#pragma once

#include <chrono>

namespace undercut {

/// Seconds by the wall clock since it was made.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// What this process has used so far.
namespace ProcessUsage {

double ResidentMb();
double PeakResidentMb();
/// On all its threads.
double CpuSeconds();
/// On the calling thread alone.
double ThreadCpuSeconds();

}  // namespace ProcessUsage

}  // namespace undercut
