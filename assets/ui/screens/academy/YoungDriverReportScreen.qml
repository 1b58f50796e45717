import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "YoungDriverReportScreen"; fields: ({ screenId: "Academy.Report.Title" }) }

    component Change: HStack {
        property alias textKey: name.textKey

        Layout.preferredWidth: 1
        Layout.maximumWidth: 170
        spacing: 4

        Script { type: "DeltaIndicator" }

        Icon { id: arrow; size: 20 }
        Strong { id: changeText; Layout.preferredWidth: 36 }
        Note { id: name }
    }

    HStack {
        id: panels
        anchors.fill: parent

        Repeater {
            model: 3
            ProspectCard {
                id: card
                objectName: "prospect" + index
                Layout.fillHeight: true
                border { width: focusToggle.checked ? 2 : 1; color: focusToggle.checked ? Theme.accent : Theme.outline }

                Script { type: "YoungDriverTraitPanel"; fields: ({ focusLabel: focusToggle.label, focusPointsText: card.pointsLabel }) }

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 176
                    radius: Theme.controlRadius
                    color: Theme.background

                    VStack {
                        anchors { fill: parent; margins: 12 }
                        spacing: 4
                        Title { id: titleText; font.pixelSize: 18 }
                        Paragraph { id: descriptionText; Layout.fillHeight: true; fontSizeMode: Text.Fit }
                        GridLayout {
                            Layout.fillHeight: false
                            columns: 2
                            rowSpacing: 2
                            Change { id: abilityChange; textKey: "Academy.Ability" }
                            Change { id: talentChange; textKey: "Academy.Talent" }
                            Change { id: workEthicChange; textKey: "Academy.WorkEthic" }
                            Change { id: characterChange; textKey: "Academy.Character" }
                            Change { id: charismaChange; textKey: "Academy.Charisma" }
                        }
                    }
                }
                HStack {
                    spacing: Theme.smallGap
                    Toggle { id: focusToggle; Layout.fillWidth: true; grouped: false; icon: "center_focus_strong"; face.color: Theme.text; PulseAnimator { id: focusAnimator; strength: 0.06 } }
                    FlatButton { id: releaseButton; textKey: "Person.Release" }
                }
            }
        }
    }
}
