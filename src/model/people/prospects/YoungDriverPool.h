#pragma once

#include "model/people/prospects/YoungDriver.h"

#include <cstdint>

namespace undercut {

enum class FeedCategory : std::uint32_t;

/// The prospects that the player's team is following, one per slot.
class YoungDriverPool : public ModelObject {
public:
    static constexpr int kSlotCount = 3;

    // Scouting
    /// A candidate who is in no slot yet.
    std::shared_ptr<YoungDriver> CreateProspect();
    /// Does nothing when every slot is taken.
    void AddProspect(YoungDriver& prospect);
    void RemoveProspect(YoungDriver& prospect);
    void ReleaseSlot(int index);
    void MarkViewed(YoungDriver& prospect);

    // The season
    void AdvanceWeek();
    /// Reveals each prospect's trait of the race just run and fills reportCategories.
    void BuildWeekendReport();
    /// Builds the report on the race just run, unless that has been done.
    void OpenWeekendReport();
    /// Gives the prospects in focus their points and posts the report's news; does nothing the second time.
    void CloseWeekendReport(const std::vector<YoungDriver*>& inFocus);
    bool IsReportOpen() const { return reportOpen; }
    /// Turns the prospect into a free driver of the market and empties their slot.
    std::shared_ptr<Driver> PromoteProspect(YoungDriver& prospect);

    // Slots; each gives null where there is no prospect
    const std::array<std::shared_ptr<YoungDriver>, kSlotCount>& GetSlots() const { return slots; }
    YoungDriver* GetProspect(int index) const;
    YoungDriver* GetFirst() const;
    YoungDriver* GetNext(const YoungDriver& prospect) const;
    YoungDriver* GetPrevious(const YoungDriver& prospect) const;
    YoungDriver* GetRandom() const;
    int IndexOf(const YoungDriver& prospect) const;

    // Counts
    bool HasAny() const;
    /// In the winter: the player has still to choose a prospect, or to answer the one chosen.
    bool AwaitsDecision() const { return HasAny() || graduate != nullptr; }
    int CountFilled() const;
    int CountUnseen() const;
    bool HasSeveralUnseen() const;
    int GetReportBonus() const;
    bool AnyProspectHasTrait(int id) const;

    void Serialise(Archive& archive) override;

    std::vector<FeedCategory> reportCategories;  // The news about each slot; zero for none.
    std::shared_ptr<Driver> graduate;  // Chosen at the end of the programme, until the player has answered them.
    PersonList<YoungDriver> scouted;   // Found by the scouts and paid for, until the player enrols their picks.

private:
    YoungDriver* FindFilled(int start, int direction) const;

    std::array<std::shared_ptr<YoungDriver>, kSlotCount> slots;
    YoungDriver::BandPool bandPool = {0, 1, 1, 2, 2, 3, 3, 4};  // Each prospect's shuffle starts from the last one's.
    int reportedYear = 0;
    int reportedEvent = 0;
    bool reportOpen = false;
};

}  // namespace undercut
