/*
 * Checks the life of young drivers: how the pool creates them, gives each a season-long story of
 * traits, reports on it after weekends, and turns them into free drivers. Rules from
 * TraitRuleTable decide which trait may come next, and prospects who are in the pool together do
 * not share one. The report tests play a weekend before they build a report. Further tests cover
 * browsing the slots, the scouting fee, and report texts, which take their gender from
 * TextArgs::subject and their language from a global setting.
 */
#include "PeopleTest.h"
#include "model/feed/FeedCategory.h"
#include "model/people/prospects/Academy.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/text/TextArgs.h"
#include "text/Language.h"
#include "text/Localisation.h"

#include <set>

namespace undercut {
namespace {

class YoungDriverTest : public PeopleTest {
protected:
    static YoungDriverPool& pool() { return *game().youngDrivers; }

    static std::shared_ptr<YoungDriver> Scout() {
        // The prospect is returned whether or not a slot was free for him; with the pool full he
        // stays outside it.
        auto prospect = pool().CreateProspect();
        pool().AddProspect(*prospect);
        return prospect;
    }
};

TEST_F(YoungDriverTest, RatingsFallIntoBands) {
    YoungDriver prospect;
    // The edges belong to different sides: 20 already counts as 2, while 60 is still 3. 60.000004f
    // is the next float after 60, so the smallest step beyond it earns the fourth star.
    for (auto [rating, stars] : {std::pair{0.0f, 0}, {0.5f, 1}, {20.0f, 2}, {60.0f, 3}, {60.000004f, 4}, {100.0f, 5}}) {
        prospect.rating = rating;
        EXPECT_EQ(prospect.GetRatingStars(), stars) << rating;
    }
}

TEST_F(YoungDriverTest, EveryProspectGetsAStoryOfTheirOwnThatHoldsTogether) {
    for (int intake = 0; intake < 100; ++intake) {
        // Shared by the prospects of one intake and renewed for the next, since a trait may return
        // once its holder has left.
        std::set<int> told;
        for (int slot = 0; slot < YoungDriverPool::kSlotCount; ++slot) {
            const auto prospect = Scout();
            ASSERT_EQ(Count(prospect->traitIds), championship().GetEventCount());

            // Retold from the start, each trait must be allowed at the point where it comes.
            const std::vector<int> story = std::exchange(prospect->traitIds, {});
            // A streamer's story begins as a gamer's, so the kind is taken back before the first
            // trait is checked.
            if (prospect->prospectKind == ProspectKind::Streamer) prospect->prospectKind = ProspectKind::Gamer;
            for (int id : story) {
                const TraitRule& rule = *TraitRuleTable::FindById(id);
                // Share of the story told before this trait: the sixth of 20 is judged at 5 / 20 =
                // 0.25.
                prospect->traitFill = static_cast<float>(Count(prospect->traitIds)) / static_cast<float>(Count(story));
                // Checked before the trait is added and applied, because both change the prospect
                // that the rule looks at.
                EXPECT_TRUE(rule.MatchesKind(prospect->prospectKind) && rule.IsAllowed(*prospect)) << id;
                EXPECT_TRUE(told.insert(id).second) << id;
                prospect->traitIds.push_back(id);
                prospect->ApplyRule(rule, 1);
            }
        }
        // Empties the pool so that the next intake finds free slots and can use these traits
        // again.
        for (int slot = 0; slot < YoungDriverPool::kSlotCount; ++slot) pool().ReleaseSlot(slot);
    }
}

TEST_F(YoungDriverTest, ChoosingTraitsEndsEvenWhenNoneIsAllowed) {
    // Another prospect holds every trait but two, one of which can never be chosen.
    const auto hoarder = Scout();
    // Overwriting the list is enough to hold the traits, as the choice for a new prospect looks at
    // the lists of the others.
    hoarder->traitIds.clear();
    for (const TraitRule& rule : TraitRuleTable::GetAll()) {
        if (rule.id != 2 && rule.id != 188) hoarder->traitIds.push_back(rule.id);
    }
    // The season has room for more traits, but none except 2 can be chosen, so the story has to
    // stop at one instead of searching on.
    const auto prospect = Scout();
    EXPECT_THAT(prospect->traitIds, testing::ElementsAre(2));

    Career::PlayWeekend();
    pool().BuildWeekendReport();
    EXPECT_EQ(prospect->GetLatestReportRuleId(), 2);
    Career::PlayWeekend();
    pool().BuildWeekendReport();
    EXPECT_EQ(prospect->GetLatestReportRuleId(), TraitRule::kNone);
}

TEST_F(YoungDriverTest, OnlyBigChangesOfUnseenProspectsMakeTheNews) {
    constexpr int kLeap = 24, kSlump = 20, kFamous = 171, kSmallGain = 25;
    const struct {
        int trait;
        int marketability;
        bool viewed;
        FeedCategory news;
    } cases[] = {{kLeap, 0, false, FeedCategory::ProspectImproved},
                 {kSlump, 0, false, FeedCategory::ProspectSlumped},
                 {kFamous, 3, false, FeedCategory::ProspectMarketable},
                 {kSmallGain, 0, false, FeedCategory::None},
                 {kLeap, 3, true, FeedCategory::None}};
    const auto prospect = Scout();
    // One weekend makes the first trait the one due. No other is played between the cases, so each
    // list of one is read at the same place.
    Career::PlayWeekend();
    for (const auto& each : cases) {
        // Building a report changes the prospect, so his fields are set anew for each case.
        prospect->traitIds = {each.trait};
        prospect->potential = 100;
        // Gains start at 39 and the slump at 41, so that a big change crosses 40. The potential of
        // 100 leaves the rating room to rise.
        prospect->rating = each.trait == kSlump ? 41 : 39;
        prospect->weeklyStep = 0;
        prospect->characterBand = 0;
        prospect->marketabilityBand = each.marketability;
        prospect->viewed = each.viewed;
        pool().BuildWeekendReport();
        EXPECT_THAT(pool().reportCategories, testing::ElementsAre(each.news, FeedCategory::None, FeedCategory::None))
            << each.trait;
    }
}

TEST_F(YoungDriverTest, BrowsingSkipsEmptySlots) {
    const auto first = Scout(), middle = Scout(), last = Scout();
    // Three prospects fill the pool, so a fourth gets no slot and no index.
    EXPECT_EQ(pool().IndexOf(*Scout()), -1);
    pool().RemoveProspect(*middle);
    EXPECT_EQ(pool().GetNext(*first), last.get());
    EXPECT_EQ(pool().GetNext(*last), first.get());
    EXPECT_EQ(pool().GetPrevious(*first), last.get());
}

TEST_F(YoungDriverTest, ScoutingCostsTheSameInEverySeriesInTheFirstYearAndThenEachSeriesItsOwnFee) {
    for (const auto& [teamId, fee] : {std::pair{1, 1'000'000}, {11, 500'000}, {30, 250'000}}) {
        // A new career each time puts the clock back to the first year, where all three teams pay
        // 200,000.
        Career::StartWithTeam(teamId);
        EXPECT_EQ(Academy::GetScoutingFee(), 200'000) << teamId;
        game().clock->AdvanceDays(302, true);  // Into the next year.
        EXPECT_EQ(Academy::GetScoutingFee(), fee) << teamId;
    }
}

TEST_F(YoungDriverTest, PromotionKeepsThePersonAndTurnsTheRatingIntoPotential) {
    for (auto [rating, lowest, highest] : {std::tuple{0.0f, 12, 12}, {50.0f, 51, 60}, {100.0f, 111, 120}}) {
        const auto prospect = Scout();
        prospect->rating = rating;
        const auto driver = pool().PromoteProspect(*prospect);

        // SumAttributeGains is the room left up to 20 in six attributes, so 120 minus it is the
        // total potential: a rating of 0 gives 12, which is 2 apiece if spread evenly.
        EXPECT_THAT(120 - driver->stats.SumAttributeGains(), testing::AllOf(testing::Ge(lowest), testing::Le(highest)));
        // Ability is bounded twice; at a rating of 0 the average potential is 12 / 6 = 2, well
        // under the fixed limit of 8.
        EXPECT_LE(driver->stats.GetBaseAbility(), std::min(8.0f, driver->stats.GetAveragePotential()));
        EXPECT_EQ(driver->name, prospect->name);
        EXPECT_EQ(driver->nationality, prospect->nationality);
        EXPECT_EQ(driver->portrait, prospect->portrait);
        EXPECT_TRUE(driver->traits.HasTrait(TraitId::Rookie));
        EXPECT_TRUE(Contains(market().GetFreeDrivers(), driver));
        // Promotion takes the prospect out of the pool, so each round starts with an empty one.
        EXPECT_FALSE(pool().HasAny());
    }
}

// A girl or a boy can get any report that is not written for one of them, and its words agree with them.
TEST_F(YoungDriverTest, AReportReadsRightForAGirlOrABoy) {
    using enum Language;
    const struct {
        int trait;
        bool name;  // Else the description.
        Language language;
        // Words sought in the text. A trailing space or full stop can keep the two forms apart
        // where the boy's is the start of the girl's: "Сам" alone would also be found in "Сама".
        std::string_view boy, girl;
    } cases[] = {
        {21, true, French, "héritier", "héritière"},
        {21, true, Spanish, "heredero", "heredera"},
        {31, false, Portuguese, "julgado", "julgada"},
        {36, true, Portuguese, "Farto", "Farta"},
        {40, false, German, "Titel der Familie", "Titel der Familie"},
        {46, true, Russian, "Сам ", "Сама "},
        {63, false, Russian, "Учился", "Училась"},
        {68, true, Russian, "Претендент ", "Претендентка "},
        {77, true, Russian, "раскрылся", "раскрылась"},
        {79, true, Russian, "Самый юный", "Самая юная"},
        {104, true, Portuguese, "Nativo", "Nativa"},
        {106, true, German, "Fahrweise", "Fahrweise"},
        {106, true, Portuguese, "Pilotagem limpa", "Pilotagem limpa"},
        {106, true, Russian, "Чистая езда", "Чистая езда"},
        {108, false, Spanish, "despierto", "despierta"},
        {112, true, Portuguese, "Aversão", "Aversão"},
        {121, true, French, "Optimisateur", "Optimisatrice"},
        {121, true, Italian, "Ottimizzatore", "Ottimizzatrice"},
        {121, true, German, "Optimierer", "Optimiererin"},
        {121, true, Spanish, "Optimizador", "Optimizadora"},
        {121, true, Portuguese, "Otimizador", "Otimizadora"},
        {125, true, French, "Dernier ", "Dernière "},
        {125, true, Italian, "Ultimo ", "Ultima "},
        {125, true, German, "Der letzte Spätbremser", "Die letzte Spätbremserin"},
        {125, true, Spanish, "El último", "La última"},
        {125, true, Portuguese, "O último", "A última"},
        {125, true, Russian, "Последний", "Последняя"},
        {136, true, French, "Copié ", "Copiée "},
        {136, true, Italian, "Copiato", "Copiata"},
        {136, false, French, "inventeur", "inventrice"},
        {136, false, Italian, "inventore", "inventrice"},
        {136, false, German, "ihres Erfinders", "ihrer Erfinderin"},
        {136, false, Spanish, "inventor.", "inventora."},
        {136, false, Portuguese, "do inventor", "da inventora"},
        {136, false, Russian, "изобретателя", "изобретательницы"},
        {142, true, French, "Mangeur", "Mangeuse"},
        {142, true, German, "Reifenfresser", "Reifenfresserin"},
        {142, true, Russian, "Пожиратель ", "Пожирательница"},
        {142, false, German, "Passagier.", "Passagierin."},
        {142, false, Russian, "пассажиром", "пассажиркой"},
        {146, false, Italian, "il commissario", "la commissaria"},
        {146, false, Spanish, "comisario", "comisaria"},
        {146, false, Portuguese, "comissário", "comissária"},
        {149, true, Russian, "Болтун", "Болтунья"},
        {162, true, German, "Autodidakt", "Autodidaktin"},
        {163, true, Portuguese, "Acrobacias", "Acrobacias"},
        {163, true, Russian, "трюки", "трюки"},
        {169, true, German, "Nuschler", "Nuschlerin"},
        {170, true, German, "Guter Zuhörer", "Gute Zuhörerin"},
        {171, true, Russian, "победителя", "победительницы"},
        {173, true, Italian, "Sussurratore", "Sussurratrice"},
        {173, true, German, "Reifenflüsterer", "Reifenflüsterin"},
        {173, true, Spanish, "Susurrador ", "Susurradora"},
        {173, true, Portuguese, "Encantador ", "Encantadora"},
        {173, true, Russian, "Заклинатель ", "Заклинательница"},
        {174, true, Italian, "Quello vero", "Quella vera"},
        {178, true, French, "Arpenteur", "Arpenteuse"},
        {178, true, Italian, "Camminatore", "Camminatrice"},
        {178, true, German, "Streckengeher", "Streckengeherin"},
        {180, true, Russian, "Студент-", "Студентка-"},
        {181, true, French, "Pris ", "Prise "},
        {181, true, Italian, "Sorpreso", "Sorpresa"},
        {181, true, Spanish, "Pillado", "Pillada"},
        {183, true, French, "Tueur", "Tueuse"},
        {183, true, German, "Riesentöter", "Riesentöterin"},
        {186, true, Italian, "Vicino", "Vicina"},
        {186, true, Portuguese, "Próximo", "Próxima"},
        {187, false, Russian, "я выиграл»", "я выиграла»"},
        {188, true, German, "Wiederholungstäter", "Wiederholungstäterin"},
        {188, true, Russian, "Рецидивист", "Рецидивистка"},
        {196, false, French, "revenu inspiré", "revenue inspirée"},
        {196, false, Portuguese, "cheio", "cheia"},
        {198, true, Russian, "Герой ", "Героиня"},
    };
    const auto prospect = Scout();
    // The texts agree with whoever is the subject, so changing this prospect's gender is enough to
    // change them.
    TextArgs::subject = prospect;
    for (const auto& [trait, name, language, boy, girl] : cases) {
        const TraitRule& rule = *TraitRuleTable::FindById(trait);
        for (const Gender gender : {Gender::Male, Gender::Female}) {
            prospect->gender = gender;
            Localisation::SetLanguage(language);
            const std::string text = Localisation::GetText(name ? rule.GetNameKey() : rule.GetDescriptionKey());
            // Back to English before the check, so the language under test does not reach the
            // failure message or later tests.
            Localisation::SetLanguage(Language::English);
            EXPECT_THAT(text, testing::HasSubstr(std::string(gender == Gender::Female ? girl : boy)))
                << trait << " in " << GetLanguageName(language);
        }
    }
}

}  // namespace
}  // namespace undercut
