import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    component Tier: Card {
        id: tier

        default property alias nodes: grid.data
        property alias titleKey: heading.textKey
        property alias progress: progress
        property int rowCount: 2

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 60 * rowCount + 18

        Item {
            id: grid

            readonly property int rows: tier.rowCount

            anchors { fill: parent; margins: 12; leftMargin: Theme.gap; rightMargin: Theme.gap }

            VStack {
                width: 152
                spacing: 0

                Title { id: heading }
                Note { id: progress }
            }
        }
    }

    Script { type: "UpgradeDetailScreen"; fields: ({ screenId: "Tab.Upgrades", defaultHudStatus: TabSet.Cars }) }

    HStack {
        anchors.fill: parent

        VStack {
            id: treeView

            Script {
                type: "UpgradeTreeView"
                fields: ({ nodes: treeView, progressTexts: [factory.progress, business.progress, drivers.progress] })
            }
            ToggleGroup {}

            Tier {
                id: factory

                titleKey: "Upgrades.Tier.0"

                UpgradeTreeNode { id: studio; upgrade: Upgrade.DesignStudio }
                UpgradeTreeNode { id: projects; upgrade: Upgrade.ProjectOffice; from: studio; column: 1 }
                UpgradeTreeNode { upgrade: Upgrade.ShakerRig; from: projects; column: 2; row: 0 }
                UpgradeTreeNode { id: tunnel; upgrade: Upgrade.WindTunnel; from: projects; column: 2 }
                UpgradeTreeNode { id: composites; upgrade: Upgrade.CompositesShop; from: tunnel; column: 3; row: 0 }
                UpgradeTreeNode { id: dyno; upgrade: Upgrade.EngineDyno; from: tunnel; column: 3 }
                UpgradeTreeNode { upgrade: Upgrade.GearboxRig; from: composites; column: 4; row: 0 }
                UpgradeTreeNode { upgrade: Upgrade.PrecisionMachining; from: dyno; column: 4 }
            }
            Tier {
                id: business

                titleKey: "Upgrades.Tier.1"
                rowCount: 3

                UpgradeTreeNode { id: marketing; upgrade: Upgrade.MarketingOffice }
                UpgradeTreeNode { id: hospitality; upgrade: Upgrade.HospitalitySuite; from: marketing; column: 1 }
                UpgradeTreeNode { upgrade: Upgrade.SupplierNetwork; from: marketing; column: 1; row: 2 }
                UpgradeTreeNode { upgrade: Upgrade.ChassisWorkshop; from: hospitality; column: 2; row: 0 }
                UpgradeTreeNode { id: media; upgrade: Upgrade.MediaCentre; from: hospitality; column: 2 }
                UpgradeTreeNode { upgrade: Upgrade.TeamShop; from: hospitality; column: 2; row: 2 }
                UpgradeTreeNode { id: purchasing; upgrade: Upgrade.PurchasingOffice; from: media; column: 3 }
                UpgradeTreeNode { upgrade: Upgrade.VisitorCentre; from: purchasing; column: 4 }
            }
            Tier {
                id: drivers

                titleKey: "Upgrades.Tier.2"

                UpgradeTreeNode { id: karts; upgrade: Upgrade.KartTrack }
                UpgradeTreeNode { upgrade: Upgrade.ReactionGym; from: karts; column: 1; row: 0 }
                UpgradeTreeNode { id: coaching; upgrade: Upgrade.CoachingStaff; from: karts; column: 1 }
                UpgradeTreeNode { upgrade: Upgrade.TelemetryCentre; from: coaching; column: 2; row: 0 }
                UpgradeTreeNode { id: weather; upgrade: Upgrade.WeatherStation; from: coaching; column: 2 }
                UpgradeTreeNode { upgrade: Upgrade.InductionProgramme; from: weather; column: 3; row: 0 }
                UpgradeTreeNode { id: lab; upgrade: Upgrade.SportsScienceLab; from: weather; column: 3 }
                UpgradeTreeNode { upgrade: Upgrade.DriverSimulator; from: lab; column: 4 }
            }
        }
        UpgradeItemPanel { id: itemPanel; Layout.preferredWidth: 328; Layout.fillHeight: true }
    }
}
