#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class Championship;

/// A championship's icon.
class ChampionshipIconImage : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetChampionship(const Championship& championship);
    void SetIcon(int tier);

private:
    bool large = false;  // With laurels.
    Ref<Image> image;
};

/// A championship's icon with its name beside it.
class ChampionshipLogoImage : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetChampionship(const Championship& championship);

private:
    Ref<Image> image;
};

enum class ChampionshipRuleKind {
    Refuelling = 0,
    CompoundChoices = 1,
    DoublePoints = 2,
    Incidents = 3,
    SpecParts = 4,
    Points = 5,
    None = 6,
};

std::string_view TextKeyOf(ChampionshipRuleKind kind);

/// One rule of a championship, with its name.
class ChampionshipRuleRow : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Show(const Championship& championship);

private:
    Ref<Label> labelText, valueText;
    ChampionshipRuleKind kind = ChampionshipRuleKind::None;
};

/// A championship's name, size and rules. Given a tier in its scene, it fills itself whenever it comes up.
class ChampionshipInfoPanel : public Behaviour {
public:
    static constexpr int kNoTier = 3;

    void Wire(Fields& fields) override;
    void Refresh();
    void Show(const Championship& championship);

protected:
    void OnEnable() override;

private:
    int tier = kNoTier;
    Ref<ChampionshipIconImage> iconImage;
    Ref<Label> nameText, tierText, eventsText, teamsText;
    std::vector<Ref<ChampionshipRuleRow>> ruleRows;
};

/// A championship's name, money and number of races.
class ChampionshipBadge : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// Null changes nothing.
    void Setup(const Championship* championship);

private:
    Ref<Label> nameText, tierText, prizeFundText, secondFigureText, eventsText;
    Ref<ChampionshipIconImage> iconImage;  // Optional.
    Ref<ChampionshipLogoImage> logoImage;  // Optional.
};

}  // namespace undercut
