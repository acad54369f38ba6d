/*
 * Declares a profiler interface and its map-backed implementation, which stores one record per id.
 * Times are whole milliseconds from an origin taken at construction, so values from two managers
 * are not comparable unless their origins match. An end time of 0 marks a span as open, and the
 * time getters answer -1 for an unknown id.
 */
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quillo::Util {

// Named, tagged time spans in milliseconds, for profiling.
class ITimelineManager {
public:
    virtual ~ITimelineManager() = default;
    // One-way: the interface has no call to switch recording back on.
    virtual void DisableTimeline() = 0;
    virtual bool IsDisabled() const = 0;
    virtual void StartTimeline(const std::string& id, const std::vector<std::string>& tags) = 0;
    virtual void EndTimeline(const std::string& id) = 0;
    virtual bool DoesExist(const std::string& id) const = 0;
    virtual bool IsRunning(const std::string& id) const = 0;
    virtual int GetStartTime(const std::string& id) const = 0;
    virtual int GetEndTime(const std::string& id) const = 0;
    virtual int GetElapsedTime(const std::string& id) const = 0;
    virtual void PrintTimeline(const std::string& id) = 0;
    virtual void PrintTimelineByTags(const std::vector<std::string>& tags) = 0;
    virtual void PrintAllTimeline() = 0;
    virtual void Clear() = 0;
};

class TimelineManager : public ITimelineManager {
public:
    struct Timeline {
        std::string Id;
        int StartTime = 0;  // ms since the manager's origin
        int EndTime = 0;    // 0 while running
        std::vector<std::string> Tags;
        bool IsEnded() const { return EndTime > 0; }
        // Meaningful once the span has ended: 250 to 1750 gives 1500.
        int GetElapsedTime() const { return EndTime - StartTime; }
    };

    // The millisecond tick source; the system tick with its top bit cleared unless given.
    using TickSource = std::function<int()>;
    explicit TimelineManager(TickSource ticks = {});

    void DisableTimeline() override { _disable = true; }
    bool IsDisabled() const override { return _disable; }
    void StartTimeline(const std::string& id, const std::vector<std::string>& tags) override;
    void EndTimeline(const std::string& id) override;
    bool DoesExist(const std::string& id) const override;
    bool IsRunning(const std::string& id) const override;
    int GetStartTime(const std::string& id) const override;
    int GetEndTime(const std::string& id) const override;
    int GetElapsedTime(const std::string& id) const override;
    void PrintTimeline(const std::string& id) override;
    void PrintTimelineByTags(const std::vector<std::string>& tags) override;
    void PrintAllTimeline() override;
    // Drops the spans but leaves the time origin and the disabled flag as they are.
    void Clear() override { _timelineTable.clear(); }

    int GetCurrentTickCount() const;
    // "[id]\nElapsedTime: s secs\nStartTime: ms\nEndTime: ms"
    static std::string Report(const Timeline& timeline);

private:
    // With an origin of 5000, a tick of 5250 gives 250.
    int Now() const { return GetCurrentTickCount() - _startTime; }
    // The pointers lead into _timelineTable, so they must not be kept past a Clear.
    std::vector<const Timeline*> OldestFirst() const;

    TickSource ticks_;
    std::map<std::string, Timeline> _timelineTable;
    // The masked tick read at construction, subtracted from each later reading.
    int _startTime;
    bool _disable = false;
};

}  // namespace Quillo::Util
