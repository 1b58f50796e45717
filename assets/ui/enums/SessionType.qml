import QtQuick
import Undercut

// The two sessions of a weekend (SessionTypes.h).
QtObject {
    enum Value {
        Timed, Race
    }
}
