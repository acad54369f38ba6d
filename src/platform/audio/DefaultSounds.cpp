/*
 * Synthesises the game's sound effects and its looping music in code. Each recipe opens a Mix of
 * fixed length in seconds, places instrument notes and noise on its timeline, and finishes it into
 * a clip. Effects() is the one table of effect names and recipes; both the name list and the
 * registration read it, so an effect added there reaches both. Registration hands over the recipe
 * functions and does not run them here.
 */
#include "platform/audio/DefaultSounds.h"

#include <algorithm>
#include <functional>
#include <map>

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/Synth.h"

namespace Engine::Audio {
namespace {

using Instruments::Bell;
using Instruments::Blip;
using Instruments::Pluck;
using Instruments::Wood;

// Pitches below are mostly note numbers, where 12 is an octave and 72 is C5; plain numbers passed
// as a pitch, such as 900, are frequencies.
float Note(float midi) {
    return NoteFrequency(midi);
}

SoundClip ClickButton() {
    Mix mix(0.12);
    // The instrument is a local copy, so changing its fields affects this sound only. A pitchFall
    // above 1 starts over the note and drops to it, the reverse of Select.
    Instrument pop = Blip();
    pop.pitchFall = 1.5f;
    pop.pitchTime = 0.012f;
    mix.Play(pop, 0, 900, 0.02, 1);
    mix.Play(Wood(), 0, 1800, 0.01, 0.25f);
    return mix.Finish(0.6f);
}

SoundClip Select() {
    Mix mix(0.22);
    Instrument rise = Blip();
    rise.pitchFall = 0.72f;  // starts below and slides up
    rise.pitchTime = 0.03f;
    rise.decay = 0.07f;
    mix.Play(rise, 0, Note(79), 0.05, 1);
    // A quiet pluck seven semitones higher enters while the first note still sounds, so the two
    // read as one rising gesture.
    mix.Play(Pluck(), 0.035, Note(86), 0.05, 0.35f, 0.2f);
    return mix.Finish(0.55f);
}

// Two low, short notes stepping down: "not there".
SoundClip RefuseDrop() {
    Mix mix(0.2);
    Instrument buzz = Blip();
    buzz.decay = 0.05f;
    buzz.lowpass = 1800;
    mix.Play(buzz, 0, Note(55), 0.06, 1);
    // Starts at 0.08, after the first note's 0.06 has run out, so the step of five semitones down
    // is heard as two separate notes.
    mix.Play(buzz, 0.08, Note(50), 0.08, 0.9f);
    return mix.Finish(0.5f);
}

SoundClip DropBlock() {
    Mix mix(0.3);
    Instrument thud = Wood();
    thud.partials = {{1, 1, 0}, {2.3f, 0.35f, 30}};
    thud.decay = 0.09f;
    thud.pitchFall = 1.6f;
    thud.pitchTime = 0.02f;
    thud.lowpass = 2500;
    mix.Play(thud, 0, 165, 0.05, 1);
    // The low body at 165 carries the weight; this short, quieter knock on top gives the moment of
    // contact.
    mix.Play(Wood(), 0, 820, 0.01, 0.35f);
    return mix.Finish(0.75f);
}

SoundClip CrushLine() {
    Mix mix(1.0);
    // The noise sweep starts first, and the chord enters over it from 0.03 on, its notes 0.035
    // apart and spread from left to right.
    mix.Noise(0, 0.35, 700, 5200, 1.4f);
    const float chord[3] = {84, 88, 91};  // C6 E6 G6
    for (int i = 0; i < 3; ++i)
        mix.Play(Bell(), 0.03 + i * 0.035, Note(chord[i]), 0.3, 0.45f, -0.3f + 0.3f * i);
    mix.Echo(0.11, 0.3, 0.5f);
    return mix.Finish(0.8f);
}

SoundClip StartGame() {
    Mix mix(1.1);
    const float notes[4] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        mix.Play(Pluck(), i * 0.09, Note(notes[i]), 0.1, 0.8f, -0.3f + 0.2f * i);
        // A soft bell doubles each pluck an octave up, at the same time and pan, so the pair is
        // heard as one brighter instrument.
        mix.Play(Bell(), i * 0.09, Note(notes[i] + 12), 0.2, 0.22f, -0.3f + 0.2f * i);
    }
    mix.Echo(0.14, 0.25, 0.4f);
    return mix.Finish(0.8f);
}

SoundClip ClearBoard() {
    // Three overlapping stages: a bell run from 0 to 0.30, a held pad chord at 0.36, then sparkles
    // from 0.45 to 0.89. The rest of the 2 seconds leaves room for the tails and the echo.
    Mix mix(2.0);
    const float run[6] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i)
        mix.Play(Bell(), i * 0.06, Note(run[i]), 0.2, 0.5f, -0.5f + 0.2f * i);
    const float chord[4] = {60, 64, 67, 72};
    for (float n : chord)
        mix.Play(Instruments::Pad(), 0.36, Note(n), 0.7, 0.35f);
    const float sparkle[5] = {96, 100, 103, 98, 101};
    for (int i = 0; i < 5; ++i)
        mix.Play(Bell(), 0.45 + i * 0.11, Note(sparkle[i]), 0.1, 0.18f, i % 2 ? 0.6f : -0.6f);
    mix.Noise(0.3, 0.5, 2500, 9000, 0.5f);
    mix.Echo(0.16, 0.3, 0.45f);
    return mix.Finish(0.85f);
}

SoundClip AchieveHighScore() {
    Mix mix(1.9);
    const float fanfare[4] = {67, 72, 76, 79};
    const double when[4] = {0, 0.12, 0.24, 0.36};
    for (int i = 0; i < 4; ++i) {
        mix.Play(Pluck(), when[i], Note(fanfare[i]), 0.12, 0.7f);
        mix.Play(Bell(), when[i], Note(fanfare[i] + 12), 0.15, 0.25f, 0.2f);
    }
    // The chord lands at 0.48, the next step of the fanfare's 0.12 grid, so it sounds like the
    // beat the four notes lead up to. The bell's 84 below continues their climb.
    const float chord[4] = {60, 64, 67, 72};
    for (float n : chord)
        mix.Play(Instruments::Pad(), 0.48, Note(n), 0.8, 0.4f);
    mix.Play(Bell(), 0.48, Note(84), 0.6, 0.35f);
    mix.Echo(0.15, 0.3, 0.4f);
    return mix.Finish(0.85f);
}

SoundClip TimerTic() {
    Mix mix(0.08);
    Instrument tick = Wood();
    tick.decay = 0.02f;
    mix.Play(tick, 0, 1900, 0.005, 1);
    return mix.Finish(0.5f);
}

SoundClip Beep() {
    Mix mix(0.22);
    Instrument beep = Blip();
    beep.attack = 0.006f;
    // With no decay and full sustain the tone stays level while held. The short attack and release
    // ramp its ends, which would click if cut off sharply; 0.13 held plus 0.04 release ends well
    // inside the 0.22 mix.
    beep.decay = 0;
    beep.sustain = 1;
    beep.release = 0.04f;
    mix.Play(beep, 0, 880, 0.13, 1);
    return mix.Finish(0.5f);
}

SoundClip Result() {
    Mix mix(2.4);
    const float first[3] = {65, 69, 72};       // F A C
    const float second[4] = {60, 64, 67, 72};  // C E G C
    // The F chord is held for 0.5 and the C chord enters at 0.6, so the harmony resolves without
    // the two being held together. Plucks and then bells spell out each chord an octave higher.
    for (float n : first)
        mix.Play(Instruments::Pad(), 0, Note(n), 0.5, 0.45f);
    for (int i = 0; i < 3; ++i)
        mix.Play(Pluck(), i * 0.07, Note(first[i] + 12), 0.1, 0.4f);
    for (float n : second)
        mix.Play(Instruments::Pad(), 0.6, Note(n), 0.9, 0.45f);
    for (int i = 0; i < 4; ++i)
        mix.Play(Bell(), 0.6 + i * 0.08, Note(second[i] + 12), 0.2, 0.3f, -0.3f + 0.2f * i);
    mix.Echo(0.2, 0.3, 0.35f);
    return mix.Finish(0.8f);
}

// "BGM_1": 8 bars at 100 beats a minute over C, A minor, F and G; pad, bass, a kalimba
// arpeggio, a chime melody, a soft kick and a shaker.
SoundClip BackgroundMusic1() {
    // Seconds per beat: 60 / 100. The mix lasts 8 * 4 * 0.6 = 19.2 seconds, a whole number of
    // bars, so the loop's end falls where its first beat comes again.
    constexpr double kBeat = 0.6;
    constexpr int kBars = 8;
    Mix mix(kBars * 4 * kBeat, true);
    struct Chord {
        float root;      // bass note
        float tones[4];  // for the pad and the arpeggio
    };
    // One chord a bar, so the eight bars go through the four twice. The tones are arranged to stay
    // between 57 and 72, which keeps the pad from jumping with the root.
    const Chord chords[4] = {{36, {60, 64, 67, 72}},
                             {33, {57, 60, 64, 69}},
                             {41, {57, 60, 65, 69}},
                             {43, {59, 62, 67, 71}}};
    // Indexes into a chord's four tones, one for each half beat of a bar; the values must stay
    // within 0 to 3.
    const int arpeggio[8] = {0, 1, 2, 3, 2, 1, 2, 1};

    Instrument pad = Instruments::Pad();
    Instrument bass = Instruments::Bass();
    Instrument kalimba = Pluck();
    kalimba.decay = 0.3f;
    Instrument chime = Bell();
    chime.decay = 0.7f;
    Instrument kick = Instruments::Kick();

    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[bar % 4];
        const double barStart = bar * 4 * kBeat;
        for (int i = 0; i < 3; ++i)
            mix.Play(pad, barStart, Note(chord.tones[i]), 4 * kBeat, 0.16f, -0.4f + 0.4f * i);
        // In beats, like the lengths below. Each note stops just before the next: 1.5 + 0.45 =
        // 1.95, ahead of the one on beat 2.
        const double bassBeats[3] = {0, 1.5, 2};
        const double bassLengths[3] = {1.4, 0.45, 1.9};
        for (int i = 0; i < 3; ++i)
            mix.Play(bass, barStart + bassBeats[i] * kBeat, Note(chord.root),
                     bassLengths[i] * kBeat, 0.55f);
        for (int step = 0; step < 8; ++step) {
            const float tone = chord.tones[arpeggio[step]] + 12;
            // Even steps, which fall on the beat, are a little louder and to the left; the steps
            // between answer softly from the right.
            mix.Play(kalimba, barStart + step * kBeat / 2, Note(tone), kBeat / 2,
                     step % 2 ? 0.12f : 0.16f, step % 2 ? 0.35f : -0.35f);
        }
        for (int beat = 0; beat < 4; beat += 2)
            mix.Play(kick, barStart + beat * kBeat, 58, 0.1, 0.5f);
        // Odd steps only, so the shaker falls between the beats and the kick keeps beats 0 and 2.
        for (int step = 1; step < 8; step += 2)
            mix.Noise(barStart + step * kBeat / 2, 0.07, 6000, 9000, 0.05f, 0.25f);
    }

    struct MelodyNote {
        float beat;  // from the loop's start
        float note;
        float length;  // beats
    };
    // Each note begins where the one before ends, and the last fills beats 30 to 32, the loop's
    // full length. Keep both true when editing, or the tune overlaps or leaves a gap.
    const MelodyNote melody[] = {
        {0, 76, 1.5f},    {1.5f, 79, 0.5f}, {2, 81, 1},       {3, 79, 1},      {4, 76, 2},
        {6, 72, 1},       {7, 74, 1},       {8, 72, 1.5f},    {9.5f, 69, .5f}, {10, 72, 1},
        {11, 77, 1},      {12, 74, 2.5f},   {14.5f, 71, .5f}, {15, 74, 1},     {16, 79, 1.5f},
        {17.5f, 76, .5f}, {18, 79, 1},      {19, 84, 1},      {20, 81, 2},     {22, 76, 1},
        {23, 79, 1},      {24, 77, 1},      {25, 76, 1},      {26, 72, 1},     {27, 69, 1},
        {28, 71, 1},      {29, 74, 1},      {30, 79, 2},
    };
    for (const MelodyNote& n : melody)
        mix.Play(chime, n.beat * kBeat, Note(n.note), n.length * kBeat, 0.3f, 0.1f);
    // Three quarters of a beat, 0.45 seconds, so the repeats fall in time with the music; it
    // follows kBeat if the tempo changes.
    mix.Echo(kBeat * 0.75, 0.32f, 0.45f);
    return mix.Finish(0.8f);
}

// Built once, on the first call. The map sorts by name, so walking it gives alphabetical order,
// not the order written here.
const std::map<std::string, std::function<SoundClip()>>& Effects() {
    static const std::map<std::string, std::function<SoundClip()>> effects = [] {
        std::map<std::string, std::function<SoundClip()>> made = {
            {"Click Button", ClickButton},
            {"Select", Select},
            {"Refuse Drop", RefuseDrop},
            {"Drop Block", DropBlock},
            {"Crush Line", CrushLine},
            {"Start Game", StartGame},
            {"Clear Board", ClearBoard},
            {"Achieve High Score", AchieveHighScore},
            {"Timer Tic", TimerTic},
            {"Beep", Beep},
            {"Result", Result},
        };
        for (int step = 1; step <= 8; ++step)
            made["Combo" + std::to_string(step)] = [step] { return MakeComboSound(step); };
        return made;
    }();
    return effects;
}

}  // namespace

float ComboBaseNote(int step) {
    // Up the major scale from C5, one degree a step.
    static const int scale[8] = {0, 2, 4, 5, 7, 9, 11, 12};
    // Steps outside 1 to 8 are held at the ends: step 3 gives 72 + 4 = 76, step 0 gives 72 and
    // step 20 gives 84.
    return 72.0f + static_cast<float>(scale[std::clamp(step, 1, 8) - 1]);
}

SoundClip MakeComboSound(int step) {
    const float base = ComboBaseNote(step);
    Mix mix(1.2);
    // Semitones of a major chord above the base: step 5 has base 79 and plays 79, 83 and 86, with
    // plucks an octave below.
    const float chord[3] = {0, 4, 7};
    for (int i = 0; i < 3; ++i) {
        mix.Play(Bell(), i * 0.055, Note(base + chord[i]), 0.25, 0.55f, -0.35f + 0.35f * i);
        mix.Play(Pluck(), i * 0.055, Note(base + chord[i] - 12), 0.1, 0.35f, -0.35f + 0.35f * i);
    }
    // Longer combos sparkle more: an octave on top.
    if (step >= 4)
        mix.Play(Bell(), 0.18, Note(base + 12), 0.3, 0.25f + 0.03f * static_cast<float>(step));
    mix.Echo(0.12, 0.28, 0.4f);
    return mix.Finish(0.8f);
}

const std::vector<std::string>& DefaultEffectNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, make] : Effects())
            out.push_back(name);
        return out;
    }();
    return names;
}

// Kept by hand, apart from the effects: a new track needs its name here and its own registration
// in RegisterDefaultSounds.
const std::vector<std::string>& DefaultMusicNames() {
    static const std::vector<std::string> names = {"BGM_1"};
    return names;
}

void RegisterDefaultSounds(SoundLibrary& library) {
    for (const auto& [name, make] : Effects())
        library.Register(name, make);
    library.Register("BGM_1", BackgroundMusic1);
}

}  // namespace Engine::Audio
