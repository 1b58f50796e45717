import QtQuick
import QtQuick.Layouts
import Undercut

// A driver after a race: the result, the development that it brought and the traits that changed.
PersonCard {
    id: root

    nameSize: 28
    nameWraps: true
    showsTeam: false
    showsMarkers: false
    moreFields: ({ positionText: standing.value })

    Script { type: "SessionResultCard"; fields: ({ personCard: root, resultText: result.value }) }

    HStack {
        Fact { id: result; textKey: "TraitNews.Result"; valueSize: 40 }
        Fact { id: standing; textKey: "Person.Championship"; valueSize: 40 }
        DevelopmentRing {
            id: developmentGauge
            implicitWidth: 88
            implicitHeight: 88
            BigNumber { id: pointsText; anchors.centerIn: parent; font.pixelSize: Theme.numberSize; PulseAnimator { id: pointAnimator; strength: 0.4 } }
        }
        VStack {
            Layout.fillWidth: false
            Layout.preferredWidth: 170
            spacing: 4
            Caption { textKey: "Development.Points" }
            Strong { id: gainText; visible: false; color: Theme.positive }
        }
    }
    Divider {}
    Caption { textKey: "TraitNews.Changes" }
    ItemList {
        id: traitRows
        Layout.preferredHeight: 116
        columns: 2
        emptyKey: "TraitNews.NoChanges"
        emptyIcon: "mood"
        row: RowButton {
            Layout.preferredWidth: 1
            implicitHeight: 56
            spacing: 12
            Script { type: "TraitChangeRow" }
            TraitIconView { id: traitIcon }
            VStack { spacing: 0; Caption { id: changeText } Strong { id: nameText } }
            Icon { name: "info"; size: 20 }
        }
    }
}
