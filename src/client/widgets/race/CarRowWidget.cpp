/*
 * Stores the car before refreshing, because the Refresh overrides read it.
 */
#include "client/widgets/race/CarRowWidget.h"

#include "model/race/cars/DriverCar.h"

namespace undercut {

void CarRowWidget::SetCar(DriverCar& newCar) {
    car = &newCar;
    Refresh();
}

}  // namespace undercut
