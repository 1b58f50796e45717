/*
 * Checks that a property name keeps one id however often it is looked up, that the id leads back
 * to the name, and that a material holds one value per id, of the kind last set.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

namespace undercut {
namespace {

TEST(MaterialTest, NamesAPropertyOnceAndKeepsOneValueOfItsKind) {
    const int density = Material::PropertyToId("testDensity");
    const int colour = Material::PropertyToId("testColour");
    EXPECT_NE(density, colour);
    EXPECT_EQ(Material::PropertyToId("testDensity"), density);
    EXPECT_EQ(Material::NameOf(colour), "testColour");
    EXPECT_THROW(Material::NameOf(-1), std::out_of_range);

    Material material("Haze");
    material.SetFloat(density, 0.5f);
    // A second write to the same id replaces 0.5, so two properties are counted below, not three.
    material.SetFloat(density, 0.25f);
    material.SetColor(colour, Color::Red);
    EXPECT_EQ(material.GetProperties().size(), 2u);
    EXPECT_EQ(material.GetFloat(density), 0.25f);
    EXPECT_EQ(material.GetColor(colour), Color::Red);
    EXPECT_EQ(material.GetVector(colour), Vector4()) << "a colour is not read as a vector";
    EXPECT_FALSE(material.HasProperty(Material::PropertyToId("testUnset")));
}

}  // namespace
}  // namespace undercut
