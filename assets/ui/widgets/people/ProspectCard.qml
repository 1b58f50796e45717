import QtQuick
import QtQuick.Layouts
import Undercut

// A `YoungDriverPersonCard`: a prospect's ability against their talent, and what the scouts make of them.
PersonCard {
    id: root

    property alias pointsLabel: focusPoints.value
    property bool showsProgress: true // False for a candidate, who has no ability or focus points yet.

    scriptType: "YoungDriverPersonCard"
    moreFields: ({
        categoryText: root.caption, abilityText: ability.value, talentText: talent.value, focusText: focusPoints.value,
        workEthicText: workEthic.value, characterText: character.value, charismaText: charisma.value,
        abilityFill: abilityFill, talentFill: talentFill, releasedMarker: releasedMarker
    })
    caption.visible: true
    showsTeam: false
    showsRating: false
    showsMarkers: false
    headerHeight: 80
    nameWraps: true

    Badge { id: releasedMarker; parent: root; anchors { top: parent.top; right: parent.right; margins: Theme.smallGap } visible: false; textKey: "Academy.Released" }

    HStack {
        spacing: Theme.smallGap
        Fact { id: ability; visible: root.showsProgress; textKey: "Academy.Ability"; valueSize: Theme.titleSize }
        Fact { id: talent; textKey: "Academy.Talent"; valueSize: Theme.titleSize }
        Fact { id: focusPoints; visible: root.showsProgress; textKey: "Academy.FocusPoints"; valueSize: Theme.titleSize }
    }
    Item {
        Layout.fillWidth: true
        Layout.topMargin: -6
        implicitHeight: 8
        Bar { id: talentFill; anchors.fill: parent; color: Theme.withAlpha(Theme.accent, root.showsProgress ? 0.3 : 1) }
        Bar { id: abilityFill; anchors.fill: parent; trackColor: "transparent" }
    }
    HStack {
        spacing: Theme.smallGap
        Fact { id: workEthic; textKey: "Academy.WorkEthic" }
        Fact { id: character; textKey: "Academy.Character" }
        Fact { id: charisma; textKey: "Academy.Charisma" }
    }
}
