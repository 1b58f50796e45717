import QtQuick
import Undercut

TitleCeremony { type: "TeamIntroScreen"; titleKey: "Title.Teams" }
