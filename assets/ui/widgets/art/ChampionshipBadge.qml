import QtQuick
import QtQuick.Layouts
import Undercut

// A championship's icon, name, money and number of races, without a card of its own; about 280 high.
VStack {
    component FigureCaption: Caption {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignBottom
        wraps: true
        horizontalAlignment: Text.AlignHCenter
    }
    component Figure: Title {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        font.pixelSize: figures.figureSize
        horizontalAlignment: Text.AlignHCenter
    }

    Script { type: "ChampionshipBadge"; fields: ({ prizeFundText: prizeFund, secondFigureText: audience, eventsText: races }) }

    ChampionshipIconImage { id: iconImage; Layout.fillWidth: true; Layout.fillHeight: true; large: true }
    VStack {
        spacing: 2

        Caption { id: tierText; horizontalAlignment: Text.AlignHCenter }
        Title { id: nameText; horizontalAlignment: Text.AlignHCenter }
    }
    // Three equal columns, so that a short figure still leaves its caption room. The captions and the figures are the
    // two rows of one grid, so that a caption of two lines lifts the others with it and the figures keep one line.
    GridLayout {
        id: figures

        // The largest whole size at which every figure fits its column. All three take it, so that money too long for
        // its column does not shrink alone beside the number of races.
        readonly property int figureSize: Math.max(Theme.captionSize, Math.min(Theme.titleSize, ...[prizeFund, audience, races].map(figure => figure.text === "" ? Theme.titleSize : Math.floor(Theme.titleSize * figure.width / fullSize.advanceWidth(figure.text)))))

        columns: 3
        columnSpacing: Theme.gap
        rowSpacing: 2

        FigureCaption { textKey: "SeriesCard.PrizeFund" }
        FigureCaption { textKey: "SeriesCard.Audience" }
        FigureCaption { textKey: "SeriesCard.Races" }
        Figure { id: prizeFund }
        Figure { id: audience }
        Figure { id: races }

        FontMetrics {
            id: fullSize
            font { family: prizeFund.font.family; weight: prizeFund.font.weight; pixelSize: Theme.titleSize }
        }
    }
}
