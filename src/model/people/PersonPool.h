#pragma once

#include "model/ModelObject.h"

#include <memory>
#include <vector>

namespace undercut {

class Person;

/// A stock of anonymous persons that the feed and the random events borrow as senders and subjects.
class PersonPool : public ModelObject {
public:
    static constexpr int kStockSize = 25;

    void Fill();
    /// Lends a person with a fresh random identity, making a new one when the stock is empty.
    std::shared_ptr<Person> Take();
    /// Takes back a borrowed person. Anyone else, and null, is ignored.
    void Return(const std::shared_ptr<Person>& person);

    void Serialise(Archive& archive) override;

private:
    std::vector<std::shared_ptr<Person>> stock;
};

}  // namespace undercut
