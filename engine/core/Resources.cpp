#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<const nlohmann::json> ResourceCache::LoadJson(std::string_view path) {
    const std::string key(path);
    if (auto hit = Cached(typeid(nlohmann::json), key)) {
        return std::static_pointer_cast<const nlohmann::json>(hit);
    }
    const std::filesystem::path file = assetsDir_ / (key + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return nullptr;  // no such asset: not an error by itself
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = std::make_shared<nlohmann::json>(nlohmann::json::parse(text.str(), nullptr, false));
    if (parsed->is_discarded()) {
        // Parse again with exceptions on, only to get the position of the fault.
        std::string detail = "not valid JSON";
        try {
            const auto ignored = nlohmann::json::parse(text.str());
            (void)ignored;
        } catch (const nlohmann::json::parse_error& e) {
            detail = e.what();
        }
        SetError("assets/" + key + ".json: " + detail);
        return nullptr;
    }
    Store(typeid(nlohmann::json), key, parsed);
    return parsed;
}

std::shared_ptr<const void> ResourceCache::Cached(std::type_index type, const std::string& path) const {
    auto it = cache_.find({type, path});
    return it == cache_.end() ? nullptr : it->second;
}

void ResourceCache::Store(std::type_index type, const std::string& path, std::shared_ptr<const void> value) {
    cache_[{type, path}] = std::move(value);
}

void ResourceCache::SetError(std::string message) {
    Log::Error(message);
    lastError_ = std::move(message);
}

std::map<std::pair<std::type_index, std::string>, Resources::ErasedFactory>& Resources::Registry() {
    static std::map<std::pair<std::type_index, std::string>, ErasedFactory> registry;
    return registry;
}

std::shared_ptr<const void> Resources::MakeRegistered(std::type_index type, const std::string& path) {
    auto it = Registry().find({type, path});
    return it == Registry().end() ? nullptr : it->second();
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path) {
    if (!CheckPath(path)) {
        return nullptr;
    }
    return Runtime::Current().resources().LoadJson(path);
}

const std::string& Resources::LastError() {
    return Runtime::Current().resources().lastError();
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    if (path.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

bool Resources::CheckPath(std::string_view path) {
    if (IsSafePath(path)) {
        return true;
    }
    Runtime::Current().resources().SetError("asset path '" + std::string(path) +
                                            "' is not a plain relative path");
    return false;
}

}  // namespace engine
