/*
 * Keeps three counters and picks among them at random or by cumulative count. Increments end in
 * Set, which drops a category above 2.
 */
#include "model/car/IntArray3.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Random.h"

namespace undercut {

void IntArray3::Reset() {
    values = {};
}

void IntArray3::Set(int category, int value) {
    if (category < kLength) At(values, category) = value;
}

int IntArray3::Get(int category) const {
    return category < kLength ? At(values, category) : 0;
}

int IntArray3::GetTotal() const {
    return values[0] + values[1] + values[2];
}

void IntArray3::Increment(int category) {
    if (category != -1) IncrementEntry(category);
}

void IntArray3::IncrementEntry(int category) {
    Set(category, Get(category) + 1);
}

void IntArray3::IncrementRandom() {
    IncrementEntry(Random::Range(0, kLength));
}

void IntArray3::AddRandom(int maximum) {
    if (maximum < 0) return;
    // The upper bound of Range is exclusive, hence the + 1.
    for (int left = Random::Range(0, maximum + 1); left > 0; --left) IncrementRandom();
}

// With counts 2, 0 and 1, an x of 0 or 1 gives category 0, 2 gives category 2, and 3 gives -1.
int IntArray3::IndexOfCumulative(int x) const {
    int running = 0;
    for (int category = 0; category < kLength; ++category) {
        running += Get(category);
        if (running > x) return category;
    }
    return -1;
}

void IntArray3::Serialise(Archive& archive) {
    archive("values", values);
}

}  // namespace undercut
