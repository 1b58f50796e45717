#pragma once

#include <array>
#include <vector>

#include "engine/UiFwd.h"

namespace undercut {

class Circuit;
class CountryFlagImage;
class StaticIconImage;

/// The picture of a circuit's venue.
class CircuitFlagImage : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetCircuit(const Circuit& circuit);

private:
    Ref<Image> image;
};

/// The flag, the name of the race and the country.
class CircuitHeading : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetCircuit(const Circuit& circuit);

private:
    Ref<CountryFlagImage> flag;
    Ref<Label> titleText;
    Ref<Label> countryText;
};

/// The parts that matter most at a circuit.
class KeyPartIcons : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// Null hides every icon.
    void SetCircuit(const Circuit* circuit);

private:
    std::vector<Ref<GameObject>> chips;
    std::vector<Ref<StaticIconImage>> icons;
    std::vector<Ref<Label>> names;
    Ref<GameObject> noneObject;
};

/// A circuit's corners and share of full throttle, each with the band that it falls in.
class RaceWeekendRow : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// Shows the circuit of the weekend under way; between weekends it keeps what it has.
    void Refresh();
    void Setup(const Circuit& circuit);

protected:
    void OnEnable() override;

private:
    Ref<Label> cornersText;
    Ref<Label> throttleText;
    bool followsSession = true;  // Refreshes itself whenever it comes up.
};

/// Writes "Round 4 of 10"; `eventIndex` counts from 0.
void SetRoundText(Label* label, int eventIndex, int eventCount);

}  // namespace undercut
