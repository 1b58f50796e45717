// The orders of the market tables' columns. A column's key follows the direction; the tie-breaks by name do not.

#include "model/people/drivers/Driver.h"
#include "model/people/staff/StaffMember.h"

#include <algorithm>
#include <tuple>

namespace undercut {
namespace {

// Negating flips the direction but leaves 0 as it is, so ties remain ties either way.
int Directed(int order, bool ascending) {
    return ascending ? order : -order;
}

// Needs nothing but operator< of the key, so numbers and tuples both work: 2 against 5 gives -1, 5
// against 2 gives 1.
template <class Key>
int CompareKeys(const Key& a, const Key& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

// The sort must stay stable, because some callers sort by name first and rely on equal entries
// keeping that order. Every entry is dereferenced, so the list may not hold null.
template <class T, class Compare>
void SortPersons(PersonList<T>& list, Compare compare) {
    std::ranges::stable_sort(list, [&](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
}

// The key is worked out anew for both sides of each comparison, so it must give the same value
// throughout the sort.
template <class T, class Key>
void SortPersonsByKey(PersonList<T>& list, bool ascending, Key key) {
    SortPersons(list, [&](const T& a, const T& b) { return Directed(CompareKeys(key(a), key(b)), ascending); });
}

/// Those without a contract to speak of come last in either direction, by name.
template <class T, class Key>
void SortPersonsByContract(PersonList<T>& list, bool ascending, Key key) {
    SortPersons(list, [&](const T& a, const T& b) {
        // This order puts those with a real team first. Leaving out Directed keeps it the same in
        // a descending column.
        if (!Person::AreContractComparable(a, b)) return Person::CompareByTeamThenName(a, b);
        return Directed(CompareKeys(key(a.GetContract()), key(b.GetContract())), ascending);
    });
}

}  // namespace

template <class T>
void Person::SortByName(PersonList<T>& list, bool ascending) {
    SortPersons(list, [=](const T& a, const T& b) { return Directed(a.CompareTo(b), ascending); });
}

template <class T>
void Person::SortByNationality(PersonList<T>& list, bool ascending) {
    // The name pass must come first: the stable sort after it keeps that order within each
    // nationality. It ascends whatever the direction, so names still read from A to Z in a
    // descending list.
    SortByName(list, true);
    SortPersons(list,
                [=](const T& a, const T& b) { return Directed(a.nationality.CompareTo(b.nationality), ascending); });
}

template <class T>
void Person::SortByAge(PersonList<T>& list, bool ascending) {
    SortByName(list, true);
    // With Cole 30, Baker 25 and Adams 30, the name pass gives Adams, Baker, Cole. Descending by
    // age then gives Adams, Cole, Baker, the two aged 30 staying in name order.
    SortPersonsByKey(list, ascending, [](const T& person) { return person.GetAge(); });
}

template <class T>
void Person::SortByTeamThenName(PersonList<T>& list, bool ascending) {
    // The direction applies to the whole comparison here, so descending puts those without a team
    // first and reverses the names too.
    SortPersons(list, [=](const T& a, const T& b) { return Directed(CompareByTeamThenName(a, b), ascending); });
}

template <class T>
void Person::SortByChampionship(PersonList<T>& list, bool ascending) {
    SortPersons(list, [=](const T& a, const T& b) {
        // Tiers are compared only if both have a team. A 0 leads to the undirected tie-break,
        // which keeps those without a team last in either direction.
        const int byTier = BothHaveTeams(a, b) ? CompareByChampionshipTier(a, b) : 0;
        return byTier != 0 ? Directed(byTier, ascending) : CompareByTeamThenName(a, b);
    });
}

template <class T>
void Person::SortByContractAmount(PersonList<T>& list, bool ascending) {
    // The key takes the contract and not the person, and is called only for pairs that
    // AreContractComparable accepts.
    SortPersonsByContract(list, ascending, [](const Contract& contract) { return contract.amount; });
}

template <class T>
void Person::SortByContractSecondAmount(PersonList<T>& list, bool ascending) {
    SortPersonsByContract(list, ascending, [](const Contract& contract) { return contract.secondAmount; });
}

// The templates are declared in the header but defined here, so each element type that other files
// sort needs its own instantiations. A list of another type would not link without them.
template void Person::SortByName(PersonList<Driver>&, bool);
template void Person::SortByNationality(PersonList<Driver>&, bool);
template void Person::SortByAge(PersonList<Driver>&, bool);
template void Person::SortByTeamThenName(PersonList<Driver>&, bool);
template void Person::SortByChampionship(PersonList<Driver>&, bool);
template void Person::SortByContractAmount(PersonList<Driver>&, bool);
template void Person::SortByContractSecondAmount(PersonList<Driver>&, bool);
template void Person::SortByName(PersonList<StaffMember>&, bool);
template void Person::SortByNationality(PersonList<StaffMember>&, bool);
template void Person::SortByAge(PersonList<StaffMember>&, bool);
template void Person::SortByTeamThenName(PersonList<StaffMember>&, bool);
template void Person::SortByChampionship(PersonList<StaffMember>&, bool);
template void Person::SortByContractAmount(PersonList<StaffMember>&, bool);
template void Person::SortByContractSecondAmount(PersonList<StaffMember>&, bool);

void Driver::SortByStatsValue(PersonList<Driver>& list, bool ascending) {
    // No name pass comes before this sort or the other sorts by key below, so equal values keep
    // the order in which the list arrived.
    SortPersonsByKey(list, ascending, [](const Driver& driver) { return driver.stats.GetAbility(); });
}

void Driver::SortByRating(PersonList<Driver>& list, bool ascending) {
    SortPersonsByKey(list, ascending, [](const Driver& driver) { return driver.stats.GetRating(); });
}

void Driver::SortByContractValue(PersonList<Driver>& list, bool ascending) {
    SortPersonsByContract(list, ascending, [](const Contract& contract) { return contract.GetTerminationCost(); });
}

void Driver::SortByContractEndYear(PersonList<Driver>& list, bool ascending) {
    SortPersonsByContract(list, ascending, [](const Contract& contract) { return contract.endYear; });
}

void Driver::SortByAverageRating(PersonList<Driver>& list, bool ascending) {
    SortPersonsByKey(list, ascending, [](const Driver& driver) {
        // Potential decides first, then the rating, then age. The rating is negated, so at equal
        // potential a 70 comes before a 60 when ascending, as -70 is less than -60. Descending
        // reverses all three.
        return std::tuple(driver.stats.GetPotentialRating(), -driver.stats.GetRating(), driver.GetAge());
    });
}

void StaffMember::SortByFirstAttribute(PersonList<StaffMember>& list, bool ascending) {
    SortPersonsByKey(list, ascending, [](const StaffMember& member) { return member.stats.GetFirstAttributeValue(); });
}

void StaffMember::SortBySecondAttribute(PersonList<StaffMember>& list, bool ascending) {
    SortPersonsByKey(list, ascending, [](const StaffMember& member) { return member.stats.GetSecondAttributeValue(); });
}

void StaffMember::SortByThirdAttribute(PersonList<StaffMember>& list, bool ascending) {
    SortPersonsByKey(list, ascending, [](const StaffMember& member) { return member.stats.GetThirdAttributeValue(); });
}

void StaffMember::SortByCappedValue(PersonList<StaffMember>& list, bool ascending) {
    SortPersonsByKey(list, ascending, [](const StaffMember& member) { return member.stats.GetCappedValue(); });
}

void StaffMember::SortByCategoryTotal(PersonList<StaffMember>& list, bool ascending) {
    SortPersonsByKey(list, ascending, [](const StaffMember& member) { return member.stats.GetCountsTotal(); });
}

void StaffMember::SortByCategory(PersonList<StaffMember>& list, bool ascending) {
    // Orders by the index itself, not by a label of the category.
    SortPersonsByKey(list, ascending, [](const StaffMember& member) { return member.stats.categoryIndex; });
}

}  // namespace undercut
