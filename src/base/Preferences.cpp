/*
 * Keeps named settings in one in-memory JSON object and stores it as a file. Open comes first,
 * since it replaces the whole store, including values set before it. The typed getters and setters
 * share Get and Set; Set and DeleteKey mark the store as changed, and Save writes only when that
 * mark is set and there is a file.
 */
#include "base/Preferences.h"

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Log.h"

namespace undercut::Preferences {
namespace {

using Json = nlohmann::json;

struct Store {
    std::filesystem::path file;
    Json values = Json::object();
    bool changed = false;
};

Store& SharedStore() {
    static Store store;
    return store;
}

// The type test comes before the conversion, so a value of the wrong kind gives the fallback
// instead of an exception.
template <class T>
T Get(std::string_view key, T fallback, bool (Json::*hasType)() const noexcept) {
    const Json& values = SharedStore().values;
    const auto found = values.find(key);
    return found != values.end() && ((*found).*hasType)() ? found->get<T>() : fallback;
}

void Set(std::string_view key, Json value) {
    // A missing key is created here as null, which differs from any number or string, so a new
    // setting counts as a change.
    Json& stored = SharedStore().values[std::string(key)];
    // Must come before the move, which empties the value. Setting an equal value again leaves the
    // mark alone and causes no write.
    SharedStore().changed |= stored != value;
    stored = std::move(value);
}

}  // namespace

void Open(const std::filesystem::path& file) {
    SharedStore() = {file};
    const auto text = Files::Read(file);
    if (!text) return;
    // With exceptions off, malformed text gives a discarded value, which the object test below
    // rejects.
    Json values = Json::parse(*text, nullptr, false);
    // Only a flat object is accepted: one nested array or object rejects the whole file.
    if (values.is_object() && std::ranges::all_of(values, &Json::is_primitive)) {
        SharedStore().values = std::move(values);
    } else {
        Log::Warning("The preferences in ", file.string(), " are damaged; using the defaults");
    }
}

void Save() {
    Store& store = SharedStore();
    if (!store.changed || store.file.empty()) return;
    try {
        // Text that is not valid UTF-8 gets replacement characters; by default dump would throw a
        // type of exception not caught here.
        Files::WriteAtomically(store.file, store.values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
        // Reached only after the write succeeds, so a failed save is tried again by the next call.
        store.changed = false;
    } catch (const std::system_error& error) {
        Log::Warning("The preferences could not be saved: ", error.what());
    }
}

bool HasKey(std::string_view key) {
    return SharedStore().values.contains(key);
}

void DeleteKey(std::string_view key) {
    SharedStore().changed |= SharedStore().values.erase(std::string(key)) > 0;
}

int GetInt(std::string_view key, int fallback) {
    // A number stored with a fraction part, even 3.0, counts as missing here, while GetFloat also
    // accepts integers.
    return Get(key, fallback, &Json::is_number_integer);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback, &Json::is_number);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback), &Json::is_string);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

}  // namespace undercut::Preferences
