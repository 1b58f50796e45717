#pragma once

#include "base/Color.h"
#include "client/ui/AnimatedValue.h"
#include "engine/UiFwd.h"
#include "model/car/CarPartType.h"

namespace undercut {

class Car;
class CarPart;
class CategoryIconRow;
class SpriteKeyImage;
class StaticIconImage;

/// A part's level, condition and design points, alone or against another part.
class CarPartSlotView : public Behaviour {
public:
    /// By where the level would stand among the cars of the player's series.
    static Color ColourLevel(int level, CarPartType type);
    /// By the rank of the car's part in its series; grey for a standard part.
    static Color ColourRank(const Car& car, CarPartType type);

    void Wire(Fields& fields) override;

    /// A part that is on a car, coloured by its rank.
    void Setup(const Car& car, CarPartType type);
    /// A loose part, coloured by its level.
    void SetPart(const CarPart& part);
    /// The differences count from those last shown.
    void ShowComparison(const CarPart& part, const CarPart& other);
    void ResetAnimations();
    void PlayHighlight();

    // The level and condition on show, which may be stepped apart from the part's. A change plays "Rise" or "Fall"
    // on the number's animator.
    int GetLevel() const { return shownLevel; }
    int GetCondition() const { return shownCondition; }
    void SetLevel(int level);
    /// Without a bound.
    void AddLevel(int step);
    void SetCondition(int condition);
    /// Keeps to 0..100, and plays nothing when that leaves the condition as it was.
    void AddCondition(int step);

protected:
    void Update() override;

private:
    void SetLevelColour(Color colour);
    void ShowDifferences();
    static void PlayChange(Animator* animator, int step);

    Ref<Label> levelText, conditionText;

    // All optional.
    Ref<Image> conditionBar;
    Ref<CategoryIconRow> categoryRow;
    Ref<StaticIconImage> typeIcon;
    Ref<SpriteKeyImage> typePicture;
    Ref<Label> typeNameText, purposeText, rankText;
    Ref<Graphic> rankBadge;
    Ref<GameObject> specObject;
    Ref<Label> levelDifferenceText, conditionDifferenceText;
    Ref<Animator> highlightAnimator, levelAnimator, conditionAnimator;

    AnimatedValue levelDifference, conditionDifference;
    int shownLevel = 0;
    int shownCondition = 0;
};

}  // namespace undercut
