#pragma once
// The game's record types that are read from outside files, by name, for the asset fuzzer and its
// regression corpus. An input is "<RecordName>\n<file text>": the text is written to the scratch
// assets folder and read through Resources::Load of that record type.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/fuzz/FuzzScratch.h"

namespace fuzz {

enum class LoadOutcome { UnknownRecord, Loaded, Refused };

/// The record names an input may start with.
const std::vector<std::string>& RecordNames();
/// Reads `input` as described above in a fresh runtime.
LoadOutcome LoadRecordInput(const ScratchAssets& scratch, std::string_view input);

}  // namespace fuzz
