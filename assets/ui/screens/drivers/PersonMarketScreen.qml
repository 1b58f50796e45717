import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    // By sort column; the name takes the rest.
    readonly property var widths: [-1, 128, 84, 100, 136, 112, 100, 108, 60]

    Script { type: "PersonMarketScreen"; fields: ({ screenId: "Market.Title", defaultHudStatus: TabSet.Drivers }) }

    VStack {
        id: list
        anchors.fill: parent

        Script { type: "PersonMarketList" }

        HStack {
            Layout.fillHeight: false

            Segmented {
                id: kindToggles
                Layout.fillWidth: true
                Segment { id: everyoneToggle; textKey: "Market.Kind.Everyone" }
                Segment { id: openToggle; textKey: "Market.Kind.Open"; checked: true }
                Segment { id: shortlistToggle; textKey: "Market.Kind.Shortlist" }
                Segment { id: suggestedToggle; textKey: "Market.Kind.Suggested" }
            }
            OptionSelector { id: ageSelector; Layout.preferredWidth: 248; wrap: true }
            OptionSelector { id: ratingSelector; Layout.preferredWidth: 264; wrap: true }
        }
        CardColumn {
            Layout.fillHeight: true
            padding: 12
            spacing: 0

            HStack {
                id: sortTabs
                Layout.fillHeight: false
                Layout.topMargin: -Theme.smallGap
                Layout.leftMargin: 116
                Layout.rightMargin: Theme.gap + rows.barRoom
                spacing: 12

                ToggleGroup {}
                Repeater {
                    model: ["Name", "Nationality", "Age", "Ability", "Team", "Series", "Wage", "Release", "Until"]
                    SortHeading {
                        objectName: "sortBy" + modelData
                        Layout.preferredWidth: root.widths[index]
                        sortKey: index
                        textKey: "Market.Column." + modelData
                        alignRight: index >= 6
                    }
                }
            }
            LongItemList {
                id: rows
                rowHeight: 48
                windowSize: 28
                keepsBarRoom: true
                emptyIcon: "person_search"
                row: RowButton {
                    id: card
                    implicitHeight: 48
                    spacing: 12

                    Script { type: "PersonCard"; fields: ({ detailsButton: card, ratingFill: stars.rating, potentialFill: stars.potential }) }
                    Script { type: "PersonListItemToggle" }

                    IconToggle { id: markToggle; Layout.leftMargin: -12; icon: "bookmark_border"; checkedIcon: "bookmark" }
                    PortraitHolder { id: portrait; Layout.alignment: Qt.AlignBottom; implicitWidth: 44; implicitHeight: 46 }
                    HStack {
                        spacing: 4
                        Layout.preferredWidth: 1
                        Strong { id: nameText }
                        Icon { id: closedMarker; name: "lock"; size: 16 }
                    }
                    Note { id: nationalityText; Layout.preferredWidth: root.widths[1]; Layout.maximumHeight: card.height; wraps: true }  // Some countries have long names.
                    Label { id: ageCell; Layout.preferredWidth: root.widths[2] }
                    StarRating { id: stars; size: root.widths[3] / 5 }
                    HStack {
                        Layout.fillWidth: false
                        Layout.preferredWidth: root.widths[4]
                        spacing: Theme.smallGap
                        TeamLogo { id: teamEmblem; implicitWidth: 24; implicitHeight: 24; displayMode: TeamLogo.Emblem }
                        Note { id: teamCell; Layout.fillWidth: true; Layout.maximumHeight: card.height; color: Theme.text; wraps: true }
                    }
                    // A name of three lines is set smaller to stay within the row.
                    Note { id: seriesCell; Layout.preferredWidth: root.widths[5]; Layout.maximumHeight: card.height; wraps: true }
                    Label { id: wageText; Layout.preferredWidth: root.widths[6]; horizontalAlignment: Text.AlignRight }
                    Label { id: releaseCostText; Layout.preferredWidth: root.widths[7]; horizontalAlignment: Text.AlignRight }
                    Note { id: endYearCell; Layout.preferredWidth: root.widths[8]; horizontalAlignment: Text.AlignRight }
                }
            }
        }
    }
}
