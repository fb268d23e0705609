/*
 * Writes the header and then the samples to the stream in a single pass. The header comes first
 * and holds the data size, so this is worked out from the sample count beforehand.
 */
#include "playtest/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "platform/audio/clip.h"
#include "playtest/player.h"

namespace kerb {
namespace {

constexpr uint16_t kChannels = 2;
constexpr uint16_t kBytesPerSample = 2;

template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value),
              sizeof value);  // WAV is little-endian, as is the machine.
}

void PutHeader(std::ofstream& out, uint32_t dataBytes) {
    out.write("RIFF", 4);
    // Leaves out this field and the tag before it: 44 header bytes less 8. 1000 samples make 2000
    // data bytes and 2036 here.
    Put<uint32_t>(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put<uint32_t>(out, 16);
    Put<uint16_t>(out, 1);  // plain PCM
    Put<uint16_t>(out, kChannels);
    Put<uint32_t>(out, kSampleRate);
    Put<uint32_t>(out, kSampleRate * kChannels * kBytesPerSample);
    Put<uint16_t>(out, kChannels * kBytesPerSample);
    Put<uint16_t>(out, 8 * kBytesPerSample);
    out.write("data", 4);
    Put<uint32_t>(out, dataBytes);
}

}  // namespace

void WriteWaveFile(const std::filesystem::path& file, const std::vector<float>& stereo) {
    std::ofstream out(file, std::ios::binary);
    PutHeader(out, static_cast<uint32_t>(stereo.size() * kBytesPerSample));
    for (const float sample : stereo) {
        // Clamped before scaling, as 1.2 would become 39320, too much for int16_t. 1 gives 32767
        // and -1 gives -32767.
        Put(out, static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)));
    }
    if (!out) throw PlayError("cannot write " + file.string());
}

}  // namespace kerb
