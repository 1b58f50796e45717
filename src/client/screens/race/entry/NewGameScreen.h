#pragma once

#include <array>
#include <optional>

#include "client/ui/navigation/ScreenBase.h"
#include "model/season/championship/ChampionshipDefinition.h"

namespace undercut {

class Championship;
class ChampionshipBadge;
class TintedTextureImage;

/// One championship to choose, with why it can or cannot be chosen.
class ChampionshipChoice : public Behaviour {
public:
    enum class Status { Open, Start, Current, Promotion, Higher, Lower };

    void Wire(Fields& fields) override;
    void Show(const Championship& championship, Status status);

    Ref<Toggle> toggle;
    Ref<Animator> highlight;

private:
    Ref<ChampionshipBadge> badge;
    Ref<TintedTextureImage> carImage;
    Ref<Label> descriptionText;
    Ref<Label> statusText;
};

/// The choice of a championship: for a new career, for a single event, and for next season once promotion is earned.
class NewGameScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    void Hide() override;
    bool ReturnFalseHook() override;

private:
    /// Chooses the tier kept, where it can still be chosen, over the default.
    void Refresh(std::optional<int> keptTier);
    Coroutine OfferPromotion(int tier);
    Championship* FindSelected() const;

    static void ConfirmNextSeason(const Championship& championship);
    static void StartSingleEvent(const Championship& championship);
    static void StartCareer(const Championship& championship);

    std::array<Ref<ChampionshipChoice>, kTierCount> choices;  // By tier.
    bool promotionOffered = false;                            // Its highlight has played since the screen was shown.
};

}  // namespace undercut
