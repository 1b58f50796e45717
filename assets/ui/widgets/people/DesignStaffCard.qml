import QtQuick
import QtQuick.Layouts
import Undercut

// A staff member's part in a design. Its children, such as the toggles of the jobs, go beneath the figures.
PersonCard {
    id: root

    property bool assigned

    padding: Theme.gap
    spacing: Theme.smallGap
    nameSize: 18
    headerHeight: 72
    showsTeam: false
    showsRating: false
    showsMarkers: false
    border.color: assigned ? Theme.quietText : Theme.outline

    Script { type: "DesignStaffCard"; fields: ({ personCard: root, dimAlpha: 0.4 }) }

    Note { id: specialityText }
    HStack {
        id: levelGroup
        spacing: Theme.smallGap
        Note { Layout.preferredWidth: 84; textKey: "Staff.Design.Level" }
        Bar { id: firstBar; implicitWidth: 24 }
        AmountDeltaText { id: firstDelta; size: Theme.captionSize }
        Strong { id: firstValueText; Layout.preferredWidth: 48; horizontalAlignment: Text.AlignRight }
    }
    HStack {
        id: conditionGroup
        spacing: Theme.smallGap
        Note { Layout.preferredWidth: 84; textKey: "Staff.Design.Condition" }
        Bar { id: secondBar; implicitWidth: 24 }
        AmountDeltaText { id: secondDelta; size: Theme.captionSize }
        Strong { id: secondValueText; Layout.preferredWidth: 48; horizontalAlignment: Text.AlignRight }
    }
    HStack {
        id: leadGroup
        spacing: Theme.smallGap
        Note { textKey: "Staff.Leadership" }
        CategoryIconRow { id: categoryIcons; capacity: 5 }
        SignedAmountText { id: leadershipText }
    }
}
