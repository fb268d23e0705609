#pragma once

#include <filesystem>
#include <vector>

namespace kerb {

/// Writes a recording of the mix, left and right in turn at kSampleRate, as a 16-bit WAV file that any sound
/// tool opens. Throws PlayError when the file cannot be written.
void WriteWaveFile(const std::filesystem::path& file, const std::vector<float>& stereo);

}  // namespace kerb
