// libFuzzer harness for the JSON asset readers: an input is "<RecordName>\n<file text>" (see
// AssetRecords.h), read through the game's own Resources::Load. A reader may refuse the file (null and
// a logged error) but never crash or hang.

#include <cstddef>
#include <cstdint>

#include "engine/core/Log.h"
#include "tools/fuzz/AssetRecords.h"
#include "tools/fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ScratchAssets scratch;
    fuzz::LoadRecordInput(scratch, {reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderr(false);
    return 0;
}
