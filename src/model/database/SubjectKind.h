#pragma once

namespace undercut {

/// Who sends a post, a message or a random event, or whom it is about.
enum class SubjectKind {
    None = 0,
    PlayerDriver = 1,  // A subject fits only while driving for the player.
    Prospect = 2,
    Driver = 3,  // Any driver fits; without a subject, one of the player's.
    RivalDriver = 4,
    PlayerDriverB = 5,
    PlayerDriverC = 6,
    Staff = 7,
    Broadcaster = 8,
    FeedAuthor = 9,
    Headquarters = 10,
    Sponsor = 11,
    RivalDriverB = 12,
    Fan = 13,  // Borrowed from the person pool.
    GoverningBody = 14,
    Radio = 15,
    Newspaper = 16,
    LeadingDriver = 17,
    FourthPlaceDriver = 18,
    FifthPlaceDriver = 19,
    TraitDriver = 20,  // The player's driver with trait news of the post's category.
};

}  // namespace undercut
