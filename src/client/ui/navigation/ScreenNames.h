/*
 * Gives each screen's scene name one compile-time constant, so that code asks for a screen by
 * symbol and not by a string typed in place. The values are the keys that UiManager passes to
 * ScreenGroups for lookup, and that IsCurrent compares with the name of the screen on display. The
 * compiler cannot check a value against the scenes: a wrong one still builds, and shows up only
 * when FindScreen logs an error and returns null, after which ShowScreen does nothing. The views
 * point at string literals, which live as long as the program, so a view may be kept without
 * copying its text. The headings only sort the names for readers; no code reads them.
 */
#pragma once

#include <string_view>

/// The scene name of every screen. docs/screens.md shows how they lead to one another.
namespace undercut::Screens {

// Always loaded.
inline constexpr std::string_view kModeSwitch = "ModeSwitchScreen";
// kMainMenu at the end of the list takes its value from here, so a change to this string also
// changes where a request for the main menu leads.
inline constexpr std::string_view kLinks = "LinksScreen";
inline constexpr std::string_view kOptions = "OptionsScreen";
inline constexpr std::string_view kVideo = "VideoScreen";
inline constexpr std::string_view kSceneTransition = "SceneTransitionScreen";
inline constexpr std::string_view kIntroVideo = "IntroVideoScreen";
inline constexpr std::string_view kNewGame = "NewGameScreen";
inline constexpr std::string_view kSaveSlots = "SaveSlotsScreen";
inline constexpr std::string_view kPlainHud = "PlainHudScreen";

// Career set-up and single events.
inline constexpr std::string_view kPlayerName = "PlayerNameScreen";
inline constexpr std::string_view kDetailTabs = "DetailTabsScreen";
inline constexpr std::string_view kTeamIdentity = "TeamIdentityScreen";
inline constexpr std::string_view kTeamSelect = "TeamSelectScreen";
inline constexpr std::string_view kCircuitSelect = "CircuitSelectScreen";

// The hub.
inline constexpr std::string_view kTeamOverview = "TeamOverviewScreen";
inline constexpr std::string_view kRecentFeed = "RecentFeedScreen";
inline constexpr std::string_view kRaceWeekendPreview = "RaceWeekendPreviewScreen";
inline constexpr std::string_view kFinance = "FinanceScreen";
inline constexpr std::string_view kPlayerStats = "PlayerStatsScreen";
inline constexpr std::string_view kSponsors = "SponsorsScreen";
inline constexpr std::string_view kSeasonHistory = "SeasonHistoryScreen";
inline constexpr std::string_view kSeasonCalendar = "SeasonCalendarScreen";
inline constexpr std::string_view kTeamDetail = "TeamDetailScreen";
inline constexpr std::string_view kTextMessage = "TextMessageScreen";
inline constexpr std::string_view kChampionshipRules = "ChampionshipRulesScreen";
inline constexpr std::string_view kEventTitleCard = "EventTitleCardScreen";
// Three values end in "StandingsScreen": this one, kRaceStandings and kSessionStandings. IsCurrent
// compares whole strings, so it tells them apart, but a test on the ending alone would not.
inline constexpr std::string_view kStandings = "StandingsScreen";

// People.
inline constexpr std::string_view kDriverCards = "DriverCardsScreen";
inline constexpr std::string_view kDriverDetail = "DriverDetailScreen";
inline constexpr std::string_view kDriverCareer = "DriverCareerScreen";
inline constexpr std::string_view kDriverTraits = "DriverTraitsScreen";
// A different scene from kDriverTraits, although both values begin with "DriverTrait". Neither
// string is a prefix of the other, since they part at the next letter.
inline constexpr std::string_view kDriverTraitNews = "DriverTraitNewsScreen";
inline constexpr std::string_view kPersonMarket = "PersonMarketScreen";
inline constexpr std::string_view kContractOffer = "ContractOfferScreen";
inline constexpr std::string_view kDriverSigning = "DriverSigningScreen";
inline constexpr std::string_view kDriverReplacement = "DriverReplacementScreen";
inline constexpr std::string_view kTeamStaff = "TeamStaffScreen";
inline constexpr std::string_view kStaffMember = "StaffMemberScreen";
inline constexpr std::string_view kStaffMarket = "StaffMarketScreen";
// Separate from kTeamStaff and kStaffMember. This value is itself the ending of "TeamStaffScreen",
// so a search for it inside another name would find both; compare for equality.
inline constexpr std::string_view kStaff = "StaffScreen";
inline constexpr std::string_view kYoungDriverScouting = "YoungDriverScoutingScreen";
inline constexpr std::string_view kYoungDriverList = "YoungDriverListScreen";
inline constexpr std::string_view kYoungDriverReport = "YoungDriverReportScreen";
inline constexpr std::string_view kYoungDriverDetail = "YoungDriverDetailScreen";

// Cars.
inline constexpr std::string_view kTeamDrivers = "TeamDriversScreen";
inline constexpr std::string_view kCarSlots = "CarSlotsScreen";
inline constexpr std::string_view kPartOffers = "PartOffersScreen";
inline constexpr std::string_view kPartFitting = "PartFittingScreen";
inline constexpr std::string_view kPartChoice = "PartChoiceScreen";
inline constexpr std::string_view kPartDesign = "PartDesignScreen";
inline constexpr std::string_view kDesignResult = "DesignResultScreen";
inline constexpr std::string_view kUpgradeDetail = "UpgradeDetailScreen";
inline constexpr std::string_view kInvestment = "InvestmentScreen";
inline constexpr std::string_view kCarComparisonReveal = "CarComparisonRevealScreen";

// The race weekend.
inline constexpr std::string_view kSeasonIntro = "SeasonIntroScreen";
inline constexpr std::string_view kRace = "RaceScreen";
inline constexpr std::string_view kRaceStandings = "RaceStandingsScreen";
inline constexpr std::string_view kTyreSelection = "TyreSelectionScreen";
inline constexpr std::string_view kEventInfo = "EventInfoScreen";
inline constexpr std::string_view kWeatherForecast = "WeatherForecastScreen";
inline constexpr std::string_view kSessionGrid = "SessionGridScreen";
inline constexpr std::string_view kSessionTiming = "SessionTimingScreen";
inline constexpr std::string_view kPostRace = "PostRaceScreen";
inline constexpr std::string_view kSessionSponsorBriefing = "SessionSponsorBriefingScreen";
inline constexpr std::string_view kSessionSponsorResult = "SessionSponsorResultScreen";
inline constexpr std::string_view kRaceResult = "RaceResultScreen";
inline constexpr std::string_view kSessionStandings = "SessionStandingsScreen";
// The only value that ends in "Panel" and not in "Screen". A name can therefore not be derived
// from its constant: kRace gives "RaceScreen", but kRaceControl gives "RaceControlPanel".
inline constexpr std::string_view kRaceControl = "RaceControlPanel";

// The end of a season.
inline constexpr std::string_view kChampionDriver = "ChampionDriverScreen";
inline constexpr std::string_view kTeamIntro = "TeamIntroScreen";
inline constexpr std::string_view kPrizeMoney = "PrizeMoneyScreen";
inline constexpr std::string_view kChampionshipComparison = "ChampionshipComparisonScreen";
inline constexpr std::string_view kPromotionChoice = "PromotionChoiceScreen";
inline constexpr std::string_view kSessionResults = "SessionResultsScreen";

// Aliases for a role and not scenes of their own. IsCurrent(kMainMenu) and IsCurrent(kLinks) give
// the same answer, and the current name reads "LinksScreen" in both cases. Pointing the role at
// another screen takes a change here alone, as long as callers that mean the role use the alias.
inline constexpr std::string_view kMainMenu = kLinks;
// Holds "TeamOverviewScreen", so it can be shown only while a loaded group lists that scene.
inline constexpr std::string_view kHome = kTeamOverview;

}  // namespace undercut::Screens
