/*
 * Checks that object graphs survive being written as JSON and read back, and that bad text is
 * refused with a message naming the place. Convoy is the root and gathers the kinds of member to
 * cover, while Wheel, Vehicle and Lorry are the objects it reaches by value, owner or reference.
 * The later tests feed hand-written text in the same layout: a root, then a list of type names
 * with their members.
 */
#include "base/Archive.h"

#include <gmock/gmock.h>

#include "base/DateTime.h"
#include "base/Math.h"
#include "support/base/LogCapture.h"

namespace undercut {
namespace {

// Finite refuses not-a-number and infinities, unlike the plain floats in a convoy's readings.
struct Wheel : Serialisable {
    float wear = 0;
    void Serialise(Archive& archive) override { archive.Finite("wear", wear); }
};

// Wheels are held by value, so a reference to one points inside another object.
struct Vehicle : Serialisable {
    std::array<Wheel, 2> wheels;
    Ref<Vehicle> ahead;
    std::shared_ptr<Vehicle> towing;
    void Serialise(Archive& archive) override { archive("wheels", wheels)("ahead", ahead)("towing", towing); }
};

struct Lorry : Vehicle {
    std::string load;
    // The base members go first; a lorry is reached through Vehicle pointers and must still come
    // back with its load.
    void Serialise(Archive& archive) override {
        Vehicle::Serialise(archive);
        archive("load", load);
    }
};

struct Convoy {
    Ref<Wheel> flat;  // Read before what it points to.
    std::vector<std::shared_ptr<Vehicle>> vehicles;
    std::unique_ptr<Vehicle> escort;
    std::map<int, std::int64_t> tolls;
    std::vector<float> readings;
    std::optional<DateTime> departure;
    int lane = 1;
    void Serialise(Archive& archive) {
        archive("flat", flat)("vehicles", vehicles)("escort", escort)("tolls", tolls)("readings", readings);
        archive("departure", departure).InRange("lane", lane, 0, 2);
    }
};

// Stands outside every saved graph. A reference to it is written by its registered name and must
// come back to this same object.
Vehicle noVehicle;
const bool isSentinel = Archive::RegisterSentinel("NoVehicle", []() -> Serialisable& { return noVehicle; });
UNDERCUT_SAVED_TYPE(Wheel);
UNDERCUT_SAVED_TYPE(Vehicle);
UNDERCUT_SAVED_TYPE(Lorry);

TEST(Archive, RestoresACyclicPolymorphicGraph) {
    auto lorry = std::make_shared<Lorry>();
    // Quotes, a line break, a backslash and letters beyond ASCII all have to survive the escaping.
    lorry->load = "\"шины\"\n\\";
    // The lorry is listed twice to test sharing, beside a null entry, and flat points into it.
    Convoy saved{lorry->wheels[1], {lorry, std::make_shared<Vehicle>(), lorry, nullptr}, std::make_unique<Vehicle>()};
    lorry->ahead = saved.escort;
    saved.escort->ahead = lorry;
    saved.vehicles[1]->ahead = noVehicle;
    // The second toll is 2^53 + 1, which a double cannot hold; a detour through one would give a
    // number ending in 992.
    saved.tolls = {{-1, std::numeric_limits<std::int64_t>::min()}, {7, 9'007'199'254'740'993}};
    // JSON has no number for infinity, and 1e-45f is the smallest float above zero.
    saved.readings = {0.1f, -Math::Infinity, Math::MaxFloat, 1e-45f};
    saved.departure = DateTime(2017, 3, 5, 14);

    const std::string json = Archive::Write(saved);
    Convoy loaded;
    Archive::Read(json, loaded);

    auto& loadedLorry = dynamic_cast<Lorry&>(*loaded.vehicles.at(0));
    EXPECT_EQ(loadedLorry.load, lorry->load);
    // Compares addresses, since two equal copies would mean that the sharing was lost.
    EXPECT_EQ(loaded.vehicles[2].get(), &loadedLorry);
    EXPECT_EQ(loadedLorry.ahead->ahead.Get(), &loadedLorry);
    EXPECT_EQ(loaded.flat.Get(), &loadedLorry.wheels[1]);
    EXPECT_EQ(loaded.vehicles[1]->ahead.Get(), &noVehicle);
    EXPECT_EQ(loaded.tolls, saved.tolls);
    EXPECT_EQ(loaded.readings, saved.readings);
    EXPECT_EQ(loaded.departure, saved.departure);
    // Equal text also covers what is not compared above, such as the null entry.
    EXPECT_EQ(Archive::Write(loaded), json);
}

TEST(Archive, ALongChainCostsNoStack) {
    Convoy saved, loaded;
    // Recursion along towing would go 30,000 calls deep here.
    for (int i = 0; i < 30'000; ++i) {
        saved.vehicles.push_back(std::make_shared<Vehicle>());
        if (i > 0) saved.vehicles[i - 1]->towing = saved.vehicles[i];
    }
    Archive::Read(Archive::Write(saved), loaded);
    EXPECT_EQ(loaded.vehicles.at(29'998)->towing, loaded.vehicles.back());
}

TEST(Archive, WarnsOfUnknownMembersAndKeepsMissingOnes) {
    LogCapture log;
    Convoy loaded;
    Archive::Read(R"({"root":{"colour":3},"objects":[]})", loaded);
    EXPECT_EQ(loaded.lane, 1);
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("root.colour")));
}

TEST(Archive, NamesWhatIsWrongWithABadText) {
    // Closes a case's root and adds object 0, a Vehicle, and object 1, a Wheel. So escort 2 names
    // no object, and escort 1 names one of the wrong type.
    const std::string car = R"(,"objects":[["Vehicle",{}],["Wheel",{}]]})";
    // The lane 4294967297 is 2^32 + 1, which would turn into a valid 1 if cut to 32 bits. In the
    // case with two owners, escort and vehicles both claim object 0.
    const std::pair<std::string, const char*> cases[] = {
        {"", "parse error"},
        {"[1]", "expected a root"},
        {std::string(100'000, '['), "nested too deeply"},
        {R"({"root":{},"objects":[["Tank",{}]]})", "unknown type"},
        {R"({"root":{"lane":"left"})" + car, "root.lane: expected a whole number"},
        {R"({"root":{"lane":3})" + car, "lane is out of range"},
        {R"({"root":{"lane":4294967297})" + car, "out of range"},
        {R"({"root":{"readings":[1,[]]})" + car, "root.readings[1]: expected a number"},
        {R"({"root":{"escort":2})" + car, "the id of an object"},
        {R"({"root":{"escort":0},"objects":[["Vehicle",{"ahead":7}]]})", "Vehicle.ahead: expected the id of an object"},
        {R"({"root":{"escort":0},"objects":[["Vehicle",{"ahead":{}}]]})", "Vehicle.ahead: expected an id"},
        {R"({"root":{"escort":1})" + car, "another type"},
        {R"({"root":{"escort":0,"vehicles":[0]})" + car, "an owner already"},
        {R"({"root":{"flat":1})" + car, "the id of an object"},
        {R"({"root":{"flat":"NoVehicle"})" + car, "expected an id"},
        {R"({"root":{"escort":0},"objects":[["Vehicle",{"wheels":[]}]]})", "Vehicle.wheels: expected a list of 2"},
        {R"({"root":{"escort":0},"objects":[["Vehicle",{"wheels":[{"wear":"nan"},{}]}]]})", "wear is out of range"},
        {R"({"root":{"escort":0},"objects":[["Vehicle",{"wheels":[{},{"wear":"-inf"}]}]]})", "wear is out of range"},
    };
    for (const auto& [json, message] : cases) {
        Convoy loaded;
        // The lambda captures this plain reference, as not every compiler lets it capture a
        // structured binding.
        const std::string& text = json;
        EXPECT_THAT([&] { Archive::Read(text, loaded); },
                    testing::ThrowsMessage<ArchiveError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace undercut
