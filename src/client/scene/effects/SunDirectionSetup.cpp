/*
 * Reads the light's forward axis once and writes it to whichever of the two materials are set;
 * turning the light later changes neither them nor the stored direction.
 */
#include "client/scene/effects/SunDirectionSetup.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace undercut {

REGISTER_BEHAVIOUR(SunDirectionSetup);

void SunDirectionSetup::Start() {
    if (!light) return;
    const int property = Material::PropertyToId(kLightDirectionProperty);
    lightDirection = Vector4(light->transform.Forward(), 0);
    for (const Ref<Material>& target : {materialA, materialB}) {
        if (target) target->SetVector(property, lightDirection);
    }
}

}  // namespace undercut
