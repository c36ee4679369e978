#pragma once
// JsonReader: typed, checked reading of JSON data assets. Every failure throws AssetError with the
// file and the field path ("assets/WeaponData/Pistol.json: field 'carton[2]': expected an integer"),
// which Resources turns into a logged error and a null result: bad data never crashes the game and
// never becomes a silent default.
//
// A data record is a struct with `void Read(const engine::JsonReader& r)`:
//   void Read(const JsonReader& r) { r.Field("price", price); r.Optional("names", names); }
//
// Numbers may be given limits (`r.Field("life", life, JsonRange::Positive())`) and enums are read only
// through a table of their allowed values (`r.Field("type", type, kTypes)`, by number or by name), so no
// record writes its own range check or casts an integer to an enum. A record's object may hold only
// the fields its Read asks for (Field, Optional or Has): any other key is refused as unknown, so a
// misspelt field never falls back to a default silently.

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>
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

/// The limits of a number field, inclusive unless `aboveLo`; the reader refuses a value outside them.
struct JsonRange {
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    /// The value must be greater than lo (not equal to it).
    bool aboveLo = false;

    static constexpr JsonRange In(double lo, double hi) { return {lo, hi, false}; }
    /// Greater than 0.
    static constexpr JsonRange Positive() { return {0.0, std::numeric_limits<double>::infinity(), true}; }
    /// 0 or more.
    static constexpr JsonRange NonNegative() { return {0.0, std::numeric_limits<double>::infinity(), false}; }

    bool Contains(double v) const { return (aboveLo ? v > lo : v >= lo) && v <= hi; }
    /// "must lie in 0..1", "must be greater than 0", "must not be negative", ...
    std::string Describe() const;
};

/// One allowed value of an enum field: the value and its name in assets and messages.
template <class E>
struct JsonEnum {
    E value;
    std::string_view name;
};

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
    /// A required number within `range`.
    template <class T>
    void Field(std::string_view key, T& out, const JsonRange& range) const {
        Field(key, out);
        CheckRange(key, static_cast<double>(out), range);
    }
    /// An optional number within `range` when present.
    template <class T>
    bool Optional(std::string_view key, T& out, const JsonRange& range) const {
        if (!Optional(key, out)) {
            return false;
        }
        CheckRange(key, static_cast<double>(out), range);
        return true;
    }
    /// A required enum: one of `values`, written as its number or its name.
    template <class E, size_t N>
    void Field(std::string_view key, E& out, const JsonEnum<E> (&values)[N]) const {
        out = ReadEnum(At(key), Path(key), values, N);
    }
    template <class E, size_t N>
    void Field(std::string_view key, E& out, const std::array<JsonEnum<E>, N>& values) const {
        out = ReadEnum(At(key), Path(key), values.data(), N);
    }
    /// An optional enum when present.
    template <class E, size_t N>
    bool Optional(std::string_view key, E& out, const JsonEnum<E> (&values)[N]) const {
        if (!Has(key)) {
            return false;
        }
        out = ReadEnum(node_[std::string(key)], Path(key), values, N);
        return true;
    }
    /// Whether the field is present; asking counts as knowing the field.
    bool Has(std::string_view key) const {
        known_.emplace(key);
        return node_.is_object() && node_.contains(std::string(key));
    }
    /// Refuses every key of this reader's object that no Field, Optional or Has asked for.
    void RefuseUnknownFields() const;
    /// Accepts keys this reader does not ask for (a record whose keys are names, read through node()).
    void AcceptAnyFields() const { acceptAny_ = true; }
    /// Reads a whole record: its Read, then the refusal of unknown fields.
    template <class T>
    static void ReadRecord(const JsonReader& r, T& out) {
        r.Guard(r.where_, [&] { out.Read(r); });
        r.RefuseUnknownFields();
    }
    const nlohmann::json& node() const { return node_; }
    const std::string& file() const { return file_; }

    /// Throws AssetError naming this file and `field` (relative to this reader).
    [[noreturn]] void Fail(std::string_view field, std::string_view message) const;

    /// Reads a whole value (used for the top level and for nested records).
    template <class T>
    void ReadValue(const nlohmann::json& value, T& out, const std::string& where) const;

  private:
    const nlohmann::json& At(std::string_view key) const;
    void CheckRange(std::string_view key, double value, const JsonRange& range) const {
        if (!range.Contains(value)) {
            Fail(key, range.Describe());
        }
    }
    template <class E>
    E ReadEnum(const nlohmann::json& v, const std::string& where, const JsonEnum<E>* values, size_t n) const {
        const bool small = v.is_number_integer() &&
                           !(v.is_number_unsigned() && v.get<unsigned long long>() > kMaxEnumNumber);
        for (size_t i = 0; i < n; ++i) {
            const bool byName = v.is_string() && v.get_ref<const std::string&>() == values[i].name;
            const bool byNumber = small && v.get<long long>() == static_cast<long long>(values[i].value);
            if (byName || byNumber) {
                return values[i].value;
            }
        }
        std::string expected = "expected ";
        for (size_t i = 0; i < n; ++i) {
            expected += i == 0 ? "" : (i + 1 == n ? " or " : ", ");
            expected += std::to_string(static_cast<long long>(values[i].value));
            expected += " (" + std::string(values[i].name) + ")";
        }
        FailAt(where, expected);
    }
    static constexpr unsigned long long kMaxEnumNumber = std::numeric_limits<long long>::max();
    /// Runs `read`, turning any exception of the JSON library into this reader's error at `where`.
    template <class F>
    void Guard(const std::string& where, F&& read) const {
        try {
            read();
        } catch (const AssetError&) {
            throw;
        } catch (const std::exception& e) {
            FailAt(where.empty() ? "(top level)" : where, e.what());
        }
    }
    std::string Path(std::string_view key) const {
        return where_.empty() ? std::string(key) : where_ + "." + std::string(key);
    }
    [[noreturn]] void FailAt(const std::string& where, std::string_view message) const;

    const nlohmann::json& node_;
    std::string file_;
    std::string where_;
    mutable std::set<std::string, std::less<>> known_;
    mutable bool acceptAny_ = false;
};

template <class T>
void JsonReader::ReadValue(const nlohmann::json& v, T& out, const std::string& where) const {
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) {
            FailAt(where, "expected true or false");
        }
        out = v.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(sizeof(T) == 0, "read an enum with a table of its values: Field(key, out, values)");
    } else if constexpr (std::is_integral_v<T>) {
        if (!v.is_number_integer()) {
            FailAt(where, "expected an integer");
        }
        // Compared as the JSON holds them: a huge unsigned value never wraps to a small signed one.
        if (v.is_number_unsigned()) {
            const auto raw = v.get<unsigned long long>();
            if (raw > static_cast<unsigned long long>(std::numeric_limits<T>::max())) {
                FailAt(where, "integer out of range");
            }
            out = static_cast<T>(raw);
            return;
        }
        const auto raw = v.get<long long>();
        if (raw < 0 && std::is_unsigned_v<T>) {
            FailAt(where, "integer out of range");
        }
        if constexpr (std::is_signed_v<T>) {
            if (raw < static_cast<long long>(std::numeric_limits<T>::min()) ||
                raw > static_cast<long long>(std::numeric_limits<T>::max())) {
                FailAt(where, "integer out of range");
            }
        } else if (static_cast<unsigned long long>(raw) > std::numeric_limits<T>::max()) {
            FailAt(where, "integer out of range");
        }
        out = static_cast<T>(raw);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) {
            FailAt(where, "expected a number");
        }
        const double raw = v.get<double>();
        if (!std::isfinite(raw) || std::abs(raw) > static_cast<double>(std::numeric_limits<T>::max())) {
            FailAt(where, "number out of range");
        }
        out = static_cast<T>(raw);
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
        ReadRecord(JsonReader(v, file_, where), out);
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
