#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class Sponsor;
enum class CountryCode;
struct FeedAuthor;
struct MediaSource;

/// The flag of a country that has a circuit; any other shows none.
class CountryFlagImage : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetCountry(CountryCode country);

private:
    Ref<Image> image;
};

/// A sponsor's logo on a plate of its own colour.
class SponsorLogo : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetSponsor(const Sponsor& sponsor);

private:
    Ref<Image> image;
    bool markOnly = false;  // Square, and without the name.
};

/// The round picture of a sender in the feed who has no portrait.
class MediaSourceIcon : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// Null changes nothing.
    void SetSource(const MediaSource* source);
    void SetAuthor(const FeedAuthor& author);

private:
    Ref<Image> image;
};

/// A level in four steps, as rising bars.
class LevelIcon : public Behaviour {
public:
    /// The steps' fixed ids, which also name their pictures, from the lowest up.
    enum class Step { Lowest = 1, Low = 3, High = 0, Highest = 2 };

    void Wire(Fields& fields) override;
    void SetLevel(Step step);
    /// From a share of 0 to 1, in quarters.
    void SetFromFraction(float fraction);
    /// From a rating of 0 to 4, whose top two share the highest step; any other value changes nothing.
    void SetFromRating(int rating);
    Step GetLevel() const { return step; }

private:
    Ref<Image> image;
    Step step = Step::Lowest;
};

}  // namespace undercut
