import QtQuick
import Undercut

// A bottom bar with two groups of tabs, for `WidgetTest`.
Item {
    width: 1280
    height: 720

    Script { type: "TeamHudBar"; fields: ({ tabGroups: [first, second] }) }

    IconButton { id: menuButton; icon: "menu" }
    Item { id: menuPanel }
    Item { id: teamObject }
    HudTabs { id: first; y: 100; width: 1280; height: 64 }
    HudTabs { id: second; groupId: 1; y: 200; width: 1280; height: 64 }
}
