#pragma once

#include "model/feed/FeedCategory.h"

#include <functional>

namespace undercut {

class Person;

/// Posts to the feed with the person as the subject of the text.
void PostNewsAbout(Person& person, FeedCategory category, std::function<void()> onClosed = {});

}  // namespace undercut
