/*
 * Reads memory figures from Linux's /proc and CPU times from the C and POSIX clocks, afresh on
 * each call.
 */
#include "support/base/ProcessUsage.h"

#include <ctime>

#include "base/Files.h"

namespace undercut {

namespace {

// The kernel gives these figures in kB. stod skips the blanks before the number and stops at the
// unit, so "VmRSS:  20480 kB" gives 20.
double ReadStatusMb(std::string_view field) {
    const std::string status = Files::Read("/proc/self/status").value();
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

}  // namespace

double ProcessUsage::ResidentMb() {
    return ReadStatusMb("VmRSS:");
}

double ProcessUsage::PeakResidentMb() {
    return ReadStatusMb("VmHWM:");
}

double ProcessUsage::CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double ProcessUsage::ThreadCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace undercut
