import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    Script { type: "VideoScreen"; fields: ({ excludeFromHistory: true, backgroundKind: BackgroundKind.MenuClip }) }

    CardColumn {
        anchors.centerIn: parent
        width: 440

        HStack {
            id: savingLayout

            Icon { name: "save"; size: 32; color: Theme.accent }
            Title { textKey: "Progress.Saving" }
        }
        HStack {
            id: loadingLayout

            Icon { name: "folder_open"; size: 32; color: Theme.accent }
            Title { textKey: "Progress.Loading" }
        }
        Bar { id: progressBar }
    }
}
