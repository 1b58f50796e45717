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

}  // namespace undercut
