import QtQuick
import QtQuick.Layouts
import Undercut

PopupFrame {
    component Point: HStack {
        property alias icon: glyph.name
        property alias textKey: words.textKey

        Icon { id: glyph; size: 36; color: Theme.link }
        Paragraph { id: words }
    }

    titleKey: "PitWall.Refuelling.Title"

    Script { type: "SimplePopupPanel"; fields: ({ coversScreen: false }) }

    Point { icon: "local_gas_station"; textKey: "PitWall.Refuelling.Tank" }
    Point { icon: "speed"; textKey: "PitWall.Refuelling.Weight" }
    Point { icon: "timer"; textKey: "PitWall.Refuelling.Stops" }
    PrimaryButton { id: okButton; Layout.alignment: Qt.AlignRight; textKey: "Common.Ok" }
}
