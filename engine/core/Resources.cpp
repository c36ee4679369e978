/*
 * Finds, reads and parses JSON assets below one folder, and remembers results and failures by type
 * and path. A load tries the cache, then the remembered failure, then the file, which must resolve
 * inside the folder and pass the type and size checks before it is parsed. SetError is where
 * errors are logged and counted, and the change in that count is how a caller tells a refused file
 * from an absent one. The factory registry is shared by the whole program, while the cache belongs
 * to a runtime.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

/// Whether `inner` lies inside `root` (both canonical).
bool IsInside(const std::filesystem::path& inner, const std::filesystem::path& root) {
    // Compares whole path components, not characters, so the root /a/assets does not accept
    // /a/assets2/x.
    auto i = inner.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++i) {
        if (i == inner.end() || *i != *r) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> ResourceCache::FindAssetFile(const std::filesystem::path& assetsDir,
                                                                  std::string_view relative,
                                                                  std::string& refusal) {
    namespace fs = std::filesystem;
    const fs::path file = assetsDir / relative;
    std::error_code ec;
    // symlink_status does not follow the link, so a dangling link counts as present and is refused
    // below instead of passing for an absent asset.
    if (!fs::exists(fs::symlink_status(file, ec))) {
        return std::nullopt;  // no such asset: not an error by itself
    }
    const std::string name = "assets/" + std::string(relative);
    const fs::path resolved = fs::canonical(file, ec);
    if (ec) {
        refusal = name + ": cannot be resolved (" + ec.message() + ")";
        return std::nullopt;
    }
    // The root is made canonical too; otherwise an assets folder that is itself reached through a
    // link would not match its own files.
    const fs::path root = fs::canonical(assetsDir, ec);
    if (ec || !IsInside(resolved, root)) {
        refusal = name + ": resolves outside the assets folder";
        return std::nullopt;
    }
    if (!fs::is_regular_file(fs::status(resolved, ec))) {
        refusal = name + ": is not a regular file";
        return std::nullopt;
    }
    return resolved;
}

std::optional<std::filesystem::path> ResourceCache::ReadableFile(const std::string& key) {
    std::string refusal;
    const auto file = FindAssetFile(assetsDir_, key + ".json", refusal);
    if (!file) {
        // An empty refusal means the file is absent, which leaves the error count unchanged.
        if (!refusal.empty()) {
            SetError(std::move(refusal));
        }
        return std::nullopt;
    }
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(*file, ec);
    if (ec || size > kMaxAssetBytes) {
        SetError("assets/" + key + ".json: larger than " + std::to_string(kMaxAssetBytes) + " bytes");
        return std::nullopt;
    }
    return file;
}

std::shared_ptr<const nlohmann::json> ResourceCache::LoadJson(std::string_view path) {
    const std::string key(path);
    if (auto hit = Cached(typeid(nlohmann::json), key)) {
        return std::static_pointer_cast<const nlohmann::json>(hit);
    }
    if (RepeatFailure(typeid(nlohmann::json), key)) {
        return nullptr;
    }
    // Only a load that raised an error is remembered. An absent file is looked up again on the
    // next call, so it is found if it appears later.
    const int errorsBefore = errorCount_;
    auto parsed = ParseFile(key);
    if (!parsed) {
        if (errorCount_ != errorsBefore) {
            StoreFailure(typeid(nlohmann::json), key);
        }
        return nullptr;
    }
    Store(typeid(nlohmann::json), key, parsed);
    return parsed;
}

std::shared_ptr<const nlohmann::json> ResourceCache::ParseFile(const std::string& key) {
    const auto file = ReadableFile(key);
    if (!file) {
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        SetError("assets/" + key + ".json: cannot be opened");
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string lastKey;  // the field being read when the parser stops
    auto track = [&lastKey](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key) {
            lastKey = parsed.get<std::string>();
        }
        // Returning true keeps the value; false would make the parser drop it from the result.
        return true;
    };
    try {
        return std::make_shared<nlohmann::json>(nlohmann::json::parse(text.str(), track));
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers out of range (1e400) alike.
        const std::string field = lastKey.empty() ? "" : "field '" + lastKey + "': ";
        SetError("assets/" + key + ".json: " + field + e.what());
        return nullptr;
    }
}

std::shared_ptr<const void> ResourceCache::Cached(std::type_index type, const std::string& path) const {
    auto it = cache_.find({type, path});
    return it == cache_.end() ? nullptr : it->second;
}

void ResourceCache::Store(std::type_index type, const std::string& path, std::shared_ptr<const void> value) {
    // Replaces an earlier entry; holders of the old pointer keep their asset alive.
    cache_[{type, path}] = std::move(value);
}

void ResourceCache::SetError(std::string message) {
    // Logged before the move, which leaves message without a reliable value.
    Log::Error(message);
    lastError_ = std::move(message);
    ++errorCount_;
}

void ResourceCache::StoreFailure(std::type_index type, const std::string& path) {
    failures_[{type, path}] = lastError_;
}

bool ResourceCache::RepeatFailure(std::type_index type, const std::string& path) {
    auto it = failures_.find({type, path});
    if (it == failures_.end()) {
        return false;
    }
    // Restores the text without logging it or raising the count, so repeated loads do not flood
    // the log.
    lastError_ = it->second;
    return true;
}

std::map<std::pair<std::type_index, std::string>, Resources::ErasedFactory>& Resources::Registry() {
    // Built on first use, so registrations made during static initialization work whatever order
    // the source files are initialized in.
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
    // The bound includes size() so that a trailing slash is caught: for "a/" start becomes 2, the
    // part there is empty, and the path is refused.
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
    // A bad path is not stored as a failure, so each attempt to load it logs again.
    Runtime::Current().resources().SetError("asset path '" + std::string(path) +
                                            "' is not a plain relative path");
    return false;
}

}  // namespace engine
