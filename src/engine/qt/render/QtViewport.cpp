// The only use of Qt Quick 3D: it draws what a Camera sees with the scene of assets/render/Viewport.qml.

#include <QMatrix4x4>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuaternion>
#include <QQuick3DGeometry>
#include <QQuickWindow>
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Log.h"
#include "base/Resources.h"
#include "engine/qt/QtBackend.h"
#include "engine/qt/QtValues.h"
#include "engine/qt/QtVisual.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Viewport.h"
#include "engine/scene/GameObject.h"

namespace undercut {
namespace {

/// A larger window gets the picture scaled up, which keeps the cost of a frame bounded.
constexpr qreal kTallestPicture = 1080;
/// The picture has a little fewer pixels than the window: a fifth less to draw in software rendering, and with
/// smoothed edges and the interface drawn sharp above it, the difference is hard to see.
constexpr qreal kPictureDensity = 0.9;

QVector3D ToQVector(Vector3 v) {
    return {v.x, v.y, v.z};
}
QVector3D ToQVector(Color c) {
    return {c.r, c.g, c.b};
}
QVector3D Mirrored(Vector3 v) {
    return {v.x, v.y, -v.z};
}

QVariant ToQVariant(const Material::Value& value) {
    struct {
        QVariant operator()(float number) const { return number; }
        QVariant operator()(Vector4 v) const { return QVector4D(v.x, v.y, v.z, v.w); }
        QVariant operator()(Color c) const { return QVector4D(c.r, c.g, c.b, c.a); }
        QVariant operator()(const Matrix4x4& m) const {
            QMatrix4x4 matrix;
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 4; ++column) matrix(row, column) = m(row, column);
            }
            return matrix;
        }
    } convert;
    return std::visit(convert, value);
}

/// A mesh's corners once each, and its triangles as indexes into them. Software rendering shades a corner that a
/// triangle shares with the one before it only once, which spares a fifth of the work of a landscape.
struct IndexedCorners {
    QByteArray vertices;
    QByteArray indexes;
};

IndexedCorners ShareCorners(const std::vector<Mesh::Vertex>& corners) {
    static_assert(sizeof(Mesh::Vertex) == 10 * sizeof(float), "a corner is compared as its bytes");
    const auto bytesOf = [](const Mesh::Vertex& corner) {
        return std::string_view(reinterpret_cast<const char*>(&corner), sizeof corner);
    };
    std::vector<Mesh::Vertex> unique;
    std::vector<std::uint32_t> indexes;
    std::unordered_map<std::string_view, std::uint32_t> known;  // Views into `corners`.
    unique.reserve(corners.size());
    indexes.reserve(corners.size());
    known.reserve(corners.size());
    for (const Mesh::Vertex& corner : corners) {
        const auto [place, added] = known.try_emplace(bytesOf(corner), static_cast<std::uint32_t>(unique.size()));
        if (added) unique.push_back(corner);
        indexes.push_back(place->second);
    }
    return {QByteArray(reinterpret_cast<const char*>(unique.data()),
                       static_cast<qsizetype>(unique.size() * sizeof(Mesh::Vertex))),
            QByteArray(reinterpret_cast<const char*>(indexes.data()),
                       static_cast<qsizetype>(indexes.size() * sizeof(std::uint32_t)))};
}

void Upload(const Mesh& mesh, QQuick3DGeometry& geometry) {
    using Attribute = QQuick3DGeometry::Attribute;
    using Primitive = QQuick3DGeometry::PrimitiveType;
    geometry.clear();
    geometry.setStride(sizeof(Mesh::Vertex));
    geometry.addAttribute(Attribute::PositionSemantic, offsetof(Mesh::Vertex, position), Attribute::F32Type);
    geometry.addAttribute(Attribute::NormalSemantic, offsetof(Mesh::Vertex, normal), Attribute::F32Type);
    geometry.addAttribute(Attribute::ColorSemantic, offsetof(Mesh::Vertex, colour), Attribute::F32Type);
    if (mesh.topology == Mesh::Topology::Triangles) {
        // Lines and points are few and often remade, so only triangles are worth the look-up.
        IndexedCorners corners = ShareCorners(mesh.vertices);
        geometry.setPrimitiveType(Primitive::Triangles);
        geometry.addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
        geometry.setVertexData(corners.vertices);
        geometry.setIndexData(corners.indexes);
    } else {
        geometry.setPrimitiveType(mesh.topology == Mesh::Topology::Lines ? Primitive::Lines : Primitive::Points);
        geometry.setVertexData(QByteArray(reinterpret_cast<const char*>(mesh.vertices.data()),
                                          static_cast<qsizetype>(mesh.vertices.size() * sizeof(Mesh::Vertex))));
    }
    const Mesh::Bounds bounds = mesh.GetBounds();
    geometry.setBounds(ToQVector(bounds.least), ToQVector(bounds.greatest));
    geometry.update();
}

class QtViewport : public Viewport {
public:
    explicit QtViewport(QQuickItem& view) : view(&view) {}
    ~QtViewport() override { delete view; }

    void Present(const Camera& camera, std::span<MeshRenderer* const> renderers,
                 std::span<const Material* const> passes) override {
        if (!view) return;
        FitToScreen(camera.viewportRect);
        ApplyCamera(camera);
        ApplyEnvironment(camera.environment);
        ApplyPasses(camera, passes);

        // The models of renderers that have gone go first, so that a new landscape is never loaded beside the old.
        std::map<const MeshRenderer*, Model> kept;
        for (const MeshRenderer* renderer : renderers) {
            if (auto known = models.extract(renderer)) kept.insert(std::move(known));
        }
        for (const auto& [renderer, model] : models) delete model.node;
        models = std::move(kept);
        for (const MeshRenderer* renderer : renderers) Show(*renderer, models[renderer]);
    }

private:
    /// What a model was last given, so that the landscape, which stands still, costs no property writes.
    struct Placement {
        Surface surface = Surface::Matte;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        bool operator==(const Placement&) const = default;
    };

    /// What the camera was last given.
    struct Eye {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 0;
        float nearClip = 0;
        float farClip = 0;
        bool operator==(const Eye&) const = default;
    };

    struct Model {
        QObject* node = nullptr;  // Owned by the view, and owner of the geometry.
        QQuick3DGeometry* geometry = nullptr;
        std::shared_ptr<const Mesh> mesh;
        bool visible = false;
        std::optional<Placement> placement;
    };

    /// The canvas is scaled to the window, so the view is sized in real pixels and scaled back. `share` has y up.
    void FitToScreen(const Rect& share) {
        const QSizeF whole = view->parentItem()->size();
        const QSizeF size = QSizeF(whole.width() * share.width, whole.height() * share.height).expandedTo({1, 1});
        const qreal pixels = kPictureDensity * std::min(QtBackend::Get().GetCanvas().scale(),
                                                        kTallestPicture / size.height() /
                                                            QtBackend::Get().GetWindow().devicePixelRatio());
        view->setPosition({whole.width() * share.x, whole.height() * (1 - share.y - share.height)});
        view->setSize(size * pixels);
        view->setScale(1 / pixels);
    }

    // Only a changed pose is written: the renderer takes even the same rotation given again for a change, and would
    // draw the whole picture again in every frame.
    void ApplyCamera(const Camera& camera) {
        const Eye pose{camera.GetTransform().GetPosition(), camera.GetTransform().GetRotation(), camera.fieldOfView,
                       camera.nearClip, camera.farClip};
        if (shownEye == pose) return;
        shownEye = pose;
        QObject* eye = view->property("camera").value<QObject*>();
        eye->setProperty("position", Mirrored(pose.position));
        eye->setProperty("rotation", QQuaternion(pose.rotation.w, -pose.rotation.x, -pose.rotation.y, pose.rotation.z));
        eye->setProperty("fieldOfView", pose.fieldOfView);
        eye->setProperty("clipNear", pose.nearClip);
        eye->setProperty("clipFar", pose.farClip);
    }

    void ApplyEnvironment(const Environment& environment) {
        view->setProperty("background", ToQColor(environment.background));
        view->setProperty("sunDirection", Mirrored(environment.lighting.sunDirection.Normalized()));
        view->setProperty("sunColour", ToQVector(environment.lighting.sunColour));
        view->setProperty("ambientColour", ToQVector(environment.lighting.ambientColour));
        view->setProperty("shadowStrength", environment.lighting.shadowStrength);
        view->setProperty("smoothEdges", environment.smoothEdges);
    }

    /// The effects of Viewport.qml stand for the shaders of the passes: each takes the properties of its pass's
    /// material, and the ones without a pass in this frame are switched off.
    void ApplyPasses(const Camera& camera, std::span<const Material* const> passes) {
        for (auto& [shader, effect] : effects) effect.used = false;
        for (const Material* pass : passes) {
            Effect& effect = FindEffect(pass->GetShaderName());
            if (!effect.object) continue;
            if (effect.needsDepth && camera.depthTextureMode == Camera::DepthTextureMode::None) continue;
            effect.used = true;
            for (const auto& [id, value] : pass->GetProperties()) {
                // A write is what tells the view to draw again, so only a change is written.
                const auto shown = std::ranges::find(effect.shown, id, &std::pair<int, Material::Value>::first);
                if (shown != effect.shown.end() && shown->second == value) continue;
                effect.object->setProperty(Material::NameOf(id).c_str(), ToQVariant(value));
                if (shown != effect.shown.end()) {
                    shown->second = value;
                } else {
                    effect.shown.emplace_back(id, value);
                }
            }
        }
        for (auto& [shader, effect] : effects) {
            if (effect.object && std::exchange(effect.active, effect.used) != effect.used)
                effect.object->setProperty("active", effect.used);
        }
    }

    struct Effect {
        QObject* object = nullptr;  // Null for a shader that the view does not know.
        bool needsDepth = false;
        bool active = false;
        bool used = false;                                   // In this frame.
        std::vector<std::pair<int, Material::Value>> shown;  // The properties as last written.
    };

    Effect& FindEffect(const std::string& shader) {
        const auto known = effects.find(shader);
        if (known != effects.end()) return known->second;
        QVariant found;
        QMetaObject::invokeMethod(view, "effect", Q_RETURN_ARG(QVariant, found), Q_ARG(QVariant, ToQString(shader)));
        Effect& effect = effects[shader];
        effect.object = found.value<QObject*>();
        if (!effect.object) {
            Log::Warning("The 3D view has no shader named ", shader);
            return effect;
        }
        effect.needsDepth = effect.object->property("needsDepth").toBool();
        return effect;
    }

    void Show(const MeshRenderer& renderer, Model& model) {
        const std::shared_ptr<const Mesh>& mesh = renderer.GetMesh();
        const bool visible = renderer.IsActiveAndEnabled() && mesh && !mesh->vertices.empty();
        if (model.node && std::exchange(model.visible, visible) != visible) model.node->setProperty("visible", visible);
        if (!visible) return;

        if (!model.node) CreateNode(model);
        if (model.mesh != mesh) Upload(*mesh, *model.geometry);
        model.mesh = mesh;
        const Transform& transform = renderer.GetTransform();
        const Placement placement{renderer.surface, transform.GetPosition(), transform.GetRotation(),
                                  transform.GetScale()};
        if (model.placement == placement) return;
        model.placement = placement;
        const Quaternion rotation = placement.rotation;
        model.node->setProperty("surface", static_cast<int>(placement.surface));
        model.node->setProperty("position", ToQVector(placement.position));
        model.node->setProperty("rotation", QQuaternion(rotation.w, rotation.x, rotation.y, rotation.z));
        model.node->setProperty("scale", ToQVector(placement.scale));
    }

    void CreateNode(Model& model) {
        model.geometry = new QQuick3DGeometry;
        QQmlEngine::setObjectOwnership(model.geometry, QQmlEngine::CppOwnership);
        QVariant node;
        QMetaObject::invokeMethod(view, "addModel", Q_RETURN_ARG(QVariant, node),
                                  Q_ARG(QVariant, QVariant::fromValue(model.geometry)));
        model.node = node.value<QObject*>();
        model.visible = true;
        model.geometry->setParent(model.node);
    }

    QPointer<QQuickItem> view;  // Dies with the screen's item.
    std::optional<Eye> shownEye;
    std::map<const MeshRenderer*, Model> models;
    std::map<std::string, Effect, std::less<>> effects;  // By shader.
};

}  // namespace

std::unique_ptr<Viewport> Viewport::Create(Visual& screen) {
    QQuickItem* item = static_cast<QtVisual&>(screen).GetItem();
    const QSGRendererInterface* renderer = QtBackend::Get().GetWindow().rendererInterface();
    if (!item || !renderer || !QSGRendererInterface::isApiRhiBased(renderer->graphicsApi())) return nullptr;

    const QUrl url = QUrl::fromLocalFile(ToQString(Resources::PathOf("render/Viewport.qml").string()));
    QQmlComponent component(&QtBackend::Get().GetEngine(), url);
    auto* view = qobject_cast<QQuickItem*>(component.create());
    if (!view) throw std::runtime_error(component.errorString().toStdString());
    view->setParent(item);
    view->setParentItem(item);
    view->setZ(-1);  // Under whatever else the screen holds.
    return std::make_unique<QtViewport>(*view);
}

}  // namespace undercut
