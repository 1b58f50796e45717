import QtQuick
import QtQuick.Layouts
import Undercut

// The game's navigation: the home screen's tabs lead to the sections, and each section's tabs to all its screens.
Item {
    id: root

    property int groupId: 0

    readonly property var upgradeCounters: [GameCounter.Upgrades0, GameCounter.Upgrades1, GameCounter.Upgrades2]
    readonly property var sponsorCounters: [GameCounter.Sponsors0, GameCounter.Sponsors1, GameCounter.Sponsors2,
                                            GameCounter.Sponsors3, GameCounter.Sponsors4, GameCounter.Sponsors5]
    // The driver's traits and career are the profile's own tabs, so the driver's tab stays lit on them.
    readonly property var driverPages: ({ siblingScreens: ["DriverTraitsScreen", "DriverCareerScreen"] })
    readonly property var home: tab("TeamOverview", "Tab.Home", "home")
    readonly property var carTabs: [
        home,
        tab("TeamDrivers", "Tab.Garage", "directions_car"),
        tab("PartOffers", "Tab.PartOffers", "shopping_cart", { counters: [GameCounter.PartOffers], duringSeasonOnly: true }),
        tab("PartChoice", "Tab.Design", "architecture", { duringSeasonOnly: true }),
        tab("UpgradeDetail", "Tab.Upgrades", "factory", { counters: upgradeCounters }),
        tab("Investment", "Tab.Development", "trending_up")
    ]

    function tab(screen, labelKey, icon, more) {
        return Object.assign({ screenName: screen + "Screen", labelKey: labelKey, icon: icon }, more)
    }

    function personTab(screen, icon, kind, index, more) {
        return tab(screen, "", icon, Object.assign({ personKind: kind, personIndex: index }, more))
    }

    Script {
        type: "BottomBarTabs"
        fields: ({ groupId: root.groupId, modeTabSets: [
            { mode: TabSet.Home, tabs: [
                root.home,
                root.tab("DriverCards", "Tab.Drivers", "sports_motorsports", { counters: [GameCounter.MarketDrivers] }),
                root.tab("TeamDrivers", "Tab.Cars", "build", { counters: root.upgradeCounters.concat([GameCounter.PartOffers]) }),
                root.tab("TeamStaff", "Tab.Staff", "groups", { counters: [GameCounter.StaffCandidates] }),
                root.tab("Sponsors", "Tab.Sponsors", "handshake", { counters: root.sponsorCounters }),
                root.tab("SeasonHistory", "Tab.Season", "emoji_events"),
                root.tab("RecentFeed", "Tab.Feed", "forum", { counters: [GameCounter.Feed] })
            ] },
            { mode: TabSet.Drivers, tabs: [
                root.home,
                root.tab("DriverCards", "Tab.LineUp", "sports_motorsports"),
                root.personTab("DriverDetail", "person", TabSubject.Driver, 0, root.driverPages),
                root.personTab("DriverDetail", "person", TabSubject.Driver, 1, root.driverPages),
                root.tab("PersonMarket", "Tab.Market", "person_search", { counters: [GameCounter.MarketDrivers] }),
                root.tab("YoungDriverList", "Tab.Academy", "school")
            ] },
            { mode: TabSet.Cars, tabs: root.carTabs },
            { mode: TabSet.CarsWithReview, tabs: root.carTabs },
            { mode: TabSet.Staff, tabs: [
                root.home,
                root.tab("TeamStaff", "Tab.Staff", "groups"),
                root.tab("StaffMarket", "Tab.Market", "person_search", { counters: [GameCounter.StaffCandidates] })
            ] },
            { mode: TabSet.Season, tabs: [
                root.home,
                root.tab("SeasonHistory", "Tab.Standings", "emoji_events"),
                root.tab("SeasonCalendar", "Tab.Calendar", "calendar_month"),
                root.tab("TeamDetail", "Tab.Teams", "flag"),
                root.tab("TextMessage", "Tab.Rankings", "leaderboard"),
                root.tab("ChampionshipRules", "Tab.Rules", "gavel")
            ] },
            { mode: TabSet.Business, tabs: [
                root.home,
                root.tab("Sponsors", "Tab.Sponsors", "handshake", { counters: root.sponsorCounters }),
                root.tab("Finance", "Tab.Finances", "account_balance"),
                root.tab("PlayerStats", "Tab.Principal", "badge")
            ] },
            { mode: TabSet.RaceViews, tabs: [
                root.tab("RaceStandings", "Tab.Standings", "format_list_numbered"),
                root.tab("TyreSelection", "Tab.Tyres", "tire_repair"),
                root.tab("WeatherForecast", "Tab.Weather", "cloud"),
                root.tab("EventInfo", "Tab.Circuit", "route")
            ] }
        ] })
    }

    HStack {
        id: buttons
        anchors.fill: parent
        spacing: 0

        ToggleGroup {}
        HudTab { visible: false }
        HudTab { visible: false }
        HudTab { visible: false }
        HudTab { visible: false }
        HudTab { visible: false }
        HudTab { visible: false }
        HudTab { visible: false }
        HudTab { visible: false }
        Item { Layout.fillWidth: true; Layout.preferredWidth: 0 }
    }
}
