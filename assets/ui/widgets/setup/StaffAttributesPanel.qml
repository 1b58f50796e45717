import QtQuick
import QtQuick.Layouts
import Undercut

EditorPanel {
    Script { type: "StaffAttributesPanel" }

    VStack {
        id: steppers
        Layout.fillHeight: false
        spacing: Theme.smallGap

        Repeater { model: 3; ValueStepper { editable: true; showsMinus: true; showsBonus: false; showsCeiling: false } }
    }
    FormField { textKey: "PersonEditor.Ability"; Bar { id: abilityFill; color: Theme.positive } }
    Spacer {}
    HStack {
        FormField { textKey: "PersonEditor.Leadership"; OptionSelector { id: leadershipSelector } }
        FormField {
            textKey: "PersonEditor.Speciality"

            HStack {
                spacing: Theme.smallGap

                OptionSelector { id: partSelector; wrap: true }
                PartIcon { id: partIcon }
            }
        }
    }
    FormField {
        textKey: "PersonEditor.Bonuses"

        HStack {
            id: bonusSelectors
            spacing: Theme.smallGap

            Repeater { model: 3; OptionSelector { wrap: true; label.font.pixelSize: Theme.smallSize } }
        }
    }
}
