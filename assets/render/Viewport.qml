import QtQuick
import QtQuick3D

// A camera's picture. QtViewport sets every property and adds the models.
View3D {
    id: view

    property color background
    property vector3d sunDirection
    property vector3d sunColour
    property vector3d ambientColour
    property real shadowStrength
    property vector3d hazeColour
    property real hazeStart
    property real hazeDensity
    property real focusHeight
    property real focusWidth
    property real blur // As a share of the picture's height.

    // In the order of the Material enumeration.
    readonly property list<Material> surfaces: [
        Surface {},
        Surface { gloss: 1 },
        Surface { translucent: true },
        Surface { translucent: true; strength: view.shadowStrength }
    ]

    function addModel(geometry) {
        return modelComponent.createObject(stage, { parent: stage, geometry: geometry })
    }

    transformOrigin: Item.TopLeft
    camera: eye
    environment: SceneEnvironment {
        backgroundMode: view.background.a > 0 ? SceneEnvironment.Color : SceneEnvironment.Transparent
        clearColor: view.background
        tonemapMode: SceneEnvironment.TonemapModeNone
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
        effects: view.blur > 0 ? [tiltShift] : []
    }

    PerspectiveCamera { id: eye; frustumCullingEnabled: true }

    // Mirrors the game's left-handed world into the renderer's right-handed one.
    Node { id: stage; scale: Qt.vector3d(1, 1, -1) }

    Component {
        id: modelComponent
        Model {
            property int surface: 0
            materials: view.surfaces[surface]
        }
    }

    Effect {
        id: tiltShift
        property real focusHeight: view.focusHeight
        property real focusWidth: view.focusWidth
        property real blur: view.blur
        passes: Pass {
            shaders: Shader { stage: Shader.Fragment; shader: "tiltshift.frag" }
        }
    }
}
