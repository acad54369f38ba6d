/*
 * Records named spans against a millisecond clock that counts from the manager's construction.
 * Starting writes a fresh record under the id, ending stamps it, and the getters and print methods
 * read from the same table. Disabling stops further starts and ends, while spans already recorded
 * can still be read and printed.
 */
#include "framework/TimelineManager.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <sstream>

#include "framework/Log.h"

namespace Quillo::Util {
namespace {

int SystemTicks() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    // The cast keeps the low 32 bits and the mask clears the top one, so the int is not negative;
    // it wraps to 0 after 2^31 ms, about 24.8 days.
    return static_cast<int>(static_cast<std::uint32_t>(ms) & 0x7FFFFFFFu);
}

bool HasAll(const std::vector<std::string>& tags, const std::vector<std::string>& wanted) {
    // An empty wanted list matches every span, as all_of is true on an empty range.
    return std::all_of(wanted.begin(), wanted.end(), [&](const std::string& tag) {
        return std::find(tags.begin(), tags.end(), tag) != tags.end();
    });
}

}  // namespace

TimelineManager::TimelineManager(TickSource ticks)
    : ticks_(ticks ? std::move(ticks) : TickSource(SystemTicks)) {
    // Needs ticks_ in place, since reading the origin calls it.
    _startTime = GetCurrentTickCount();
}

int TimelineManager::GetCurrentTickCount() const {
    // Masked here too for sources passed in: a tick of -1 becomes 2147483647.
    return ticks_() & 0x7FFFFFFF;
}

void TimelineManager::StartTimeline(const std::string& id, const std::vector<std::string>& tags) {
    if (_disable)
        return;
    // Reuses the record when the id is known, so a restart overwrites its tags and times.
    Timeline& timeline = _timelineTable[id];
    timeline.Id = id;
    timeline.Tags = tags;
    timeline.EndTime = 0;
    timeline.StartTime = Now();
}

void TimelineManager::EndTimeline(const std::string& id) {
    if (_disable)
        return;
    auto it = _timelineTable.find(id);
    if (it == _timelineTable.end())
        return;
    // An end time above 0 stands: after ending at 250, a second call at 400 leaves 250.
    if (it->second.EndTime < 1)
        it->second.EndTime = Now();
}

bool TimelineManager::DoesExist(const std::string& id) const {
    return _timelineTable.count(id) > 0;
}

bool TimelineManager::IsRunning(const std::string& id) const {
    auto it = _timelineTable.find(id);
    return it != _timelineTable.end() && it->second.StartTime > 0 && it->second.EndTime < 1;
}

int TimelineManager::GetStartTime(const std::string& id) const {
    auto it = _timelineTable.find(id);
    return it == _timelineTable.end() ? -1 : it->second.StartTime;
}

int TimelineManager::GetEndTime(const std::string& id) const {
    auto it = _timelineTable.find(id);
    return it == _timelineTable.end() ? -1 : it->second.EndTime;
}

int TimelineManager::GetElapsedTime(const std::string& id) const {
    auto it = _timelineTable.find(id);
    return it == _timelineTable.end() ? -1 : it->second.GetElapsedTime();
}

std::string TimelineManager::Report(const Timeline& timeline) {
    std::ostringstream text;
    text << '[' << timeline.Id
         << "]\nElapsedTime: " << static_cast<float>(timeline.GetElapsedTime()) / 1000.0f
         << " secs\nStartTime: " << timeline.StartTime << "\nEndTime: " << timeline.EndTime;
    return text.str();
}

std::vector<const TimelineManager::Timeline*> TimelineManager::OldestFirst() const {
    std::vector<const Timeline*> spans;
    for (const auto& [id, timeline] : _timelineTable)
        spans.push_back(&timeline);
    // Spans come from the map in id order, and the stable sort keeps that order for equal start
    // times.
    std::stable_sort(spans.begin(), spans.end(), [](const Timeline* a, const Timeline* b) {
        return a->StartTime < b->StartTime;
    });
    return spans;
}

void TimelineManager::PrintTimeline(const std::string& id) {
    auto it = _timelineTable.find(id);
    if (it == _timelineTable.end())
        return;
    // The iterator stays valid across this call, because EndTimeline changes the record in place
    // and erases nothing.
    if (it->second.EndTime < 1)
        EndTimeline(id);
    [[maybe_unused]] const std::string report = Report(it->second);
    QUILLO_LOG_DEBUG_INFO(report);
}

void TimelineManager::PrintTimelineByTags(const std::vector<std::string>& tags) {
    std::string text;
    // Joins the matches into one log message, oldest first; spans still running are not ended
    // here.
    for (const Timeline* timeline : OldestFirst()) {
        if (HasAll(timeline->Tags, tags))
            text += Report(*timeline) + "\n\n";
    }
    QUILLO_LOG_DEBUG_INFO(text);
}

void TimelineManager::PrintAllTimeline() {
    for (const Timeline* timeline : OldestFirst()) {
        [[maybe_unused]] const std::string report = Report(*timeline);
        QUILLO_LOG_DEBUG_INFO(report);
    }
}

}  // namespace Quillo::Util
