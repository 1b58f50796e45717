#pragma once

namespace undercut {

/// The state of the processor's vector registers that the game's own float code depends on.
namespace VectorState {

/// Clears the upper halves of the wide vector registers, where the processor has them. Code that uses them and does
/// not clear them on its way out (the software rasteriser's compiled shaders, run on the main thread while a frame is
/// drawn) leaves every plain SSE instruction of the thread waiting on those halves, until something clears them: the
/// race model ran at half its speed after a frame had been drawn. It changes no value that the game computes.
void ReleaseWideRegisters();

}  // namespace VectorState

}  // namespace undercut
