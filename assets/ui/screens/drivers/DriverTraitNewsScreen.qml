import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "DriverTraitNewsScreen"; fields: ({ screenId: "TraitNews.Title" }) }

    HStack {
        id: cards
        anchors.fill: parent

        SessionResultCard { Layout.fillHeight: true; captionKey: "Person.Seat.1"; AppearAnimator {} }
        SessionResultCard { Layout.fillHeight: true; captionKey: "Person.Seat.2"; AppearAnimator {} }
    }
}
