import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "DriverCardsScreen"; fields: ({ screenId: "Tab.Drivers", defaultHudStatus: TabSet.Drivers, backGoesHome: true, cards: [firstCard, secondCard] }) }

    component SeatCard: PersonCard {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        nameSize: 28
        nameWraps: true
        showsTeam: false
        contract: PersonCard.Driver
        showsActions: true
        keepsAvailabilityRoom: true
        moreFields: ({ positionText: standing.value, pointsText: points.value, winsText: wins.value, podiumsText: podiums.value })

        HStack {
            spacing: 12
            Fact { id: standing; textKey: "Person.Championship"; valueSize: Theme.titleSize }
            Fact { id: points; textKey: "Widget.Career.Points"; valueSize: Theme.titleSize }
            Fact { id: wins; textKey: "Widget.Career.Wins"; valueSize: Theme.titleSize }
            Fact { id: podiums; textKey: "Widget.Career.Podiums"; valueSize: Theme.titleSize }
        }
    }

    VStack {
        anchors.fill: parent

        HStack {
            Layout.fillHeight: true
            SeatCard { id: firstCard; captionKey: "Person.Seat.1" }
            SeatCard { id: secondCard; captionKey: "Person.Seat.2" }
        }
        Card {
            id: academyCard
            Layout.fillWidth: true
            implicitHeight: 96

            Script { type: "YoungDriverIndicator"; fields: ({ filledObject: prospectSlots }) }

            HStack {
                id: academyRow
                anchors { fill: parent; margins: Theme.smallGap; leftMargin: 20; rightMargin: 12 }

                Icon { name: "school"; size: 40; color: Theme.text }
                Title { Layout.preferredWidth: 128; textKey: "Tab.Academy" }
                HStack {
                    id: emptyObject
                    Paragraph { color: Theme.quietText; textKey: "Academy.Invitation.Short" }
                    Button {
                        id: scoutButton
                        textKey: "Academy.Scout"
                        icon: "travel_explore"
                        Script { type: "ScreenLinkButton"; fields: ({ screenName: "YoungDriverScoutingScreen" }) }
                    }
                }
                HStack {
                    id: prospectSlots
                    spacing: 12
                    // The card keeps its height, so a long name is set smaller instead of pushing the place past its edges.
                    Repeater { model: 3; ProspectSlot { emptyKey: "Academy.EmptyPlace"; mostHeight: academyRow.height } }
                }
            }
        }
    }
}
