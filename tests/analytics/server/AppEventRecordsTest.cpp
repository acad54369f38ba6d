/*
 * Pins down the JSON form of analytics event records, both the body sent to the server and the
 * record kept in the queue file. Records are built from an event name, user, device and optional
 * parameters, written as JSON, read back and written again, and the texts are compared, so key
 * order and number format count as well as values. The last test damages a good record in one
 * place at a time and expects the reader to refuse it. The same readers then serve to check a
 * whole queue.
 */
#include <gtest/gtest.h>

#include "analytics/server/AppEventSend.h"

namespace {

using Quillo::Analytics::AppEventData;
using Quillo::Analytics::AppEventDevice;
using Quillo::Analytics::AppEventSend;
using Quillo::Analytics::EventParam;
using Quillo::Analytics::EventParams;

// The last field is the vendor identifier; left empty here, it is written as null and not omitted.
const AppEventDevice kDevice{"1.2.3", "Linux", "Test OS 1.0", std::nullopt};

// One set of inputs with the exact text expected for it. An absent params means the event was
// logged without an array, which is written as null, while an empty one is written as [].
struct BodyCase {
    const char* what;
    std::optional<std::string> userId;
    std::optional<EventParams> params;
    AppEventDevice device;
    const char* body;
};

class AppEventBodyTest : public ::testing::TestWithParam<BodyCase> {};

TEST_P(AppEventBodyTest, WritesEveryKeyInOrderWithNullsAndDecimalPoints) {
    const BodyCase& test = GetParam();
    SCOPED_TRACE(test.what);
    // The record takes its parameters by pointer: null stands for no array, so an absent optional
    // must not be dereferenced here.
    const AppEventSend record(4, test.userId, "device-0001", "EVENT",
                              test.params ? &*test.params : nullptr, test.device);
    EXPECT_EQ(Engine::ToJsonText(record.EventData.ToJson()), test.body);
    EXPECT_EQ(record.Index, 4);
    EXPECT_EQ(record.EventParam.has_value(), test.params.has_value());

    // Reads the body back and writes it again; equal text shows that no field, null or key
    // position was lost on the way.
    const auto back = AppEventData::FromJson(record.EventData.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(Engine::ToJsonText(back->ToJson()), test.body);
}

// The third case covers numbers: the integer 35 is written as 35.0, and 0.1f as 0.1, although
// widening that float to double gives about 0.10000000149. Each parameter fills one of its two
// value fields and leaves the other null.
INSTANTIATE_TEST_SUITE_P(
    Bodies, AppEventBodyTest,
    ::testing::Values(
        BodyCase{
            "no parameter array", "TestUser", std::nullopt, kDevice,
            R"({"ev_name":"EVENT","user_id":"TestUser","p_user_id":"device-0001","app_version":"1.2.3",)"
            R"("device_model":"Linux","os_version":"Test OS 1.0","vendor_identifier":null,"params":null})"},
        BodyCase{
            "an empty array and no user", std::nullopt, EventParams{}, kDevice,
            R"({"ev_name":"EVENT","user_id":null,"p_user_id":"device-0001","app_version":"1.2.3",)"
            R"("device_model":"Linux","os_version":"Test OS 1.0","vendor_identifier":null,"params":[]})"},
        BodyCase{
            "numbers and text", "TestUser",
            EventParams{EventParam("score", 35), EventParam("pack", std::string("Spring")),
                        EventParam("remain", 0.1f)},
            AppEventDevice{"1.2.3", "Linux", "Test OS 1.0", "app-set-7"},
            R"({"ev_name":"EVENT","user_id":"TestUser","p_user_id":"device-0001","app_version":"1.2.3",)"
            R"("device_model":"Linux","os_version":"Test OS 1.0","vendor_identifier":"app-set-7","params":[)"
            R"({"key":"score","string_value":null,"numeric_value":35.0},)"
            R"({"key":"pack","string_value":"Spring","numeric_value":null},)"
            R"({"key":"remain","string_value":null,"numeric_value":0.1}]})"}));

TEST(AppEventSendTest, TheQueueFileRecordCarriesIndexBodyAndParameters) {
    const EventParams params{EventParam("wave", 3)};
    const AppEventSend record(9, "TestUser", "device-0001", "FIRST_BREAK", &params, kDevice);
    const Engine::Json json = record.ToJson();
    ASSERT_EQ(json.size(), 3u);
    // Walks the keys in the order they are written, so a reordered record fails even if its
    // contents are right.
    auto key = json.begin();
    EXPECT_EQ(key.key(), "Index");
    EXPECT_EQ((++key).key(), "EventData");
    EXPECT_EQ((++key).key(), "EventParam");
    EXPECT_EQ(json["Index"], 9);
    // The parameters are stored beside the body, under a key of their own.
    EXPECT_EQ(Engine::ToJsonText(json["EventParam"]),
              R"([{"key":"wave","string_value":null,"numeric_value":3.0}])");

    const auto back = AppEventSend::FromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(Engine::ToJsonText(back->ToJson()), Engine::ToJsonText(json));
}

TEST(AppEventSendTest, RefusesRecordsOfAnotherShape) {
    const EventParams params{EventParam("wave", 3)};
    const Engine::Json good =
        AppEventSend(9, "TestUser", "device-0001", "FIRST_BREAK", &params, kDevice).ToJson();
    // Works on a copy of the good record, so one case's damage does not carry over into the next.
    const auto changed = [&](const std::function<void(Engine::Json&)>& change) {
        Engine::Json json = good;
        change(json);
        return json;
    };
    // The index must be a whole number from 1 up to the largest int: 2147483648 is one past
    // 2147483647 and is refused instead of wrapping to a negative value.
    const struct {
        const char* what;
        Engine::Json json;
    } cases[] = {
        {"not an object", Engine::Json::array()},
        {"no index", changed([](Engine::Json& j) { j.erase("Index"); })},
        {"a fractional index", changed([](Engine::Json& j) { j["Index"] = 1.5; })},
        {"index 0", changed([](Engine::Json& j) { j["Index"] = 0; })},
        {"an index beyond int", changed([](Engine::Json& j) { j["Index"] = 2147483648LL; })},
        {"no body", changed([](Engine::Json& j) { j.erase("EventData"); })},
        {"a body without ev_name",
         changed([](Engine::Json& j) { j["EventData"].erase("ev_name"); })},
        {"a numeric os_version",
         changed([](Engine::Json& j) { j["EventData"]["os_version"] = 12; })},
        {"a body without params", changed([](Engine::Json& j) { j["EventData"].erase("params"); })},
        {"parameters that are text", changed([](Engine::Json& j) { j["EventParam"] = "wave"; })},
        {"a parameter without a key",
         changed([](Engine::Json& j) { j["EventParam"][0].erase("key"); })},
    };
    for (const auto& test : cases)
        EXPECT_FALSE(AppEventSend::FromJson(test.json)) << test.what;
    EXPECT_FALSE(Quillo::Analytics::QueueFromJson(Engine::Json::object()));
    // One bad entry refuses the whole queue, even next to a good record.
    EXPECT_FALSE(Quillo::Analytics::QueueFromJson(Engine::Json::array({good, nullptr})));
    // Accepting the unchanged record shows that the refusals above come from the single change in
    // each case. Both entries carry index 9, so reading a queue does not require distinct indexes.
    EXPECT_TRUE(Quillo::Analytics::QueueFromJson(Engine::Json::array({good, good})));
}

}  // namespace
