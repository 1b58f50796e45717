#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class TyreSet;
enum class TyreCompoundType;

/// A tyre as a ring in its compound's colour, as full as the tyre is fresh, around the compound's letters.
class TyreCompoundIcon : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetTyre(TyreCompoundType compound, float condition);
    void ShowTyreSet(const TyreSet& tyres);
    /// Leaves the condition as it is.
    void SetCompound(TyreCompoundType compound);

private:
    Ref<Image> graphic;
    Ref<Label> letters;  // Optional.
};

}  // namespace undercut
