import QtQuick
import QtQuick.Layouts
import Undercut

ScreenFrame {
    id: root

    property bool creating

    Script {
        type: "DetailTabsScreen"
        fields: ({ screenId: "PersonEditor.Title.Create", requiredInputs: namePanel.nameInputs,
                   panels: [namePanel, portraitPanel, driverPanel, staffPanel] })
    }
    Script {
        type: "HudContextObjects"
        fields: ({ defaultTabs: [
            { targetObject: namePanel, labelKey: "PersonEditor.Details", icon: "badge" },
            { targetObject: portraitPanel, labelKey: "PersonEditor.Look", icon: "face" },
            { targetObject: driverPanel, labelKey: "PersonEditor.Attributes", icon: "tune" },
            { targetObject: staffPanel, labelKey: "PersonEditor.Attributes", icon: "tune" }
        ] })
    }

    PersonPreview { id: personPreview; captionKey: root.creating ? "Tab.Principal" : "PersonEditor.Preview" }
    PersonNamePanel { id: namePanel; preview: personPreview; asksName: !root.creating }
    PortraitEditorPanel { id: portraitPanel; portrait: personPreview.holder; namePanel: namePanel; asksGender: !root.creating }
    PersonAttributesPanel { id: driverPanel }
    StaffAttributesPanel { id: staffPanel }
}
