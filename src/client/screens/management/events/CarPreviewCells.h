#pragma once

#include <array>

#include "client/screens/management/events/StatPreviewCell.h"

namespace undercut {

class Car;
class CategoryIcon;
class SpriteKeyImage;

/// The chassis stat that would gain a design point.
class PartCategoryPreviewCell : public StatPreviewCell {
    void Wire(Fields& fields) override;
    bool CanShow(EffectType type) const override { return type == EffectType::DesignPoint; }
    void Fill(const RandomEventDefinition& event, EffectType type, int amount) override;

    Ref<CategoryIcon> categoryIcon;
    Ref<Label> categoryText;
};

/// One of the chassis's two ratings, as a percentage and in a word.
class CarValuePreviewCell : public StatPreviewCell {
public:
    void Wire(Fields& fields) override;

private:
    /// 0 to 1.
    virtual float GetRating(const Car& car) const = 0;
    void Fill(const RandomEventDefinition& event, EffectType type, int amount) override;
    void UpdateDisplay(float value) override;

    Ref<Label> valueText, changeText, ratingText;
    Ref<Image> bar;
};

/// The tyre rating.
class CarFirstValuePreviewCell : public CarValuePreviewCell {
    bool CanShow(EffectType type) const override { return type == EffectType::TyreRating; }
    float GetRating(const Car& car) const override;
};

/// The fuel rating.
class CarSecondValuePreviewCell : public CarValuePreviewCell {
    bool CanShow(EffectType type) const override { return type == EffectType::FuelRating; }
    float GetRating(const Car& car) const override;
};

/// A condition or a part level, for each of the two cars.
class CarPartsPreviewCell : public StatPreviewCell {
    void Wire(Fields& fields) override;
    bool CanShow(EffectType type) const override;
    void Fill(const RandomEventDefinition& event, EffectType type, int amount) override;
    void UpdateDisplay(float change) override;
    bool IsCondition() const;
    int GetValue(const Car& car) const;

    std::array<Ref<Label>, 2> labelTexts, valueTexts, changeTexts;  // By seat.
    EffectType effectType = EffectType::CarCondition;
};

/// A rival's part against the player's best of its type.
class EventPartPreviewCell : public StatPreviewCell {
    void Wire(Fields& fields) override;
    bool CanShow(EffectType type) const override { return type == EffectType::OfferPart; }
    void Fill(const RandomEventDefinition& event, EffectType type, int amount) override;
    /// From 0, the player's part, to 1, the offered one, which is the best in the series.
    void UpdateDisplay(float progress) override;

    Ref<SpriteKeyImage> picture;
    Ref<Label> levelText, rankText;
    Ref<Image> bar;
    float ownLevel = 0, offeredLevel = 0, ownRank = 1, entryCount = 1;
};

}  // namespace undercut
