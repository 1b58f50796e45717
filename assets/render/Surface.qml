import QtQuick
import QtQuick3D

// The one material of the 3D view, lit by its viewport's sun and haze.
CustomMaterial {
    property bool translucent: false
    property real gloss: 0
    property real strength: 1

    property vector3d sunDirection: view.sunDirection
    property vector3d sunColour: view.sunColour
    property vector3d ambientColour: view.ambientColour
    property vector3d hazeColour: view.hazeColour
    property real hazeStart: view.hazeStart
    property real hazeDensity: view.hazeDensity

    shadingMode: CustomMaterial.Unshaded
    vertexShader: "surface.vert"
    fragmentShader: "surface.frag"
    // The game's triangles run clockwise, which is the back to this renderer.
    cullMode: translucent ? Material.NoCulling : Material.FrontFaceCulling
    sourceBlend: translucent ? CustomMaterial.One : CustomMaterial.NoBlend
    destinationBlend: translucent ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
}
