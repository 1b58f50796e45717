import QtQuick
import QtQuick.Layouts
import Undercut

// A championship's icon, name, money and number of races, without a card of its own; about 280 high.
VStack {
    Script { type: "ChampionshipBadge"; fields: ({ prizeFundText: prizeFund.value, secondFigureText: audience.value, eventsText: races.value }) }

    ChampionshipIconImage { id: iconImage; Layout.fillWidth: true; Layout.fillHeight: true; large: true }
    VStack {
        spacing: 2

        Caption { id: tierText; horizontalAlignment: Text.AlignHCenter }
        Title { id: nameText; horizontalAlignment: Text.AlignHCenter }
    }
    HStack {
        // Three equal columns, so that a short figure still leaves its caption room.
        Stat { id: prizeFund; Layout.fillWidth: true; Layout.preferredWidth: 1; textKey: "SeriesCard.PrizeFund"; horizontalAlignment: Text.AlignHCenter }
        Stat { id: audience; Layout.fillWidth: true; Layout.preferredWidth: 1; textKey: "SeriesCard.Audience"; horizontalAlignment: Text.AlignHCenter }
        Stat { id: races; Layout.fillWidth: true; Layout.preferredWidth: 1; textKey: "SeriesCard.Races"; horizontalAlignment: Text.AlignHCenter }
    }
}
