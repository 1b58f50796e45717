// How the rows of the driver template table become drivers.

#include "base/Lists.h"
#include "model/database/DriverTemplateTable.h"
#include "model/game/Game.h"
#include "model/people/PersonRegistry.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {
namespace {

void CopyIdentity(const DriverTemplate& row, Driver& driver) {
    driver.SetName(std::string(row.firstName), std::string(row.lastName));
    driver.driverId = row.id;
    driver.SetNationalityByCode(row.countryCode);
    driver.gender = row.gender;
    driver.birthDate = DateTime(row.birthDate.year, row.birthDate.month, row.birthDate.day);
    driver.retirementAge = row.retirementAge;
    driver.retirementAgeOffset = row.retirementOffset;
    // The index doubles as the PortraitPart value, so the order of the six numbers in a row
    // matters.
    for (int part = 0; part < Count(row.portraitParts); ++part) {
        driver.portrait.StorePart(row.portraitParts[part], static_cast<PortraitPart>(part));
    }
}

void CopyAbilities(const DriverTemplate& row, Driver& driver) {
    for (const DriverAttribute attribute : kDriverAttributes) {
        const auto [value, potential] = At(row.attributes, attribute);
        driver.stats.SetAttribute(attribute, value, potential);
    }
    driver.stats.SetMarketability(row.marketability);
    driver.stats.SetSecondValue(row.secondValue);
    driver.wageBonus = row.wageBonus;
    driver.contract.contractRating = row.contractRating;
}

}  // namespace

void DriverTemplateTable::CreateFreeDrivers() const {
    for (const DriverTemplate& row : rows) {
        if (row.teamId == DriverTemplate::kNoTeam) CreateDriverFromTemplate(row, nullptr);
    }
}

// Needs team.id to be set already. Each call creates new drivers, so a second call for the same
// team would register them twice.
void DriverTemplateTable::CreateTeamDrivers(Team& team) const {
    for (const DriverTemplate& row : rows) {
        if (row.teamId == team.id) CreateDriverFromTemplate(row, &team);
    }
}

// A null team means a free driver. With a team, its championship must already be set, because the
// event count is read through it.
void DriverTemplateTable::CreateDriverFromTemplate(const DriverTemplate& row, Team* team) {
    Driver& driver = *Game::Current().persons->Create<Driver>();
    // Both copies come first, so that the driver reaches the market with name and abilities filled
    // in and the wage below is asked of a contract that already has its rating.
    CopyIdentity(row, driver);
    CopyAbilities(row, driver);
    Game::Current().driverMarket->AddDriver(driver);
    if (team) {
        const Money wage = driver.contract.GetWagePerEvent(team->championship->GetEventCount());
        team->SetDriver(driver, row.contractEndYear, wage, static_cast<DriverStatus>(row.teamStatus));
    } else {
        // A driver without a seat goes through Release, and the row's end year and team status are
        // not used.
        driver.contract.Release();
    }
}

}  // namespace undercut
