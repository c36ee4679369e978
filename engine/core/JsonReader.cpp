/*
 * Turns range limits, missing keys and unknown keys into the errors of asset reading. At notes
 * each requested key in known_, and RefuseUnknownFields compares the object's keys with that set,
 * so it must run after the record's Read has asked for everything. Failures meet in FailAt, which
 * puts the file and field path into the AssetError it throws.
 */
#include "engine/core/JsonReader.h"

namespace engine {

std::string JsonRange::Describe() const {
    auto num = [](double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    };
    const bool noTop = std::isinf(hi);
    if (noTop && lo == 0.0) {
        return aboveLo ? "must be greater than 0" : "must not be negative";
    }
    if (noTop) {
        return (aboveLo ? "must be greater than " : "must be at least ") + num(lo);
    }
    if (std::isinf(lo)) {
        return "must be at most " + num(hi);
    }
    // Both bounds are finite here: 0 and 1 give "must lie in 0..1", or "must lie above 0 and at
    // most 1" with aboveLo.
    return (aboveLo ? "must lie above " + num(lo) + " and at most " + num(hi)
                    : "must lie in " + num(lo) + ".." + num(hi));
}

void JsonReader::RefuseUnknownFields() const {
    if (acceptAny_ || !node_.is_object()) {
        return;
    }
    for (const auto& [key, value] : node_.items()) {
        if (known_.find(key) == known_.end()) {
            FailAt(Path(key), "unknown field");
        }
    }
}

const nlohmann::json& JsonReader::At(std::string_view key) const {
    known_.emplace(key);
    if (!node_.is_object()) {
        FailAt(where_.empty() ? "(top level)" : where_, "expected an object");
    }
    auto it = node_.find(std::string(key));
    if (it == node_.end()) {
        FailAt(Path(key), "missing");
    }
    return *it;
}

void JsonReader::Fail(std::string_view field, std::string_view message) const {
    FailAt(field.empty() ? where_ : Path(field), message);
}

void JsonReader::FailAt(const std::string& where, std::string_view message) const {
    throw AssetError(file_ + ": field '" + where + "': " + std::string(message));
}

}  // namespace engine
