/*
 * Fills the sender strip of a post from a person, a feed author, a sponsor or a media source.
 * ShowSenderOf turns a stored feed entry into such a source and passes it to Show, which blanks
 * the view and lets the matching ShowSender overload switch on its own picture. Since those
 * overloads hide nothing, the blanking has to come first.
 */
#include "client/screens/management/feed/FeedSenderView.h"

#include <fmt/format.h>

#include "base/Strings.h"
#include "client/screens/management/feed/LinkedTextHandler.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/art/SmallImages.h"
#include "model/database/GameDatabase.h"
#include "model/feed/FeedEntry.h"
#include "model/people/drivers/Driver.h"
#include "model/people/prospects/YoungDriver.h"
#include "model/people/sponsors/SponsorTable.h"
#include "model/people/staff/StaffMember.h"
#include "model/season/events/EventCondition.h"
#include "model/text/TokenResolver.h"

namespace undercut {

namespace {

// The first matching cast wins, so a YoungDriver that is also a Driver would count as a Prospect.
// A person of none of these types gets None, which makes Show hide the kind graphic.
SubjectKind GetSenderKindOf(const Person& person) {
    if (dynamic_cast<const YoungDriver*>(&person)) return SubjectKind::Prospect;
    if (dynamic_cast<const Driver*>(&person)) return SubjectKind::Driver;
    if (dynamic_cast<const StaffMember*>(&person)) return SubjectKind::Staff;
    return dynamic_cast<const PlaceholderPerson*>(&person) ? SubjectKind::Fan : SubjectKind::None;
}

}  // namespace

REGISTER_BEHAVIOUR(FeedSenderView);

void FeedSenderView::Wire(Fields& fields) {
    WIRE(fields, nameText, handleText, kindText, kindGraphic, portrait, mediaIcon, logoImage);
}

void FeedSenderView::Clear() {
    nameText->SetText("");
    handleText->SetText("");
    kindGraphic->SetActive(false);
    portrait->SetActive(false);
    mediaIcon->SetActive(false);
    logoImage->SetActive(false);
}

void FeedSenderView::Show(const TweetSender& sender, SubjectKind labelKind, SubjectKind colourKind) {
    Clear();
    // Each alternative of the sender is a pointer, and the ShowSender overloads dereference
    // theirs, so a null one ends here with the view left cleared.
    if (std::visit([](const auto& who) { return !who; }, sender)) return;
    // The overload is picked by the type the variant holds, so a new alternative in TweetSender
    // needs a ShowSender that accepts it.
    std::visit([this](const auto& who) { ShowSender(who); }, sender);
    kindGraphic->SetActive(labelKind != SubjectKind::None);
    kindGraphic->SetColour(EventCondition::GetSubjectKindColour(colourKind));
    // A person is named in words that agree with them.
    const auto* person = std::get_if<std::shared_ptr<Person>>(&sender);
    const TextContext who = person ? TextContext{.gender = (*person)->gender} : TextContext{};
    kindText->SetText(EventCondition::GetSubjectKindLabel(labelKind, who));
}

void FeedSenderView::ShowSenderOf(const FeedEntry& entry) {
    if (const auto* personal = dynamic_cast<const FeedPersonEntry*>(&entry))
        return personal->person ? Show(personal->person, GetSenderKindOf(*personal->person)) : Clear();

    // An entry that is not a FeedPersonEntry must be a FeedValueEntry, as a cast to a reference
    // throws std::bad_cast when the type does not match.
    const auto& row = dynamic_cast<const FeedValueEntry&>(entry);
    const GameDatabase& tables = GameDatabase::Get();
    switch (row.kind) {
        using enum FeedValueEntry::Kind;
        case FeedAuthor: return Show(tables.feedAuthorTable.FindById(row.value), SubjectKind::FeedAuthor);
        case Sponsor: return Show(SponsorTable::FindById(row.value), SubjectKind::Sponsor);
        case MediaSource: return Show(tables.mediaSourceTable.GetById(row.value), SubjectKind::Broadcaster);
    }
}

void FeedSenderView::ShowSender(const std::shared_ptr<Person>& person) {
    nameText->SetLiteralText(person->name);
    handleText->SetText(LinkedTextHandler::WithoutLinks(person->GetKeyText()));
    portrait->SetActive(true);
    portrait->SetPerson(*person);
}

void FeedSenderView::ShowSender(const FeedAuthor* author) {
    nameText->SetText(author->name);
    handleText->SetText(author->handle);
    mediaIcon->SetActive(true);
    mediaIcon->SetAuthor(*author);
}

void FeedSenderView::ShowSender(const SponsorDefinition* sponsor) {
    const std::string name = Localisation::GetText(sponsor->GetNameKey());
    nameText->SetText(name);
    // The handle is made from the localised name: a sponsor called Blue Sky Oil gets the prefix
    // followed by BlueSkyOil.
    handleText->SetText(std::string(TokenResolver::kHandlePrefix) + Strings::Replace(name, " ", ""));
    logoImage->SetActive(true);
    // The square mark on its plate, as the frame is square; the small logo is the car's decal, bare letters.
    logoImage->SetSprite(SpriteLibrary::Get(SpriteCategory::Logos, fmt::format("Sponsor{}Mark", sponsor->id)));
}

void FeedSenderView::ShowSender(const MediaSource* source) {
    nameText->SetText(source->name);
    handleText->SetText(source->secondText);
    mediaIcon->SetActive(true);
    mediaIcon->SetSource(source);
}

}  // namespace undercut
