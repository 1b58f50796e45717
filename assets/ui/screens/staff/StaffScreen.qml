import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "StaffScreen"; fields: ({ screenId: "Staff.Hiring.Title", excludeFromHistory: true }) }

    HStack {
        anchors.fill: parent

        StaffCard { id: candidateRow; Layout.fillHeight: true; stacked: true; captionKey: "Signing.Joins"; caption.color: Theme.positive }
        CardColumn {
            Layout.preferredWidth: 320 // The member who makes way is named between the arrows, which takes the longest word of a name.
            Layout.fillHeight: true

            Spacer {}
            Icon { Layout.alignment: Qt.AlignHCenter; name: "swap_horiz"; size: 72; color: Theme.text }
            Caption { textKey: "Signing.Replaces"; horizontalAlignment: Text.AlignHCenter }
            OptionSelector { id: slotSelector; wrap: true }
            Paragraph { color: Theme.quietText; horizontalAlignment: Text.AlignHCenter; textKey: "Staff.Hiring.Help" }
            Spacer {}
        }
        StaffCard { id: outgoingRow; Layout.fillHeight: true; stacked: true; captionKey: "Signing.Leaves"; caption.color: Theme.negative }
    }
}
