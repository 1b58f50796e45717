import QtQuick

// The counts of unseen things (GameCounters.h).
QtObject {
    enum Value {
        Feed, PartOffers, StaffCandidates, Sponsors0, Sponsors1, Sponsors2, Sponsors3, Sponsors4, Sponsors5,
        Upgrades0, Upgrades1, Upgrades2, MarketDrivers
    }
}
