#pragma once
// A runtime with a fresh progress database in a temporary folder (current for PlayerPrefs and
// SaveStore), the real assets, and a device reset after each test.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/SaveDatabase.h"
#include "game/combat/WeaponData.h"
#include "game/foundation/MakeSaveKey.h"
#include "game/foundation/TransMethod.h"
#include "tests/common/StoreRuntime.h"
#include "tests/common/TempDir.h"

namespace foundation_test {

class StoreFixture : public ::testing::Test {
  protected:
    StoreFixture() { Start(); }
    ~StoreFixture() override {
        runtime_.reset();
        engine::Device::ResetForTests();
    }

    /// Ends the current runtime (closing the database) and starts a new one on the same folder,
    /// as the next run of the program would.
    void Restart() {
        runtime_.reset();
        Start();
    }

    engine::SaveDatabase& db() { return *runtime_->Get<engine::PlatformService>().database(); }
    engine::Runtime& runtime() { return *runtime_; }

    /// The first-start routine with the carton contents of the real weapon records.
    static void MakeKeys() {
        game::MakeSaveKey keys;
        keys.cartonContentOf = CartonOf;
        keys.MakeKeys();
    }
    static int CartonOf(int id) { return game::TransMethod::GetWeaponData(id)->cartonContent; }

  private:
    void Start() { runtime_ = testing_support::MakeStoreRuntime(folder_.path()); }

    testing_support::TempDir folder_{"brakvale-foundation"};
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace foundation_test
