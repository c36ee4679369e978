#pragma once
// Resources: assets by path.
//  - Data records: Load<T>("WeaponData/Pistol") reads assets/WeaponData/Pistol.json into T through
//    T::Read(const JsonReader&). Cached per runtime.
//  - Code-made assets (templates, materials, clips, pictures): registered once under a path with a
//    factory (Resources::Register<T>), made on first load in each runtime and cached.
// Load returns null when there is no such asset, or when the file is malformed; the error (file and
// field) is logged once and kept in LastError(), and a later Load of the same asset gives the same
// error without reading the file again. Paths are relative, without "..", inside the assets folder;
// only regular files that resolve inside that folder (no symlink out of it, no FIFO or device) and
// hold at most kMaxAssetBytes are read.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Runtime.h"

namespace engine {

class ResourceCache {
  public:
    explicit ResourceCache(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

    /// The largest asset file read, bytes; a larger one is refused.
    static constexpr std::uintmax_t kMaxAssetBytes = 16u * 1024u * 1024u;

    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    /// The file <assetsDir>/<relative> when it may be read: a regular file that resolves inside
    /// `assetsDir` (a FIFO would block its reader forever, a link out of the folder reads a file that
    /// is not an asset). Null when there is no such file; null with `refusal` set (the file as
    /// "assets/<relative>" and why) when there is one that may not be read.
    static std::optional<std::filesystem::path> FindAssetFile(const std::filesystem::path& assetsDir,
                                                              std::string_view relative,
                                                              std::string& refusal);
    /// Parses assets/<path>.json; null (and LastError set) when missing, unreadable or malformed.
    std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);
    std::shared_ptr<const void> Cached(std::type_index type, const std::string& path) const;
    void Store(std::type_index type, const std::string& path, std::shared_ptr<const void> value);
    /// Logs `message` as an error and keeps it as the last error.
    void SetError(std::string message);
    const std::string& lastError() const { return lastError_; }
    /// Number of errors set so far (tells a failed load from a missing asset).
    int errorCount() const { return errorCount_; }
    /// Remembers that loading `path` as `type` failed with the last error.
    void StoreFailure(std::type_index type, const std::string& path);
    /// When loading `path` as `type` failed before: makes that error the last one again and returns true.
    bool RepeatFailure(std::type_index type, const std::string& path);
    void Clear() {
        cache_.clear();
        failures_.clear();
    }

  private:
    /// The file of assets/<key>.json when it may be read; logs why not otherwise. Null when absent.
    std::optional<std::filesystem::path> ReadableFile(const std::string& key);
    std::shared_ptr<const nlohmann::json> ParseFile(const std::string& key);

    std::filesystem::path assetsDir_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
    std::map<std::pair<std::type_index, std::string>, std::string> failures_;
    std::string lastError_;
    int errorCount_ = 0;
};

class Resources {
  public:
    template <class T>
    using Factory = std::function<std::shared_ptr<T>()>;

    /// Registers a code-made asset under `path` (program-wide; replaces an earlier one).
    template <class T>
    static void Register(const std::string& path, Factory<T> factory) {
        Registry()[{typeid(T), path}] = [factory]() -> std::shared_ptr<const void> { return factory(); };
    }

    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        ResourceCache& cache = Runtime::Current().resources();
        const std::string key(path);
        if (auto hit = cache.Cached(typeid(T), key)) {
            return std::static_pointer_cast<const T>(hit);
        }
        if (!CheckPath(path) || cache.RepeatFailure(typeid(T), key)) {
            return nullptr;
        }
        std::shared_ptr<const void> made = MakeRegistered(typeid(T), key);
        if constexpr (JsonRecord<T>) {
            if (!made) {
                const int errorsBefore = cache.errorCount();
                made = ReadRecord<T>(cache, key);
                if (!made && cache.errorCount() != errorsBefore) {
                    cache.StoreFailure(typeid(T), key);
                }
            }
        }
        if (made) {
            cache.Store(typeid(T), key, made);
        }
        return std::static_pointer_cast<const T>(made);
    }

    /// Whether a code-made asset of type T is registered under `path`.
    template <class T>
    static bool IsRegistered(const std::string& path) {
        return Registry().count({typeid(T), path}) > 0;
    }

    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);
    /// The last load error of the current runtime (file and field), empty when none.
    static const std::string& LastError();
    /// A relative path of plain names: no "..", no leading "/", no backslashes, not empty.
    static bool IsSafePath(std::string_view path);

  private:
    using ErasedFactory = std::function<std::shared_ptr<const void>()>;
    static std::map<std::pair<std::type_index, std::string>, ErasedFactory>& Registry();
    static std::shared_ptr<const void> MakeRegistered(std::type_index type, const std::string& path);
    static bool CheckPath(std::string_view path);

    template <class T>
    static std::shared_ptr<const void> ReadRecord(ResourceCache& cache, const std::string& path) {
        auto json = cache.LoadJson(path);
        if (!json) {
            return nullptr;
        }
        auto record = std::make_shared<T>();
        try {
            JsonReader reader(*json, "assets/" + path + ".json");
            JsonReader::ReadRecord(reader, *record);
        } catch (const AssetError& e) {
            cache.SetError(e.what());
            return nullptr;
        } catch (const std::exception& e) {
            cache.SetError("assets/" + path + ".json: " + e.what());
            return nullptr;
        }
        return record;
    }
};

}  // namespace engine
