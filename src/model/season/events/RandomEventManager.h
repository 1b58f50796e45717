#pragma once

#include <memory>
#include <vector>

#include "base/Ref.h"
#include "model/ModelObject.h"

namespace undercut {

class RandomEventDefinition;
class RandomEventTable;

/// Spreads six random events over each season and picks one that fits when its week comes.
class RandomEventManager : public ModelObject {
public:
    RandomEventManager();
    ~RandomEventManager() override;

    void Initialise();
    void OnLoaded();
    void Release();

    void ScheduleSeasonEvents();
    void OnSunday();
    /// An event that is not triggered within its week is lost.
    bool IsEventPending() const { return pending; }
    void TriggerEvent();
    /// Shows any event, whether it fits or not.
    void TriggerRandomEvent();
    /// Shows that event if it fits.
    void TriggerEventAt(int index);
    void OnEventAnswered();

    bool HasCurrentEvent() const;
    const RandomEventTable& GetTable() const;

    void Serialise(Archive& archive) override;

    Ref<RandomEventDefinition> currentEvent;  // Being shown or answered.
    std::vector<int> eventWeeks;
    int answeredCount = 0;

private:
    RandomEventDefinition& PickEvent();
    bool IsEligibleAt(int index) const;
    void ShowEvent(RandomEventDefinition& event);

    std::unique_ptr<RandomEventTable> table;
    std::vector<int> usedIndices;  // These wait until every other event has had its turn.
    bool pending = false;
};

}  // namespace undercut
