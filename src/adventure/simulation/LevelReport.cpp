/*
 * Turns the play results of packs into a list of content problems, a text table, a JSON document
 * and an SVG chart of clear rates. The first three share one verdict, DifficultyRises, which
 * compares the two ends of a pack; the chart draws the clear rates and leaves the judgement to the
 * reader. The small formatting helpers turn NaN into a dash in the table and null in the JSON.
 * Level numbers start at 1 where people read them and stay as stored in the JSON.
 */
#include "adventure/simulation/LevelReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <sstream>

namespace PuzzleGame::Gameplay::PuzzleViredOdeza {
namespace {

struct Third {
    double clearRate = 0;
    double drops = 0;  // mean drops to clear over the levels that were cleared
};

// Averages the levels from `from` up to but not including `to`. The range must not be empty,
// because the clear rate is divided by its length. Each level weighs the same, and one without a
// clear lowers the clear rate but stays out of the drops mean: rates 1.0, 0.5 and 0 give 0.5,
// while drops of 10 and 20 for the first two give 15.
Third MeanOf(const std::vector<LevelPlayResult>& levels, std::size_t from, std::size_t to) {
    Third third;
    int cleared = 0;
    for (std::size_t i = from; i < to; ++i) {
        third.clearRate += levels[i].ClearRate();
        if (levels[i].clears > 0) {
            third.drops += levels[i].MeanDropsToClear();
            ++cleared;
        }
    }
    third.clearRate /= static_cast<double>(to - from);
    // With no cleared level the mean is 0, which keeps the division by zero away and gives
    // DifficultyRises a number to compare.
    third.drops = cleared > 0 ? third.drops / cleared : 0;
    return third;
}

std::string Fixed(double value, int decimals) {
    if (std::isnan(value))
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// NaN is tested here too, or the dash from Fixed would get a percent sign. A rate of 0.456 gives
// "46%".
std::string Percent(double rate) {
    return std::isnan(rate) ? "-" : Fixed(rate * 100.0, 0) + "%";
}

// JSON has no NaN; an explicit null keeps the key present for readers.
Engine::Json NumberOrNull(double value) {
    return std::isnan(value) ? Engine::Json(nullptr) : Engine::Json(value);
}

// Aligns to the right. Text longer than its column is kept whole and pushes the rest of the row
// along.
std::string Padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

bool PackPlayResult::DifficultyRises() const {
    // Integer division: 10 levels give thirds of 3, so indexes 0 to 2 are compared with 7 to 9 and
    // the four between are ignored. A pack of fewer than 3 levels has nothing to compare and
    // passes.
    const std::size_t third = levels.size() / 3;
    if (third == 0)
        return true;
    const Third first = MeanOf(levels, 0, third);
    const Third last = MeanOf(levels, levels.size() - third, levels.size());
    // Rounding in the sums can make equal rates differ in their last bits, so differences up to
    // this size count as a tie.
    constexpr double kSame = 1e-9;
    if (last.clearRate < first.clearRate - kSame)
        return true;
    // Drops decide only when the clear rates tie: 1.0 at both ends with means of 12 and then 15
    // drops counts as harder. Two ends without a single clear tie at 0 drops, so they do not count
    // as rising.
    return std::abs(last.clearRate - first.clearRate) <= kSame && last.drops > first.drops;
}

std::vector<std::string> ContentProblems(const std::vector<PackPlayResult>& packs,
                                         const LevelPlayOptions& options) {
    std::vector<std::string> problems;
    for (const PackPlayResult& pack : packs) {
        for (const LevelPlayResult& level : pack.levels) {
            if (!level.EverCleared()) {
                // The larger of the two counts is named: 20 games with a triesToClear of 500 reads
                // "in 500 tries".
                problems.push_back(pack.pack + " level " + std::to_string(level.level + 1) +
                                   " was never cleared in " +
                                   std::to_string(std::max(level.games, options.triesToClear)) +
                                   " tries");
            }
        }
        if (!pack.DifficultyRises())
            problems.push_back(pack.pack + " does not get harder from its first third to its last");
    }
    return problems;
}

std::string ToText(const std::vector<PackPlayResult>& packs, const LevelPlayOptions& options) {
    std::ostringstream out;
    out << options.games << " games per level, policy " << options.policy
        << (options.policy == "search" ? ", beam " + std::to_string(options.search.beam) : "")
        << "\n";
    for (const PackPlayResult& pack : packs) {
        out << "\n"
            << pack.pack << (pack.DifficultyRises() ? "" : "  (does not get harder)")
            << "\n  level  hard  difficulty  hidden  clear  drops to clear  remaining at failure\n";
        for (const LevelPlayResult& level : pack.levels) {
            // Each width is the length of its column title plus the two spaces before it, such as
            // 7 for "  level", so a changed title needs its width changed too.
            out << Padded(std::to_string(level.level + 1), 7)
                << Padded(level.isHardMode ? "yes" : "", 6)
                << Padded(Fixed(level.difficulty, 2), 12)
                << Padded(std::to_string(level.maxHiddenCount), 8)
                << Padded(Percent(level.ClearRate()), 7)
                << Padded(Fixed(level.MeanDropsToClear(), 1), 16)
                << Padded(Percent(level.MeanRemainRateAtFailure()), 22);
            // At most one note follows a row, and a positive laterClearAt takes precedence.
            if (level.laterClearAt > 0)
                out << "  (first cleared " << level.laterClearAt << " tries later)";
            else if (!level.EverCleared())
                out << "  (never cleared)";
            out << "\n";
        }
    }
    return out.str();
}

Engine::Json ToJson(const std::vector<PackPlayResult>& packs, const LevelPlayOptions& options) {
    Engine::Json list = Engine::Json::array();
    for (const PackPlayResult& pack : packs) {
        Engine::Json levels = Engine::Json::array();
        for (const LevelPlayResult& level : pack.levels) {
            // Rounding to two decimals hides float noise: 0.35 held as a float widens to about
            // 0.34999999 and is written as 0.35.
            levels.push_back(
                {{"level", level.level},
                 {"isHardMode", level.isHardMode},
                 {"difficulty", std::round(level.difficulty * 100.0) / 100.0},  // the editor's step
                 {"maxHiddenCount", level.maxHiddenCount},
                 {"clearRate", level.ClearRate()},
                 {"meanDropsToClear", NumberOrNull(level.MeanDropsToClear())},
                 {"meanRemainRateAtFailure", NumberOrNull(level.MeanRemainRateAtFailure())},
                 {"everCleared", level.EverCleared()}});
        }
        list.push_back(
            {{"pack", pack.pack}, {"difficultyRises", pack.DifficultyRises()}, {"levels", levels}});
    }
    Engine::Json json{{"games", options.games}, {"policy", options.policy}, {"packs", list}};
    // The beam applies to the search policy alone, so other reports leave the key out.
    if (options.policy == "search")
        json["beam"] = options.search.beam;
    return json;
}

// `skilled` is matched to `packs` by position, not by name, so both must list the packs in the
// same order. It may be shorter or empty; a pack without a partner gets only its own line.
std::string ClearRateSvg(const std::vector<PackPlayResult>& packs, const LevelPlayOptions& options,
                         const std::vector<PackPlayResult>& skilled) {
    constexpr const char* kSkilledColour = "#5fd38d";
    constexpr int kWidth = 640, kChartHeight = 120, kGap = 44, kLeft = 48, kRight = 16, kTop = 36;
    // Each pack takes 164 units below the 36 of the heading, so three packs make a height of 528.
    const int height = kTop + static_cast<int>(packs.size()) * (kChartHeight + kGap);
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\""
        << height << "\" font-family=\"sans-serif\" font-size=\"11\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#111827\"/>\n"
        << "<text x=\"" << kLeft
        << "\" y=\"20\" fill=\"#f4f6fb\" font-size=\"13\">Clear rate along "
        << "each pack (" << options.games << " games per level: " << options.policy << " in blue"
        << (skilled.empty() ? "" : ", search in green") << "; hard levels in orange)</text>\n";
    for (std::size_t p = 0; p < packs.size(); ++p) {
        const PackPlayResult& pack = packs[p];
        // The extra 16 leaves room for the pack name above the chart; the other 28 of the gap hold
        // the level labels below it. The first chart runs from 52 to 172.
        const int top = kTop + static_cast<int>(p) * (kChartHeight + kGap) + 16;
        const int bottom = top + kChartHeight;
        const double span = static_cast<double>(kWidth - kLeft - kRight);
        const std::size_t count = pack.levels.size();
        // Spreads the levels over the full width: 10 levels stand 64 apart, from 48 to 624. A
        // single level sits at the left edge, which avoids dividing by zero.
        const auto x = [&](std::size_t i) {
            return kLeft + (count > 1
                                ? span * static_cast<double>(i) / static_cast<double>(count - 1)
                                : 0.0);
        };
        // SVG's y grows downwards, so the rate is subtracted: in the first chart 0.5 lands at 112.
        const auto y = [&](double rate) { return bottom - rate * kChartHeight; };
        svg << "<text x=\"" << kLeft << "\" y=\"" << top - 4 << "\" fill=\"#f4f6fb\">" << pack.pack
            << "</text>\n";
        for (int rate : {0, 50, 100}) {
            svg << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\""
                << y(rate / 100.0) << "\" y2=\"" << y(rate / 100.0)
                << "\" stroke=\"#374151\"/><text x=\"" << kLeft - 6 << "\" y=\""
                << y(rate / 100.0) + 4 << "\" fill=\"#9ca3af\" text-anchor=\"end\">" << rate
                << "%</text>\n";
        }
        const auto line = [&](const std::vector<LevelPlayResult>& levels, const char* colour) {
            svg << "<polyline fill=\"none\" stroke=\"" << colour
                << "\" stroke-width=\"2\" points=\"";
            // Positions come from this pack's level count, so points beyond it are dropped; a
            // shorter list ends its line early.
            for (std::size_t i = 0; i < std::min(count, levels.size()); ++i)
                svg << (i ? " " : "") << x(i) << "," << y(levels[i].ClearRate());
            svg << "\"/>\n";
        };
        // Later shapes cover earlier ones, so the search line goes first, then the pack's own
        // line, then its level dots.
        if (p < skilled.size())
            line(skilled[p].levels, kSkilledColour);
        line(pack.levels, "#37b6e8");
        for (std::size_t i = 0; i < count; ++i) {
            const LevelPlayResult& level = pack.levels[i];
            svg << "<circle cx=\"" << x(i) << "\" cy=\"" << y(level.ClearRate())
                << "\" r=\"3\" fill=\"" << (level.isHardMode ? "#f5873a" : "#37b6e8") << "\"/>\n";
        }
        svg << "<text x=\"" << kLeft << "\" y=\"" << bottom + 14
            << "\" fill=\"#9ca3af\">level 1</text>"
            << "<text x=\"" << kWidth - kRight << "\" y=\"" << bottom + 14
            << "\" fill=\"#9ca3af\" text-anchor=\"end\">level " << count << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace PuzzleGame::Gameplay::PuzzleViredOdeza
