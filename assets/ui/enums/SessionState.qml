import QtQuick
import Undercut

// The flag that a session is running under (SessionTypes.h).
QtObject {
    enum Value {
        NotStarted, Running, LocalYellow, Finishing, SafetyCar, Stoppage
    }
}
