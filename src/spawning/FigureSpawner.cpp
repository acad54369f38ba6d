#include "spawning/FigureSpawner.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string_view>

#include "platform/FloatText.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "spawning/KeyShuffle.h"
#include "spawning/LogicLevel.h"
#include "spawning/WeightedRandom.h"

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

// Writes a line into a buffer reserved for it in one go: a deal writes one every wave, and
// appending piece by piece (a length count and a copy call each) cost as much as the rest of
// the dealing procedure's bookkeeping.
class LineWriter {
public:
    explicit LineWriter(std::size_t capacity) : line_(capacity, '\0'), at_(line_.data()) {}
    void Put(std::string_view text) { at_ = std::copy(text.begin(), text.end(), at_); }
    void Put(char c) { *at_++ = c; }
    void PutNumber(int value) { at_ = std::to_chars(at_, at_ + kLongestNumber, value).ptr; }
    // A text the line was sized for `room` characters of: the line grows by what is longer.
    void PutInRoom(std::string_view text, std::size_t room) {
        if (text.size() > room) {
            const std::ptrdiff_t written = at_ - line_.data();
            line_.resize(line_.size() + text.size() - room);
            at_ = line_.data() + written;
        }
        Put(text);
    }
    std::string Finish() && {
        line_.resize(static_cast<std::size_t>(at_ - line_.data()));
        return std::move(line_);
    }
    static constexpr std::size_t kLongestNumber = 11;  // "-2147483648"

private:
    std::string line_;
    char* at_;
};

// The text FloatText writes for a quarter turn, written once for every wave's line; null for
// another rotation.
const std::string* QuarterTurnText(float rotation) {
    static const std::array<std::string, kTurnCount> kQuarterTurns = [] {
        std::array<std::string, kTurnCount> texts;
        for (int q = 0; q < kTurnCount; ++q)
            texts[q] = Engine::FloatText(static_cast<float>(q * 90));
        return texts;
    }();
    // Found by arithmetic rather than by trying each turn, whose branches the random turns of
    // a wave would mispredict.
    if (!(rotation >= 0 && rotation < static_cast<float>(kTurnCount * 90)))
        return nullptr;
    const int quarterTurns = static_cast<int>(rotation) / 90;
    return rotation == static_cast<float>(quarterTurns * 90) ? &kQuarterTurns[quarterTurns]
                                                             : nullptr;
}

// "[W:wave]" and then "[level, [raw, rotation]]" per slot.
std::string WaveLogLine(int waveCount, const std::vector<DealtFigure>& figures) {
    using namespace std::string_view_literals;
    constexpr std::size_t kRotationRoom = "270"sv.size();  // a quarter turn's text
    LineWriter line("[W:]"sv.size() + LineWriter::kLongestNumber +
                    figures.size() *
                        ("[?, [, ]]"sv.size() + LineWriter::kLongestNumber + kRotationRoom));
    line.Put("[W:"sv);
    line.PutNumber(waveCount);
    line.Put(']');
    for (const DealtFigure& figure : figures) {
        line.Put('[');
        line.Put(LogicLevelLetter(figure.logicLevel)[0]);  // every level's letter is one character
        line.Put(", ["sv);
        line.PutNumber(figure.rawIndex);
        line.Put(", "sv);
        const std::string* quarterTurn = QuarterTurnText(figure.rotation);
        line.PutInRoom(quarterTurn ? std::string_view(*quarterTurn)
                                   : std::string_view(Engine::FloatText(figure.rotation)),
                       kRotationRoom);
        line.Put("]]"sv);
    }
    return std::move(line).Finish();
}

}  // namespace

FigureSpawner::FigureSpawner(const IPlacementTests& tests, DifficultyTuning tuning)
    : tests_(&tests), tuning_(tuning) {}

void FigureSpawner::BeginDeal(BoardBits board, int logicLevel, int colorCount) {
    board_ = board;
    dealLevel_ = logicLevel;
    focusedAreas_ = tests_->GetFocusedAreaForCompleteLine(board);
    answeredAreas_.clear();
    cLevelCount_ = 0;
    colorDeck_.Reset(colorCount);
}

WaveDeal FigureSpawner::SpawnNewFiguresWithRule(const DealRequest& request) {
    const int level = request.specificLevel != -1 ? request.specificLevel : request.logicLevel;
    // Setting up draws nothing, so the deal order is still the first shuffle of the deal.
    BeginDeal(request.board, level, request.colorCount);
    WaveDeal deal;
    deal.figures.resize(request.slotCount);
    dealOrder_.resize(request.slotCount);
    std::iota(dealOrder_.begin(), dealOrder_.end(), 0);
    ShuffleByRandomKeys(std::span<int>(dealOrder_));

    for (int slot : dealOrder_) {
        for (;;) {
            const int ruleLevel = dealLevel_;
            const SpawnPreset preset = GetSpawnFigurePreset(ruleLevel);
            if (preset.rawIndex == -1) {
                dealLevel_ =
                    ruleLevel == LevelA ? LevelD : std::clamp(ruleLevel - 1, 0, MAX_LEVEL_LOGIC);
                continue;
            }
            const int brickNumber = colorDeck_.GetDifferentRandomNumber();
            ++figuresCount_[preset.rawIndex];
            deal.figures[slot] = {preset.rawIndex, preset.rotation, brickNumber, ruleLevel};
            break;
        }
    }

    deal.logLine = WaveLogLine(request.waveCount, deal.figures);
    Engine::Debug::Log(deal.logLine);
    focusedAreas_.clear();
    return deal;
}

SpawnPreset FigureSpawner::GetSpawnFigurePreset(int logicLevel) {
    const std::uint32_t areaShuffleSeed = Engine::Random::NewSystemSeed();
    switch (logicLevel) {
        case LevelO: {
            // Group 0 is the single cell alone: the weighted choice over it cannot fail, and the
            // twice-per-wave limit does not apply, so a revive can deal three of them.
            const auto& single = FiguresViredOdeza::FigurePresets().front();
            const float weight = static_cast<float>(single.Weight);
            WeightedRandom::ChooseFrom(std::span<const float>(&weight, 1));
            return {single.RawFigureIndex, static_cast<float>(Engine::Random::Range(0, 4) * 90)};
        }
        case LevelA:
            return ChooseFromGroups(1, Rule::Fits);
        case LevelB: {
            if (focusedAreas_.empty())
                return {};
            // A board has at most 16 lines, so the shuffled copy fits on the stack.
            std::array<FocusedArea, 2 * kBoardSize> shuffled;
            const std::size_t count = std::min(focusedAreas_.size(), shuffled.size());
            std::copy_n(focusedAreas_.begin(), count, shuffled.begin());
            ShuffleByRandomKeys(std::span<FocusedArea>(shuffled.data(), count), areaShuffleSeed);
            const FocusedArea target = shuffled.front();
            if (answeredAreas_.empty()) {  // the deal's first B answers for every target
                answeredAreas_ = focusedAreas_;
                completers_ = tests_->LineCompletingShapes(board_, answeredAreas_);
            }
            passing_ = completers_[std::find(answeredAreas_.begin(), answeredAreas_.end(), target) -
                                   answeredAreas_.begin()];
            const SpawnPreset preset = ChooseFromGroups(2, Rule::Passing);
            if (preset.rawIndex != -1) {
                focusedAreas_.erase(std::find(focusedAreas_.begin(), focusedAreas_.end(), target));
            }
            return preset;
        }
        case LevelC: {
            if (cLevelCount_ >= 2) {
                const float p = tuning_.CLevelContinuousRate;
                const float weights[] = {p / 2, (1 - p) / 2, p / 2, (1 - p) / 2};
                if (WeightedRandom::ChooseFrom(weights) % 2 != 0)
                    return {};
            }
            const SpawnPreset preset = ChooseFromGroups(3, Rule::Fits);
            if (preset.rawIndex != -1)
                ++cLevelCount_;
            return preset;
        }
        case LevelD: {
            passing_ = tests_->FittingShapes(board_).Complement();
            const SpawnPreset preset = ChooseFromGroups(3, Rule::Passing);
            if (preset.rawIndex != -1)
                dealLevel_ = LevelC;
            return preset;
        }
        default:
            return {};
    }
}

SpawnPreset FigureSpawner::ChooseFromGroups(int lastGroup, Rule rule) {
    const auto& presets = FiguresViredOdeza::FigurePresets();
    std::array<int, FiguresViredOdeza::FigurePresetCount> candidates{};
    // The candidates' weights as running totals, which the weighted choice reads directly.
    std::array<int, FiguresViredOdeza::FigurePresetCount> totals{};
    int count = 0;
    int total = 0;
    int positive = 0;
    // Without a branch per preset: which ones a wave has dealt twice changes every wave, too
    // often for a branch to be guessed. A preset left out is written over by the next.
    for (int i = 0; i < FiguresViredOdeza::FigurePresetCount; ++i) {
        // Bitwise, so the compiler makes no branch of the conditions either.
        const bool taken =
            (static_cast<unsigned>(presets[i].GroupIndex - 1) < static_cast<unsigned>(lastGroup)) &
            (figuresCount_[presets[i].RawFigureIndex] <= 1);
        candidates[count] = i;
        total += taken ? presets[i].Weight : 0;
        totals[count] = total;
        positive += taken & (presets[i].Weight > 0);
        count += taken ? 1 : 0;
    }
    const auto candidateCanPass = [&](int candidate) {
        return CanPass(presets[candidate].RawFigureIndex, rule);
    };
    if (std::none_of(candidates.begin(), candidates.begin() + count, candidateCanPass)) {
        // The search would try every candidate of positive weight in every rotation and find
        // nothing; it takes the same numbers from both streams: per candidate, the float of its
        // weighted choice, the generator of its rotation shuffle and the brick number of each of
        // its trial figures.
        Engine::Random::Discard(positive * (1 + kTurnCount));
        Engine::Random::DiscardSystemSeeds(positive);
        return {};
    }
    while (count > 0) {
        const int chosen =
            WeightedRandom::ChooseByRunningTotals(std::span<const int>(totals.data(), count));
        if (chosen < 0)
            break;
        const int rawIndex = presets[candidates[chosen]].RawFigureIndex;
        if (!candidateCanPass(candidates[chosen])) {
            // No rotation of it passes: the generator of its rotation shuffle and its trial
            // figures' brick numbers are drawn for nothing.
            Engine::Random::DiscardSystemSeeds(1);
            Engine::Random::Discard(kTurnCount);
        } else {
            std::array<int, kTurnCount> rotations{0, 1, 2, 3};
            ShuffleByRandomKeys(std::span<int>(rotations));
            for (int quarterTurns : rotations) {
                Engine::Random::Range(1, MaxBrickNumber);  // the trial figure's brick number
                if (PassesRule({rawIndex, quarterTurns}, rule)) {
                    return {rawIndex, static_cast<float>(quarterTurns * 90)};
                }
            }
        }
        // Out of the draw: the candidates after it move up, their totals less its weight.
        const int weight = totals[chosen] - (chosen > 0 ? totals[chosen - 1] : 0);
        for (int i = chosen + 1; i < count; ++i) {
            candidates[i - 1] = candidates[i];
            totals[i - 1] = totals[i] - weight;
        }
        --count;
    }
    return {};
}

bool FigureSpawner::PassesRule(TurnedShapeId shape, Rule rule) const {
    return rule == Rule::Fits ? tests_->IsCanPlaceFigure(board_, shape) : passing_.Contains(shape);
}

bool FigureSpawner::CanPass(int rawIndex, Rule rule) const {
    return rule == Rule::Fits || passing_.ContainsAnyTurn(rawIndex);
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
