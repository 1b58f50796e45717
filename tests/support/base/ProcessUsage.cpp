#include "support/base/ProcessUsage.h"

#include <ctime>

#include "base/Files.h"

namespace undercut {

namespace {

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

}  // namespace undercut
