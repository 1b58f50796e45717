import QtQuick
import Undercut

// The buildings of the upgrade tree (UpgradeId.h).
QtObject {
    enum Value {
        DesignStudio, ShakerRig, ProjectOffice, GearboxRig, WindTunnel, CompositesShop, EngineDyno, PrecisionMachining,
        MarketingOffice, ChassisWorkshop, HospitalitySuite, PurchasingOffice, SupplierNetwork, TeamShop, MediaCentre, VisitorCentre,
        KartTrack, TelemetryCentre, WeatherStation, SportsScienceLab, ReactionGym, CoachingStaff, DriverSimulator, InductionProgramme
    }
}
