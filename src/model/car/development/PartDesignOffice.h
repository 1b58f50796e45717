#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/ModelObject.h"
#include "model/car/CarPartType.h"

namespace undercut {

class CarPart;
class Driver;
class StaffMember;

/// A part that is being designed, or is finished and waiting to be fitted.
struct DesignJob {
    bool IsFinished() const { return weeksRemaining == 0; }
    /// 0 to 1.
    float GetProgress() const;
    void Serialise(Archive& archive);

    std::shared_ptr<CarPart> part;
    int weeksRemaining = 0;
    int conditionDelta = 0;  // The luck of the build, hidden until the result is revealed; then what it changed.
    int levelDelta = 0;
    bool revealed = false;
};

/// Where the player's staff design new parts.
class PartDesignOffice : public ModelObject {
public:
    enum class Focus { Level, Condition };

    /// A figure that a design would reach, and how much of it the staff add.
    struct Preview {
        int value;
        int gain;
    };

    static constexpr int kBaseCondition = 40;

    // Planning a design. Staff are given by their roster slots; the lead may be null.
    void SetPartType(CarPartType type);
    CarPartType GetSelectedPartType() const { return selectedPartType; }
    static int StaffContribution(const StaffMember& member, Focus focus, const StaffMember* lead, CarPartType type);
    int ComputeDesignLevel(const std::vector<int>& slots, const StaffMember* lead) const;
    int ComputeDesignCondition(const std::vector<int>& slots, const StaffMember* lead) const;
    Preview PreviewLevel(const std::vector<int>& slots, const StaffMember* lead) const;
    Preview PreviewCondition(const std::vector<int>& slots, const StaffMember* lead) const;
    /// Asks the player to confirm the cost, then starts the design; `onPosted` runs when the post about it is closed.
    void Commission(const StaffMember* lead, const std::vector<int>& levelSlots, const std::vector<int>& conditionSlots,
                    std::function<void()> onPosted);
    void StartDesign(const StaffMember* lead, const std::vector<int>& levelSlots,
                     const std::vector<int>& conditionSlots);

    // Work in progress.
    const std::vector<DesignJob>& GetJobs() const { return jobs; }
    bool HasJobs() const { return !jobs.empty(); }
    const DesignJob* FindJob(CarPartType type) const;
    bool IsDesigning(CarPartType type) const;
    int GetWeeksRemaining(CarPartType type) const;
    void AdvanceWeek();
    void FinishAllNow();

    // Finished designs, taken in the order in which they were started.
    bool HasFinishedJob() const;
    const DesignJob* GetFinishedJob() const;
    std::shared_ptr<CarPart> GetFinishedPart() const;
    CarPartType GetFinishedPartType() const;
    void PostDesignFinished() const;
    /// Applies the luck of the build and enters the part in the records: once, however often it is shown.
    const DesignJob* RevealFinishedJob();
    /// Whether the part is one of the office's own designs, rather than one that came from elsewhere.
    bool IsDesign(const CarPart& part) const;
    /// Closes the job of a part that is now on the driver's car; true when another finished design is waiting.
    bool FitDesignedPart(const CarPart& part, const Driver& driver);
    /// Does nothing for a part that came from elsewhere.
    void RemoveJob(const CarPart& part);

    /// Designs finished this season.
    int GetCompletedCount() const { return completedCount; }
    void ResetCompletedCount() { completedCount = 0; }

    void Serialise(Archive& archive) override;

private:
    int SumContributions(const std::vector<int>& slots, Focus focus, const StaffMember* lead) const;
    void AdvanceJobs(bool finishAll);

    std::vector<DesignJob> jobs;
    CarPartType selectedPartType = CarPartType::Brakes;
    int referenceLevel = 0;  // The better of the two cars' parts when the type was selected.
    int completedCount = 0;
};

}  // namespace undercut
