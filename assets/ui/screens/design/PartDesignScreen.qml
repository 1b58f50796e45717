import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    property int step // The first card that has no job yet.
    property bool needsLead

    component JobCard: DesignStaffCard {
        id: card

        property bool isNext
        property bool asksForLead
        property alias level: levelToggle
        property alias condition: conditionToggle
        property alias lead: leadToggle

        Layout.fillHeight: true
        stacked: true

        Caption { Layout.topMargin: 4; textKey: "Design.WorksOn"; color: card.isNext ? Theme.accent : Theme.quietText }
        Segmented {
            Layout.fillWidth: true
            border { width: card.isNext ? 1 : 0; color: Theme.accent }

            Segment { id: levelToggle; implicitWidth: 60; textKey: "Part.Level" }
            Segment { id: conditionToggle; implicitWidth: 60; textKey: "Part.Condition" }
        }
        Toggle {
            id: leadToggle

            Layout.fillWidth: true
            icon: interactable ? "star" : "lock"
            textKey: "Design.Lead"
            borderWidth: checked ? 2 : card.asksForLead ? 1 : 0
        }
    }

    Script {
        type: "PartDesignScreen"
        fields: ({
            screenId: "Design.Title", defaultHudStatus: TabSet.Cars, excludeFromHistory: true,
            costText: cost.value, durationText: duration.value, staffCards: [staff0, staff1, staff2],
            levelToggles: [staff0.level, staff1.level, staff2.level],
            conditionToggles: [staff0.condition, staff1.condition, staff2.condition],
            leadToggles: [staff0.lead, staff1.lead, staff2.lead]
        })
    }

    HStack {
        anchors.fill: parent

        CardColumn {
            Layout.preferredWidth: 352
            Layout.fillHeight: true
            spacing: 12

            HStack {
                Layout.fillHeight: false

                BigNumber { id: partTypeText; font.pixelSize: Theme.numberSize }
                CategoryIconRow { id: leadSkillIcons; capacity: 5 }
            }
            PartPicture { id: partTypeImage; Layout.fillWidth: true; Layout.fillHeight: true; implicitHeight: 60; PulseAnimator { id: previewAnimator; strength: 0.06 } }
            HStack {
                Layout.fillHeight: false

                Fact {
                    textKey: "Part.Level"
                    value.visible: false

                    HStack {
                        spacing: 6

                        BigNumber { id: levelText; Layout.fillWidth: false; font.pixelSize: 36 }
                        Strong { id: levelChangeText }
                    }
                }
                Fact {
                    textKey: "Part.Condition"
                    value.visible: false

                    HStack {
                        spacing: 6

                        BigNumber { id: conditionText; Layout.fillWidth: false; font.pixelSize: 36 }
                        Strong { id: conditionChangeText }
                    }
                }
            }
            Bar { id: conditionBar }
            HStack {
                Layout.fillHeight: false

                Fact { id: cost; textKey: "Part.Cost"; valueSize: 20 }
                Fact { id: duration; textKey: "Design.Duration"; valueSize: 20 }
            }
            Button { id: unlockLeadButton; Layout.fillWidth: true; icon: "lock_open"; textKey: "Design.UnlockLead" }
        }
        HStack {
            id: crew

            readonly property bool asksForLead: root.needsLead && root.step === 3

            ToggleGroup {}

            JobCard { id: staff0; isNext: root.step === 0; asksForLead: crew.asksForLead }
            JobCard { id: staff1; isNext: root.step === 1; asksForLead: crew.asksForLead }
            JobCard { id: staff2; isNext: root.step === 2; asksForLead: crew.asksForLead }
        }
    }
}
