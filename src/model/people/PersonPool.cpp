/*
 * Keeps reusable persons in stock: Take moves one out and redraws its identity, and Return puts it
 * back. While lent, a person is absent from the stock.
 */
#include "model/people/PersonPool.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/RandomUtil.h"
#include "model/game/Game.h"
#include "model/people/PersonRegistry.h"

namespace undercut {

UNDERCUT_SAVED_TYPE(PersonPool);

void PersonPool::Fill() {
    for (int i = 0; i < kStockSize; ++i) stock.push_back(Game::Current().persons->Create<PlaceholderPerson>());
}

std::shared_ptr<Person> PersonPool::Take() {
    if (stock.empty()) stock.push_back(Game::Current().persons->Create<PlaceholderPerson>());
    std::shared_ptr<Person> person = std::move(stock.back());
    stock.pop_back();

    // The gender has to be settled first, since the name and the portrait are both drawn for it.
    person->gender = RandomUtil::Chance() ? Gender::Male : Gender::Female;
    person->RandomiseNationalityAndName();
    person->SetAge(RandomUtil::RangeInclusive(24, 50));
    person->portrait.GenerateRandom(person->gender, false, false);
    return person;
}

void PersonPool::Return(const std::shared_ptr<Person>& person) {
    // The Contains check keeps a person returned twice from being lent to two borrowers at once.
    if (dynamic_cast<PlaceholderPerson*>(person.get()) && !Contains(stock, person)) stock.push_back(person);
}

void PersonPool::Serialise(Archive& archive) {
    archive("stock", stock);
    archive.Require(!Contains(stock, nullptr), "a pooled person is missing");
}

}  // namespace undercut
