/*
 * Reads and writes an object's colours as a list of rows, so that callers need not know which
 * component holds them. Both directions try the components in the same order, and only a renderer
 * can have more than one row or heeds the property name.
 */
#include "tween/ColourHolder.h"

#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GuiElements.h"

namespace undercut::ColourHolder {

std::vector<Color> Read(const GameObject& object, std::string_view property) {
    if (const auto* texture = object.GetComponent<GUITexture>()) return {texture->colour};
    if (const auto* text = object.GetComponent<GUIText>()) return {text->material.GetColour()};
    // Without the check for materials the list could be empty, and ReadMain takes its front().
    if (const auto* renderer = object.GetComponent<Renderer>(); renderer && !renderer->materials.empty()) {
        std::vector<Color> rows;
        for (const MaterialColours& material : renderer->materials) rows.push_back(material.GetColour(property));
        return rows;
    }
    if (const auto* light = object.GetComponent<Light>()) return {light->colour};
    return {Color::Clear};
}

void Write(GameObject& object, std::string_view property, const std::vector<Color>& rows) {
    if (rows.empty()) return;
    if (auto* texture = object.GetComponent<GUITexture>()) {
        texture->colour = rows.front();
    } else if (auto* text = object.GetComponent<GUIText>()) {
        text->material.SetColour(rows.front());
    } else if (auto* renderer = object.GetComponent<Renderer>()) {
        // Stops at the shorter of the two: two rows on three materials leave the third alone, and
        // three rows on two drop the last.
        for (std::size_t i = 0; i < rows.size() && i < renderer->materials.size(); ++i) {
            renderer->materials[i].SetColour(property, rows[i]);
        }
    } else if (auto* light = object.GetComponent<Light>()) {
        light->colour = rows.front();
    }
}

Color ReadMain(const GameObject& object) {
    return Read(object, MaterialColours::MainColour).front();
}

void WriteMain(GameObject& object, Color colour) {
    Write(object, MaterialColours::MainColour, {colour});
}

}  // namespace undercut::ColourHolder
