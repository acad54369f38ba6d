#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace Engine::Audio {

// The frequency of a MIDI note number (69 is the A above middle C, 440 Hz).
float NoteFrequency(float midiNote);

// How one voice sounds: a sum of sine partials under an envelope, with an optional pitch fall
// at the start, a burst of noise at the onset and a low-pass filter.
struct Instrument {
    struct Partial {
        float ratio = 1;  // of the note's frequency
        float gain = 1;
        float damping = 0;  // extra fading per second, so upper partials die first
    };
    std::vector<Partial> partials = std::vector<Partial>(1);  // one plain sine
    float attack = 0.005f;                                    // seconds to full level
    float decay = 0;        // time constant of the fall towards `sustain`; 0 holds
    float sustain = 1;      // level the decay falls to
    float release = 0.05f;  // seconds of fade after the note's duration
    float detune = 0;       // cents between the left and right voice, for width
    float pitchFall = 1;    // the note starts this many times higher and falls to its pitch
    float pitchTime = 0.04f;
    float noise = 0;  // level of the onset noise
    float noiseDecay = 0.01f;
    float lowpass = 0;  // cutoff in Hz; 0 leaves the voice open
};

namespace Instruments {
Instrument Bell();   // a bright chime with a long ring
Instrument Pluck();  // a soft mallet on wood or metal tines
Instrument Pad();    // a warm held chord
Instrument Bass();   // a round low note
Instrument Kick();   // a soft thump
Instrument Blip();   // a short clean tone for clicks
Instrument Wood();   // a knock
}  // namespace Instruments

// A stereo mix being written. A wrapping mix is a loop: whatever rings past its end continues
// at its start, so it plays seamlessly round and round.
class Mix {
public:
    explicit Mix(double seconds, bool wrap = false, int sampleRate = 44100);

    // One note: held for `duration` seconds, then released. `pan` from -1 (left) to 1 (right).
    void Play(const Instrument& instrument, double start, float frequency, double duration,
              float gain, float pan = 0);
    // Filtered noise whose band slides from `fromHz` to `toHz`: a whoosh or a shaker.
    void Noise(double start, double duration, float fromHz, float toHz, float gain, float pan = 0);
    // Echoes of the whole mix, `delay` seconds apart, each `feedback` times the previous.
    void Echo(double delay, float feedback, float wet);

    // The mix scaled so its loudest sample reaches `peak`.
    SoundClip Finish(float peak = 0.9f) const;

private:
    void Add(std::size_t frame, float left, float right);
    float NextNoise();  // white, -1 ... 1
    struct Oscillator {
        float step;  // turns a sample
        float gain;
        float fade;  // level factor a sample
    };
    // Adds the sine partials into `out`.
    void Oscillate(std::vector<float>& out, const std::vector<Oscillator>& oscillators);

    int sampleRate_;
    bool wrap_;
    std::size_t frames_;
    std::vector<float> samples_;
    std::vector<float> left_, right_, bend_;  // the voice being worked out
    std::uint32_t noiseState_ = 0x9E3779B9u;  // its own sequence: the same sounds every run
};

}  // namespace Engine::Audio
