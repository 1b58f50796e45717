import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    component Rule: Segment { Layout.preferredWidth: 1; label.font.pixelSize: Theme.smallSize }
    component Heading: HStack {
        property alias icon: glyph.name
        property alias textKey: title.textKey
        property alias hintKey: hint.textKey

        spacing: 12

        Icon { id: glyph }
        VStack {
            spacing: 0

            Strong { id: title }
            Note { id: hint }
        }
    }

    Script { type: "ChampionshipRulesScreen"; fields: ({ screenId: "Tab.Rules", defaultHudStatus: TabSet.Season, backGoesHome: true }) }

    HStack {
        anchors.fill: parent

        CardColumn {
            Layout.preferredWidth: 352
            Layout.fillHeight: true

            OptionSelector { id: selector }
            ChampionshipIconImage { id: championshipIcon; large: true; Layout.fillWidth: true; Layout.fillHeight: true }
            Paragraph { id: nameText; font { pixelSize: Theme.titleSize; weight: Font.Bold } horizontalAlignment: Text.AlignHCenter }
            Paragraph { id: descriptionText; color: Theme.quietText; horizontalAlignment: Text.AlignHCenter }
        }
        VStack {
            CardColumn {
                Layout.fillHeight: true
                padding: Theme.gap

                HStack {
                    Heading { icon: "emoji_events"; textKey: "QZR_Frontend_RuleKind_Points"; hintKey: "Rules.Points.Hint" }
                    Segmented {
                        id: pointsToggles
                        Layout.preferredWidth: 500

                        Rule { id: topTenToggle; textKey: "QZR_Frontend_PointsScheme_TopTen" }
                        Rule { id: topEightToggle; textKey: "QZR_Frontend_PointsScheme_TopEight" }
                        Rule { id: everyoneToggle; textKey: "QZR_Frontend_PointsScheme_AllFinishers" }
                    }
                }
                ItemStack {
                    id: pointsChart
                    columns: -1
                    row: Item {
                        id: column

                        readonly property int mostPoints: 25
                        property int place
                        property int points

                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Strong {
                            anchors { bottom: pillar.top; horizontalCenter: parent.horizontalCenter }
                            text: column.points > 0 ? column.points : ""
                            font.pixelSize: Theme.smallSize
                        }
                        Rectangle {
                            id: pillar
                            anchors { bottom: parent.bottom; bottomMargin: 20 }
                            width: parent.width
                            height: Math.max(2, (parent.height - 40) * column.points / column.mostPoints)
                            radius: 3
                            color: column.points > 0 ? Theme.link : Theme.raised

                            Behavior on height { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }
                        }
                        Caption { anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } text: column.place }
                    }
                }
            }
            CardColumn {
                padding: Theme.gap

                Heading { icon: "warning"; textKey: "QZR_Frontend_RuleKind_Incidents"; hintKey: "Rules.Incidents.Hint" }
                Segmented {
                    id: incidentToggles
                    Layout.fillWidth: true
                    Layout.topMargin: -Theme.smallGap

                    Rule { textKey: "QZR_Frontend_IncidentRule_SafetyCar" }
                    Rule { textKey: "QZR_Frontend_IncidentRule_NoSafetyCar" }
                    Rule { textKey: "QZR_Frontend_IncidentRule_SafetyCarAndStoppage" }
                }
                HStack {
                    Heading { icon: "settings"; textKey: "QZR_Frontend_RuleKind_SpecParts"; hintKey: "Rules.SpecParts.Hint" }
                    Segmented {
                        id: specPartToggles
                        Layout.preferredWidth: 500

                        Rule { textKey: "QZR_Frontend_SpecPartRule_None" }
                        Rule { textKey: "QZR_Frontend_SpecPartRule_OnePart" }
                        Rule { textKey: "QZR_Frontend_SpecPartRule_TwoParts" }
                    }
                }
            }
            HStack {
                Layout.fillHeight: false

                CardColumn {
                    padding: Theme.gap

                    HStack {
                        Heading { icon: "local_gas_station"; textKey: "QZR_Frontend_RuleKind_Refuelling"; hintKey: "Rules.Refuelling.Hint" }
                        Switch { id: refuellingToggle }
                    }
                }
                CardColumn {
                    padding: Theme.gap

                    HStack {
                        Heading { icon: "sports_score"; textKey: "QZR_Frontend_RuleKind_DoublePoints"; hintKey: "Rules.DoublePoints.Hint" }
                        Switch { id: doublePointsToggle }
                    }
                }
            }
        }
    }
}
