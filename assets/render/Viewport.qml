import QtQuick
import QtQuick3D

// A camera's picture. QtViewport sets every property and adds the models.
Item {
    id: view

    readonly property alias camera: eye
    property color background
    property vector3d sunDirection
    property vector3d sunColour
    property vector3d ambientColour
    property real shadowStrength
    property bool smoothEdges
    // The image effects, by the name of their shader.
    readonly property DepthHaze haze: DepthHaze {}
    readonly property ModelBlur blur: ModelBlur {}

    // In the order of the Surface enumeration.
    readonly property list<Material> surfaces: [
        Surface {},
        Surface { gloss: 1 },
        Surface { translucent: true },
        Surface { translucent: true; strength: view.shadowStrength }
    ]

    function effect(shader) {
        return ({ DepthHaze: haze, ModelBlur: blur })[shader] ?? null
    }

    function addModel(geometry) {
        return modelComponent.createObject(stage, { parent: stage, geometry: geometry })
    }

    // A strip of the picture at a lower resolution, half seen over the sharp one. One at the top and one at the bottom
    // make the tilt-shift blur for far less than a post-processing pass costs in software rendering.
    component BlurredStrip: ShaderEffectSource {
        width: view.width
        visible: height > 0
        sourceItem: visible ? picture : null
        sourceRect: Qt.rect(0, y, width, height)
        textureSize: Qt.size(width * view.scale / view.blur.blurSize, height * view.scale / view.blur.blurSize)
        opacity: 0.5
    }

    transformOrigin: Item.TopLeft

    View3D {
        id: picture
        anchors.fill: parent
        camera: eye
        environment: SceneEnvironment {
            backgroundMode: view.background.a > 0 ? SceneEnvironment.Color : SceneEnvironment.Transparent
            clearColor: view.background
            tonemapMode: SceneEnvironment.TonemapModeNone
            antialiasingMode: view.smoothEdges ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
            antialiasingQuality: SceneEnvironment.High
        }

        PerspectiveCamera { id: eye; frustumCullingEnabled: true }

        // Mirrors the game's left-handed world into the renderer's right-handed one.
        Node { id: stage; scale: Qt.vector3d(1, 1, -1) }
    }

    BlurredStrip { height: view.blur.active ? Math.round(view.height * view.blur.topBlur) : 0 }
    BlurredStrip { y: view.height - height; height: view.blur.active ? Math.round(view.height * view.blur.bottomBlur) : 0 }

    Component {
        id: modelComponent
        Model {
            property int surface: 0
            materials: view.surfaces[surface]
        }
    }
}
