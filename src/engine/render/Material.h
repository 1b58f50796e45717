#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/Color.h"
#include "base/Matrix4x4.h"
#include "base/Ref.h"

namespace undercut {

/// The values that a shader of the viewport reads, by property. A property is named once, by `PropertyToId`, and
/// set by its id afterwards, which costs no allocation once the material has held the property.
class Material : public Trackable {
public:
    using Value = std::variant<float, Vector4, Color, Matrix4x4>;

    /// The same id for the same name, for the whole run.
    static int PropertyToId(std::string_view name);
    /// Throws for an id that `PropertyToId` did not give.
    static const std::string& NameOf(int id);

    explicit Material(std::string shaderName) : shaderName(std::move(shaderName)) {}

    const std::string& GetShaderName() const { return shaderName; }

    void SetFloat(int id, float value) { Set(id, value); }
    void SetVector(int id, Vector4 value) { Set(id, value); }
    void SetColor(int id, Color value) { Set(id, value); }
    void SetMatrix(int id, const Matrix4x4& value) { Set(id, value); }

    bool HasProperty(int id) const { return Find(id) != nullptr; }
    /// Zero (opaque black for a colour) for a property never set, or set as another kind.
    float GetFloat(int id) const { return Get<float>(id); }
    Vector4 GetVector(int id) const { return Get<Vector4>(id); }
    Color GetColor(int id) const { return Get<Color>(id); }
    Matrix4x4 GetMatrix(int id) const { return Get<Matrix4x4>(id); }
    /// In the order in which they were first set.
    const std::vector<std::pair<int, Value>>& GetProperties() const { return properties; }

private:
    void Set(int id, const Value& value);
    const Value* Find(int id) const;
    template <class T>
    T Get(int id) const {
        const Value* value = Find(id);
        const T* held = value ? std::get_if<T>(value) : nullptr;
        return held ? *held : T{};
    }

    std::string shaderName;
    std::vector<std::pair<int, Value>> properties;  // A handful, so a search beats a map.
};

}  // namespace undercut
