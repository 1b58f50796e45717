#pragma once

#include "base/Vector.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// Gives two materials the direction in which a light shines, once, at the start.
class SunDirectionSetup : public Behaviour {
public:
    /// Also the property of the depth haze.
    static constexpr std::string_view kLightDirectionProperty = "lightDirection";

    Vector4 GetLightDirection() const { return lightDirection; }

    // The scene's settings. Without a light, the materials are left as they are.
    Ref<Material> materialA;
    Ref<Material> materialB;
    Ref<GameObject> light;

protected:
    void Start() override;

private:
    Vector4 lightDirection;  // The light's forward axis; w = 0.
};

}  // namespace undercut
