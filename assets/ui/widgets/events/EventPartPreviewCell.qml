import QtQuick
import QtQuick.Layouts
import Undercut

// A rival's part that is on offer.
PreviewCell {
    id: root

    Script { type: "EventPartPreviewCell"; fields: ({ captionText: root.caption, levelText: level.value, rankText: rank.value }) }

    HStack {
        PartPicture { id: picture; Layout.fillHeight: true; Layout.preferredWidth: root.width / 3 }
        VStack {
            spacing: Theme.smallGap
            HStack {
                Stat { id: level; textKey: "EventPopup.Level"; valueSize: Theme.numberSize }
                Stat { id: rank; textKey: "EventPopup.Rank"; valueSize: Theme.numberSize }
            }
            Bar { id: bar; color: Theme.positive }
        }
    }
}
