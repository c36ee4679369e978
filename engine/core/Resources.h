#pragma once
// Resources: assets by path.
//  - Data records: Load<T>("WeaponData/Pistol") reads assets/WeaponData/Pistol.json into T through
//    T::Read(const JsonReader&). Cached per runtime.
//  - Code-made assets (templates, materials, clips, pictures): registered once under a path with a
//    factory (Resources::Register<T>), made on first load in each runtime and cached.
// Load returns null when there is no such asset, or when the file is malformed; the error (file and
// field) is logged and kept in LastError(). Paths are relative, without "..", inside the assets folder.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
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

    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    /// Parses assets/<path>.json; null (and LastError set) when missing, unreadable or malformed.
    std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);
    std::shared_ptr<const void> Cached(std::type_index type, const std::string& path) const;
    void Store(std::type_index type, const std::string& path, std::shared_ptr<const void> value);
    void SetError(std::string message);
    const std::string& lastError() const { return lastError_; }
    void Clear() { cache_.clear(); }

  private:
    std::filesystem::path assetsDir_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
    std::string lastError_;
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
        if (!CheckPath(path)) {
            return nullptr;
        }
        std::shared_ptr<const void> made = MakeRegistered(typeid(T), key);
        if constexpr (JsonRecord<T>) {
            if (!made) {
                made = ReadRecord<T>(cache, key);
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
            record->Read(reader);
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
