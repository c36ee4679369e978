#pragma once
// JsonReader: typed, checked reading of JSON data assets. Every failure throws AssetError with the
// file and the field path ("assets/WeaponData/Pistol.json: field 'carton[2]': expected an integer"),
// which Resources turns into a logged error and a null result: bad data never crashes the game and
// never becomes a silent default.
//
// A data record is a struct with `void Read(const engine::JsonReader& r)`:
//   void Read(const JsonReader& r) { r.Field("price", price); r.Optional("names", names); }

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class AssetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
}  // namespace detail

class JsonReader;

template <class T>
concept JsonRecord = requires(T& t, const JsonReader& r) {
    t.Read(r);
};

class JsonReader {
  public:
    JsonReader(const nlohmann::json& node, std::string file, std::string where = {})
        : node_(node), file_(std::move(file)), where_(std::move(where)) {}

    /// Reads a required field; throws AssetError when it is missing or of the wrong type.
    template <class T>
    void Field(std::string_view key, T& out) const {
        ReadValue(At(key), out, Path(key));
    }
    /// Reads a field if present (leaving `out` as it is otherwise); throws when present but wrong.
    template <class T>
    bool Optional(std::string_view key, T& out) const {
        if (!Has(key)) {
            return false;
        }
        ReadValue(node_[std::string(key)], out, Path(key));
        return true;
    }
    bool Has(std::string_view key) const { return node_.is_object() && node_.contains(std::string(key)); }
    const nlohmann::json& node() const { return node_; }
    const std::string& file() const { return file_; }

    /// Throws AssetError naming this file and `field` (relative to this reader).
    [[noreturn]] void Fail(std::string_view field, std::string_view message) const;

    /// Reads a whole value (used for the top level and for nested records).
    template <class T>
    void ReadValue(const nlohmann::json& value, T& out, const std::string& where) const;

  private:
    const nlohmann::json& At(std::string_view key) const;
    std::string Path(std::string_view key) const {
        return where_.empty() ? std::string(key) : where_ + "." + std::string(key);
    }
    [[noreturn]] void FailAt(const std::string& where, std::string_view message) const;

    const nlohmann::json& node_;
    std::string file_;
    std::string where_;
};

template <class T>
void JsonReader::ReadValue(const nlohmann::json& v, T& out, const std::string& where) const {
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) {
            FailAt(where, "expected true or false");
        }
        out = v.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        int raw = 0;
        ReadValue(v, raw, where);
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        if (!v.is_number_integer()) {
            FailAt(where, "expected an integer");
        }
        const auto raw = v.get<long long>();
        if (raw < static_cast<long long>(std::numeric_limits<T>::min()) ||
            raw > static_cast<long long>(std::numeric_limits<T>::max())) {
            FailAt(where, "integer out of range");
        }
        out = static_cast<T>(raw);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) {
            FailAt(where, "expected a number");
        }
        out = v.get<T>();
        if (!std::isfinite(out)) {
            FailAt(where, "number out of range");
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) {
            FailAt(where, "expected a string");
        }
        out = v.get<std::string>();
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        out = v;
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
        constexpr size_t n = std::is_same_v<T, Vector2> ? 2 : 3;
        if (!v.is_array() || v.size() != n) {
            FailAt(where, n == 2 ? "expected [x, y]" : "expected [x, y, z]");
        }
        float c[3] = {0.0f, 0.0f, 0.0f};
        for (size_t i = 0; i < n; ++i) {
            ReadValue(v[i], c[i], where + "[" + std::to_string(i) + "]");
        }
        if constexpr (n == 2) {
            out = Vector2{c[0], c[1]};
        } else {
            out = Vector3{c[0], c[1], c[2]};
        }
    } else if constexpr (std::is_same_v<T, Color>) {
        if (v.is_string()) {
            auto parsed = Color::FromHex(v.get<std::string>());
            if (!parsed) {
                FailAt(where, "expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
            }
            out = *parsed;
            return;
        }
        if (!v.is_array() || (v.size() != 3 && v.size() != 4)) {
            FailAt(where, "expected [r, g, b] or [r, g, b, a]");
        }
        float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        for (size_t i = 0; i < v.size(); ++i) {
            ReadValue(v[i], c[i], where + "[" + std::to_string(i) + "]");
        }
        out = Color{c[0], c[1], c[2], c[3]};
    } else if constexpr (JsonRecord<T>) {
        if (!v.is_object()) {
            FailAt(where, "expected an object");
        }
        out.Read(JsonReader(v, file_, where));
    } else if constexpr (detail::IsVector<T>::value) {
        if (!v.is_array()) {
            FailAt(where, "expected an array");
        }
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            ReadValue(v[i], out[i], where + "[" + std::to_string(i) + "]");
        }
    } else if constexpr (detail::IsArray<T>::value) {
        if (!v.is_array() || v.size() != out.size()) {
            FailAt(where, "expected an array of " + std::to_string(out.size()) + " entries");
        }
        for (size_t i = 0; i < out.size(); ++i) {
            ReadValue(v[i], out[i], where + "[" + std::to_string(i) + "]");
        }
    } else {
        static_assert(sizeof(T) == 0, "JsonReader cannot read this type; give it a Read(const JsonReader&)");
    }
}

}  // namespace engine
