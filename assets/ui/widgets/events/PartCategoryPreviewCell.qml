import QtQuick
import QtQuick.Layouts
import Undercut

// The chassis stat that would gain a point.
PreviewCell {
    id: root

    Script { type: "PartCategoryPreviewCell"; fields: ({ captionText: root.caption }) }

    HStack {
        CategoryIcon { id: categoryIcon; Layout.fillHeight: true; size: 64 }
        Title { id: categoryText }
    }
}
