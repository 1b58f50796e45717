import QtQuick
import QtQuick3D

// The one material of the 3D view, lit by its viewport's sun and hazed by its depth effect.
CustomMaterial {
    property bool translucent: false
    property real gloss: 0
    property real strength: 1

    property vector3d sunDirection: view.sunDirection
    property vector3d sunColour: view.sunColour
    property vector3d ambientColour: view.ambientColour
    // The depth haze, in the game's world axes.
    property vector3d hazeColour: view.haze.hazeColour.toVector3d()
    property vector3d glareColour: view.haze.glareColour.toVector3d()
    property real clearAir: view.haze.clearAir
    property real density: view.haze.active ? view.haze.density : 0
    property real clearAirPerHeight: view.haze.clearAirPerHeight
    property vector2d sunBearing: view.haze.sunBearing
    property real floorHeight: view.haze.hazeFloor.y
    property vector3d hazeCamera: view.haze.cameraPosition.toVector3d()
    property real glareFocus: view.haze.glareFocus
    property real glareStrength: view.haze.glareStrength
    property vector3d rayAhead: view.haze.rayAhead
    property vector3d rayRight: view.haze.rayRight
    property vector3d rayUp: view.haze.rayUp
    property real thinningRate: view.haze.thinningRate
    property real greatestHaze: view.haze.greatestHaze

    shadingMode: CustomMaterial.Unshaded
    vertexShader: "surface.vert"
    fragmentShader: "surface.frag"
    // The game's triangles run clockwise, which is the back to this renderer.
    cullMode: translucent ? Material.NoCulling : Material.FrontFaceCulling
    sourceBlend: translucent ? CustomMaterial.One : CustomMaterial.NoBlend
    destinationBlend: translucent ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
}
