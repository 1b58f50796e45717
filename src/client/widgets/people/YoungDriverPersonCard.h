#pragma once

#include "client/widgets/people/PersonCard.h"

namespace undercut {

class YoungDriver;

/// A person card with what the scouts know of a prospect. Its own fields are optional too.
class YoungDriverPersonCard : public PersonCard {
public:
    void Wire(Fields& fields) override;
    void SetProspect(YoungDriver& prospect);

private:
    Ref<Label> categoryText, abilityText, talentText, workEthicText, characterText, charismaText, focusText;
    Ref<Image> abilityFill, talentFill;
    Ref<GameObject> releasedMarker;
};

/// A button that holds a prospect's card, or shows that it is empty.
class ProspectSlot : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetProspect(YoungDriver* prospect);

    Ref<Button> button;

private:
    Ref<YoungDriverPersonCard> card;
    Ref<GameObject> emptyObject;  // Optional.
};

/// Shows one object while the academy has prospects and another while it has none.
class YoungDriverIndicator : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Ref<GameObject> emptyObject, filledObject;
};

}  // namespace undercut
