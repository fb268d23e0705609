#pragma once

#include <map>
#include <string>
#include <vector>

namespace kerb {

/// The way from the sources to the speakers. Until it is opened the game runs in silence, at no cost.
class Audio {
public:
    /// Opens the sound card. Without one, that is told once and the game goes on.
    static void OpenDevice();
    /// Mixes into memory instead, in step with the frames: for tests and for recording.
    static void OpenRecording();
    /// What was mixed since the last call: left and right in turn, at kSampleRate.
    static std::vector<float> TakeRecording();
    /// Of a recording: for how many seconds each clip was heard since the last call, by the clip's name. A
    /// clip that two sources play at once counts twice.
    static std::map<std::string, double> TakeHeard();
    static void Close();

    /// For the loop: moves every source on by a frame, and makes the speakers follow.
    static void Update(double realSeconds);
};

}  // namespace kerb
