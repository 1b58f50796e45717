import QtQuick
import Undercut

// A whole card as a choice, outlined while it is on.
ToggleBase {
    radius: Theme.cardRadius
    color: checked ? Theme.raised : Theme.card
    borderWidth: checked ? 2 : 1
    borderColor: checked ? Theme.accent : Theme.cardEdge
}
