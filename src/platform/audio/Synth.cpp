/*
 * Works out sounds sample by sample. Each note is built in the mix's scratch buffers, oscillators
 * first and then onset noise; envelope, filter and pan follow, and the result is added into one
 * interleaved stereo buffer. Filtered noise goes into that buffer directly. An echo works on what
 * the buffer holds at that moment, so notes added later stay dry, and finishing scales a copy
 * without changing the mix. Scratch buffers and noise state belong to the mix, so two threads must
 * not write one mix, and the order of calls decides which noise each sound gets.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine::Audio {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr int kTableSize = 4096;

// A sine table with one extra entry, read with linear interpolation: much cheaper than sin().
const std::array<float, kTableSize + 1>& SineTable() {
    // Filled on the first call and kept. The extra entry at index 4096 closes the wave, so
    // interpolating from index 4095 still has a right-hand neighbour.
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[i] = std::sin(kTwoPi * static_cast<float>(i) / kTableSize);
        return t;
    }();
    return table;
}

// Sine of a phase in turns (0..1).
float SineOfTurns(float phase) {
    const auto& table = SineTable();
    const float position = phase * kTableSize;
    // The phase must be at least 0 and below 1, since index + 1 is read too: 0.25 lands on entry
    // 1024, the crest, while 1 would read past the table.
    const int index = static_cast<int>(position);
    const float t = position - static_cast<float>(index);
    return table[index] + (table[index + 1] - table[index]) * t;
}

struct PanGains {
    float left, right;
};
PanGains EqualPower(float pan) {
    // Pan becomes an angle of 0 to 90 degrees, so the squares of the two gains add up to 1 and the
    // power holds steady across the field: the centre gives about 0.707 on each side.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
    return {std::cos(angle), std::sin(angle)};
}

float OnePoleCoefficient(float cutoff, int sampleRate) {
    // The share of the gap to the input that the filter closes each sample: 1400 Hz at 44100 gives
    // about 0.18.
    return 1 - std::exp(-kTwoPi * cutoff / static_cast<float>(sampleRate));
}

}  // namespace

float NoteFrequency(float midiNote) {
    return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f);
}

namespace Instruments {

Instrument Bell() {
    Instrument bell;
    // Damping grows with the ratio, so the strike is bright and the tail is nearly a plain sine;
    // 4.2 and 5.4 lie off the whole-number harmonics.
    bell.partials = {
        {1, 1, 0}, {2, 0.45f, 1.5f}, {3, 0.22f, 3}, {4.2f, 0.12f, 5}, {5.4f, 0.06f, 7}};
    bell.attack = 0.003f;
    bell.decay = 0.55f;
    bell.sustain = 0;
    bell.release = 0.2f;
    return bell;
}

Instrument Pluck() {
    Instrument pluck;
    pluck.partials = {{1, 1, 0}, {2, 0.25f, 6}, {4, 0.18f, 14}};
    pluck.attack = 0.004f;
    pluck.decay = 0.22f;
    pluck.sustain = 0;
    pluck.release = 0.08f;
    pluck.lowpass = 5000;
    return pluck;
}

Instrument Pad() {
    Instrument pad;
    pad.partials = {{1, 1, 0}, {2, 0.3f, 0}, {3, 0.12f, 0}};
    pad.attack = 0.35f;
    pad.release = 0.8f;
    pad.detune = 9;
    pad.lowpass = 1400;
    return pad;
}

Instrument Bass() {
    Instrument bass;
    bass.partials = {{1, 1, 0}, {2, 0.3f, 2}};
    bass.attack = 0.008f;
    bass.decay = 0.35f;
    bass.sustain = 0.45f;
    bass.release = 0.12f;
    bass.lowpass = 600;
    return bass;
}

Instrument Kick() {
    Instrument kick;
    kick.attack = 0.002f;
    kick.decay = 0.09f;
    kick.sustain = 0;
    kick.release = 0.05f;
    // Starts at 2.6 times the pitch; after 0.03 s the excess of 1.6 has fallen to about 0.59.
    kick.pitchFall = 2.6f;
    kick.pitchTime = 0.03f;
    return kick;
}

Instrument Blip() {
    Instrument blip;
    blip.partials = {{1, 1, 0}, {2, 0.15f, 20}};
    blip.attack = 0.002f;
    blip.decay = 0.035f;
    blip.sustain = 0;
    blip.release = 0.02f;
    return blip;
}

Instrument Wood() {
    Instrument wood;
    wood.partials = {{1, 1, 0}, {2.76f, 0.4f, 25}, {5.4f, 0.15f, 40}};
    wood.attack = 0.001f;
    wood.decay = 0.05f;
    wood.sustain = 0;
    wood.release = 0.03f;
    wood.pitchFall = 1.35f;
    wood.pitchTime = 0.015f;
    wood.noise = 0.25f;
    wood.noiseDecay = 0.006f;
    wood.lowpass = 6000;
    return wood;
}

}  // namespace Instruments

// Members are set in the order the class declares them, and samples_ needs frames_ before it. A
// negative length counts as 0 and gives an empty mix.
Mix::Mix(double seconds, bool wrap, int sampleRate)
    : sampleRate_(sampleRate),
      wrap_(wrap),
      frames_(static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate)),
      samples_(frames_ * SoundClip::kChannels, 0.0f) {}

void Mix::Add(std::size_t frame, float left, float right) {
    if (frame >= frames_) {
        // A tail past the end is dropped, or folded round in a loop: frame 44200 of 44100 lands on
        // 100. The empty mix is caught first because a remainder by zero is undefined.
        if (!wrap_ || frames_ == 0)
            return;
        frame %= frames_;
    }
    samples_[frame * 2] += left;
    samples_[frame * 2 + 1] += right;
}

void Mix::Play(const Instrument& instrument, double start, float frequency, double duration,
               float gain, float pan) {
    if (frequency <= 0 || gain <= 0 || start < 0)
        return;
    const float rate = static_cast<float>(sampleRate_);
    const double held = std::max(0.0, duration);
    double length = held + instrument.release;
    // A note that dies away need not be worked out beyond its last audible sample.
    if (instrument.sustain == 0 && instrument.decay > 0) {
        // Seven time constants bring the decay down to about 0.0009. A Bell held for 10 s stops at
        // 0.003 + 3.85 + 0.1 = 3.953 s instead of 10.2 s.
        length = std::min(
            length, instrument.attack + instrument.decay * 7.0 + instrument.noiseDecay * 10.0);
    }
    const auto count = static_cast<std::size_t>(length * sampleRate_);
    if (count == 0)
        return;

    // The partials, each on its own, into the voice's two sides.
    const bool stereo = instrument.detune != 0;
    const float spread = std::pow(2.0f, instrument.detune / 2400.0f);  // half the detune each way
    left_.assign(count, 0.0f);
    right_.assign(stereo ? count : 0, 0.0f);
    // An empty bend_ tells Oscillate that the pitch is steady, so the last note's curve has to be
    // cleared.
    bend_.clear();
    if (instrument.pitchFall != 1) {
        bend_.resize(count);
        const float fall = std::exp(-1.0f / (instrument.pitchTime * rate));
        float excess = instrument.pitchFall - 1;
        for (float& b : bend_) {
            b = 1 + excess;
            excess *= fall;
        }
    }
    std::vector<Oscillator> oscillators;
    for (const Instrument::Partial& partial : instrument.partials) {
        const float step = frequency * partial.ratio / rate;
        // The test uses the highest pitch of the fall, because a step above half a turn would
        // alias: 27000 Hz at 44100 is 0.61 and is skipped.
        if (step * std::max(1.0f, instrument.pitchFall) >= 0.5f)
            continue;  // above what the rate can carry
        oscillators.push_back({step, partial.gain, std::exp(-partial.damping / rate)});
    }
    if (stereo) {
        std::vector<Oscillator> widened = oscillators;
        for (Oscillator& o : oscillators)
            o.step /= spread;
        for (Oscillator& o : widened)
            o.step *= spread;
        Oscillate(left_, oscillators);
        Oscillate(right_, widened);
    } else {
        Oscillate(left_, oscillators);
    }
    if (instrument.noise > 0) {
        const float fall = std::exp(-1.0f / (instrument.noiseDecay * rate));
        float level = instrument.noise;
        // Both sides get the same noise, so the onset stays in the middle of a widened voice; the
        // loop ends once the burst has faded to 0.0001.
        for (std::size_t i = 0; i < count && level > 1e-4f; ++i, level *= fall) {
            const float white = NextNoise() * level;
            left_[i] += white;
            if (stereo)
                right_[i] += white;
        }
    }

    // The envelope, the filter and the place in the stereo field, added into the mix.
    const PanGains pans = EqualPower(pan);
    const float filter =
        instrument.lowpass > 0 ? OnePoleCoefficient(instrument.lowpass, sampleRate_) : 1.0f;
    const float decayStep =
        instrument.decay > 0 ? std::exp(-1.0f / (instrument.decay * rate)) : 1.0f;
    const float attackRate = instrument.attack > 0 ? 1 / (instrument.attack * rate) : 1.0f;
    const float releaseRate = 1 / (std::max(1e-4f, instrument.release) * rate);
    const auto heldFrames = static_cast<std::size_t>(held * sampleRate_);
    const std::vector<float>& right = stereo ? right_ : left_;
    const auto first = static_cast<std::size_t>(start * sampleRate_);
    float decayLevel = 1, lowLeft = 0, lowRight = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The decay runs from the first sample, under the attack too. Bass after 0.35 s stands at
        // 0.45 + 0.55 * 0.368, about 0.65.
        float envelope = instrument.sustain + (1 - instrument.sustain) * decayLevel;
        envelope *= std::min(1.0f, static_cast<float>(i) * attackRate);
        // The release scales whatever level the decay has reached, so letting go early causes no
        // jump.
        if (i > heldFrames)
            envelope *= std::max(0.0f, 1 - static_cast<float>(i - heldFrames) * releaseRate);
        lowLeft += filter * (left_[i] - lowLeft);
        lowRight += filter * (right[i] - lowRight);
        const float level = envelope * gain;
        Add(first + i, lowLeft * level * pans.left, lowRight * level * pans.right);
        decayLevel *= decayStep;
    }
}

void Mix::Oscillate(std::vector<float>& out, const std::vector<Oscillator>& oscillators) {
    if (bend_.empty()) {
        // A steady pitch turns a unit vector by the same angle every sample: no sine needed.
        // Partials turn side by side in local arrays the output cannot alias, four at a time.
        constexpr std::size_t kGroup = 4;
        for (std::size_t base = 0; base < oscillators.size(); base += kGroup) {
            const std::size_t n = std::min(kGroup, oscillators.size() - base);
            // Unused lanes turn by nothing at zero level.
            std::array<double, kGroup> x{1, 1, 1, 1}, y{}, c{1, 1, 1, 1}, s{};
            std::array<float, kGroup> level{}, fade{};
            for (std::size_t k = 0; k < n; ++k) {
                const Oscillator& o = oscillators[base + k];
                const double angle = 2 * std::numbers::pi * o.step;
                c[k] = std::cos(angle);
                s[k] = std::sin(angle);
                level[k] = o.gain;
                fade[k] = o.fade;
            }
            float* samples = out.data();
            for (std::size_t i = 0; i < out.size(); ++i) {
                float sum = 0;
                for (std::size_t k = 0; k < kGroup; ++k) {
                    // y is the sine and is read before the turn, so a partial starts at 0. With a
                    // step of 0.25 it goes 0, 1, 0, -1.
                    sum += static_cast<float>(y[k]) * level[k];
                    const double turned = x[k] * c[k] - y[k] * s[k];
                    y[k] = y[k] * c[k] + x[k] * s[k];
                    x[k] = turned;
                    level[k] *= fade[k];
                }
                samples[i] += sum;
                if ((i & 1023) == 1023) {  // keep the vectors on the circle
                    for (std::size_t k = 0; k < kGroup; ++k) {
                        const double length = std::sqrt(x[k] * x[k] + y[k] * y[k]);
                        x[k] /= length;
                        y[k] /= length;
                    }
                }
            }
        }
        return;
    }
    for (const Oscillator& o : oscillators) {
        float phase = 0, level = o.gain;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += SineOfTurns(phase) * level;
            phase += o.step * bend_[i];
            // One subtraction is enough, as Play drops partials whose highest step reaches half a
            // turn.
            if (phase >= 1)
                phase -= 1;
            level *= o.fade;
        }
    }
}

float Mix::NextNoise() {
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    return static_cast<float>(noiseState_ >> 8) / 8388608.0f - 1.0f;
}

void Mix::Noise(double start, double duration, float fromHz, float toHz, float gain, float pan) {
    if (duration <= 0 || gain <= 0 || start < 0)
        return;
    const auto first = static_cast<std::size_t>(start * sampleRate_);
    const auto count = static_cast<std::size_t>(duration * sampleRate_);
    const PanGains pans = EqualPower(pan);
    // A band: a low-pass at the moving centre minus a low-pass an octave and a half below it.
    float high = 0, low = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        // The centre moves by equal ratios, not equal steps: from 400 to 1600 Hz it is at 800
        // halfway. Both frequencies must be above 0.
        const float centre = fromHz * std::pow(toHz / fromHz, t);
        const float white = NextNoise();
        high += OnePoleCoefficient(centre * 1.5f, sampleRate_) * (white - high);
        low += OnePoleCoefficient(centre * 0.5f, sampleRate_) * (white - low);
        // Rises quickly, fades out smoothly.
        const float envelope = std::min(1.0f, t * 12) * (1 - t) * (1 - t);
        const float band = (high - low) * envelope * gain;
        Add(first + i, band * pans.left, band * pans.right);
    }
}

void Mix::Echo(double delay, float feedback, float wet) {
    const auto step = static_cast<std::size_t>(delay * sampleRate_);
    if (step == 0 || step >= frames_ || feedback <= 0)
        return;
    // The echo line runs over the mix; a loop goes round twice so its start hears its end.
    std::vector<float> line(samples_.size(), 0.0f);
    const std::size_t laps = wrap_ ? 2 : 1;
    for (std::size_t lap = 0; lap < laps; ++lap) {
        for (std::size_t frame = 0; frame < frames_; ++frame) {
            if (!wrap_ && frame < step)
                continue;
            // Adding frames_ first keeps the unsigned sum from going below zero. In a loop of
            // 44100 frames with a step of 11025, frame 0 hears frame 33075.
            const std::size_t from = (frame + frames_ - step) % frames_;
            for (int c = 0; c < SoundClip::kChannels; ++c) {
                // The channels cross on every repeat, so echoes bounce from side to side.
                const std::size_t source = from * 2 + (1 - c);
                // The line also feeds itself, which makes the repeats: with feedback 0.5 a left
                // sample of 1 returns as 0.5 on the right, then as 0.25 on the left. The second
                // lap overwrites rather than adds, so nothing counts twice.
                line[frame * 2 + c] = (samples_[source] + line[source]) * feedback;
            }
        }
    }
    for (std::size_t i = 0; i < samples_.size(); ++i)
        samples_[i] += line[i] * wet;
}

SoundClip Mix::Finish(float peak) const {
    SoundClip clip;
    clip.sampleRate = sampleRate_;
    clip.samples = samples_;
    float loudest = 0;
    for (float s : clip.samples)
        loudest = std::max(loudest, std::abs(s));
    // Quiet mixes are raised as well as loud ones lowered: a loudest sample of 1.8 with a peak of
    // 0.9 scales by 0.5. Silence stays as it is, which avoids a division by zero.
    if (loudest > 0) {
        const float scale = peak / loudest;
        for (float& s : clip.samples)
            s *= scale;
    }
    return clip;
}

}  // namespace Engine::Audio
