import QtQuick
import Undercut

// The six parts of a car (CarPartType.h).
QtObject {
    enum Value { Brakes, Engine, Suspension, Gearbox, RearWing, FrontWing }
}
