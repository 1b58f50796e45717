#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class LevelIcon;
class TyreCompoundIcon;
class UiItemList;
struct SetupRunRecord;

/// One run: its tyres, its set-up and its average lap.
class SetupHistoryRow : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetRecord(const SetupRunRecord& record, bool isBest);

private:
    Ref<TyreCompoundIcon> tyreIcon;
    Ref<LevelIcon> wearIcon;
    Ref<Label> aeroText, gearText, lapTimeText;
};

/// The set-ups that the commanded car has run, the fastest first.
class SetupHistoryList : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Refresh();

private:
    Ref<UiItemList> runs;
    Ref<GameObject> emptyNotice;  // Says that each run will be listed.
};

}  // namespace undercut
