/*
 * Works out the main screen's pack status from its arguments alone, with the time passed in as
 * now. Without a period the defaults stand, so nothing is live and both alerts are off.
 */
#include "screens/main/LivePackStatus.h"

#include "adventure/data/Convert.h"
#include "persistence/LocalTime.h"

LivePackStatus LivePackStatus::Of(const std::optional<PackPeriodData>& period,
                                  const std::string& packName, const std::string& packEndDate,
                                  std::chrono::system_clock::time_point now) {
    LivePackStatus status;
    if (!period)
        return status;
    status.isLive = true;
    const auto end = period->EndDate();
    // A live period has a readable end date: GetAvailablePackAt compared it with now.
    const auto remain = end ? *end - now : std::chrono::system_clock::duration::zero();
    status.remainTime = PuzzleGame::Convert::Time::ToShortString(remain);
    // With stored name "P1" and period key "P2" the pack is new. With equal names the stored end
    // date decides, and an empty one leaves the pack known.
    status.isNewToPlayer = period->key != packName;
    if (!status.isNewToPlayer && !packEndDate.empty())
        status.isNewToPlayer = PuzzleGame::LocalTime::Parse(packEndDate) != end;
    // The two alerts exclude each other; a known pack with no time left shows neither.
    status.showRedAlert = !status.isNewToPlayer && remain > std::chrono::seconds(0);
    status.showNewAlert = status.isNewToPlayer;
    return status;
}
