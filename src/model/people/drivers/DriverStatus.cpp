/*
 * Turns a driver's status into a text key by using the enum value as index, so the keys must keep
 * the enum's order.
 */
#include "model/people/drivers/DriverStatus.h"

#include "base/Lists.h"

#include <array>

namespace undercut {

std::string_view TextKeyOf(DriverStatus status) {
    static constexpr std::array kKeys = {"QZR_Shared_DriverStatus_Lead", "QZR_Shared_DriverStatus_Equal",
                                         "QZR_Shared_DriverStatus_Second", "QZR_Shared_DriverStatus_Reserve"};
    return At(kKeys, status);
}

}  // namespace undercut
