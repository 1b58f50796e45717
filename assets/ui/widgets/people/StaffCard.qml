import QtQuick
import QtQuick.Layouts
import Undercut

// A `StaffStatRow`: a staff member with their stats and contract.
PersonCard {
    id: root

    showsTeam: false
    contract: PersonCard.Staff
    headerHeight: 96
    nameWraps: true

    Script { type: "StaffStatRow"; fields: ({ card: root }) }

    VStack {
        id: stats
        spacing: 12

        Script { type: "StaffStatsView"; fields: ({ leadershipText: leadership }) }

        VStack {
            id: steppers
            spacing: 2
            Repeater { model: 3; ValueStepper { showsCeiling: false; barHeight: 8; valueSize: Theme.textSize } }
        }
        HStack {
            spacing: 12

            Figure { textKey: "Staff.Leadership"; SignedAmountText { id: leadership } }
            Figure {
                textKey: "Staff.Speciality"
                PartIcon { id: specialityIcon; implicitWidth: 20; implicitHeight: 20 }
                // Two lines whatever it reads, so that cards side by side keep their figures level when one wraps.
                Strong {
                    id: specialityText
                    wraps: true
                    Layout.minimumHeight: 2 * specialityLine.lineSpacing
                    FontMetrics { id: specialityLine; font: specialityText.font }
                }
            }
            Figure {
                textKey: "Staff.DesignPoints"
                CategoryIconRow { id: designIcons; capacity: 5 }
                Strong { id: noDesignMarker; text: "-" }
            }
        }
        Divider {}
    }
}
