#pragma once

#include "engine/UiFwd.h"

namespace undercut {

/// Two bars that rate the player's car for tyre wear and for fuel use, filled whenever the panel is shown.
class CarRatingPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Low, medium or high for a rating from 0 to 1, with its colour.
    static void SetRatingLabel(Label* word, Graphic* graphic, float rating);

protected:
    void OnEnable() override;

private:
    struct Rating {
        void Wire(Fields& fields);
        void Show(float value) const;

        Ref<Slider> bar;
        Ref<Label> word;
        Ref<Label> percentage;
        Ref<Graphic> graphic;
    };

    Rating tyres;
    Rating fuel;
};

}  // namespace undercut
