#include "model/people/drivers/DriverStatus.h"

#include "base/Lists.h"

#include <array>

namespace undercut {

std::string_view TextKeyOf(DriverStatus status) {
    static constexpr std::array kKeys = {"Driver.Status.Lead", "Driver.Status.Equal", "Driver.Status.Second", "Driver.Status.Reserve"};
    return At(kKeys, status);
}

}  // namespace undercut
