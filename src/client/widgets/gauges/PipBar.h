#pragma once

#include <vector>

#include "engine/UiFwd.h"

namespace undercut {

class Driver;
class Team;

/// A small whole number as a row of pips, tinted by its share of the maximum and named in a word.
class PipBar : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// The scene needs at least `maximum` pips.
    void SetValue(int count, int maximum);
    void ShowSponsorAppeal(const Team& team);
    /// Of one driver, or of a pair together.
    void ShowMarketability(const Driver& driver, const Driver* secondDriver = nullptr);

private:
    std::vector<Ref<Graphic>> pips;
    Ref<Label> ratingText;     // Optional.
    Ref<Graphic> tintGraphic;  // Optional.
};

}  // namespace undercut
