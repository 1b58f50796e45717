import QtQuick
import Undercut

TitleCeremony { type: "ChampionDriverScreen"; titleKey: "Title.Drivers" }
