/*
 * Points the shared TextArgs::subject at the person just for the length of the Post call, then
 * sets it back to null.
 */
#include "model/people/PersonNews.h"

#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/people/Person.h"
#include "model/text/TextArgs.h"

namespace undercut {

void PostNewsAbout(Person& person, FeedCategory category, std::function<void()> onClosed) {
    TextArgs::subject = &person;
    Game::Current().tweetFeed->Post(category, &person, std::move(onClosed));
    TextArgs::subject = nullptr;
}

}  // namespace undercut
