#include "engine/core/JsonReader.h"

namespace engine {

const nlohmann::json& JsonReader::At(std::string_view key) const {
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
