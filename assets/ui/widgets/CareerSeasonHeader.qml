import QtQuick
import QtQuick.Layouts
import Undercut

// The captions above `CareerSeasonRow`s.
TableHeader {
    Caption { textKey: "Widget.Career.Year"; Layout.preferredWidth: 48 }
    Caption { textKey: "Widget.Career.Team" }
    Caption { textKey: "Widget.Career.Wins"; Layout.preferredWidth: 72; horizontalAlignment: Text.AlignRight }
    Caption { textKey: "Widget.Career.Podiums"; Layout.preferredWidth: 72; horizontalAlignment: Text.AlignRight }
    Caption { textKey: "Widget.Career.Points"; Layout.preferredWidth: 72; horizontalAlignment: Text.AlignRight }
}
