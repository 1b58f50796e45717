/*
 * Blitting draws nothing here: it carries over the source's passes and appends a pointer to the
 * material.
 */
#include "engine/render/ImageEffect.h"

namespace undercut {

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, const Material& material) {
    if (&source != &destination) destination.passes.assign(source.passes.begin(), source.passes.end());
    destination.passes.push_back(&material);
}

}  // namespace undercut
