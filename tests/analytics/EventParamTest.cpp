/*
 * Checks the value carried by one event parameter: a key with a text, a number or neither. The
 * tests go from the constructors through the setters to the JSON record and back. Fractional
 * values are rounded to six places on the way in, so a float sent as 0.1 is also stored as 0.1.
 */
#include "analytics/EventParam.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Quillo::Analytics::EventParam;

TEST(EventParam, EachConstructorStoresOneKindOfValue) {
    const EventParam none;
    EXPECT_EQ(none.Key, "");
    EXPECT_FALSE(none.StringValue);
    EXPECT_FALSE(none.NumericValue);

    const EventParam number("score", 1250);
    EXPECT_EQ(number.Key, "score");
    EXPECT_FALSE(number.StringValue);
    EXPECT_EQ(number.NumericValue, 1250.0);

    const EventParam text("category", std::string("first"));
    EXPECT_EQ(text.StringValue, "first");
    EXPECT_FALSE(text.NumericValue);

    const EventParam literal("pack", "Pack1");
    EXPECT_EQ(literal.StringValue, "Pack1");

    // The typed pointer selects the C-string constructor; a null text is stored as the word Null,
    // not as a missing value.
    const char* missing = nullptr;
    const EventParam null("pack", missing);
    EXPECT_EQ(null.StringValue, "Null");
    EXPECT_FALSE(null.NumericValue);
}

TEST(EventParam, FractionsAreRoundedToSixPlacesWithHalvesToEven) {
    struct Case {
        const char* name;
        EventParam param;
        double expected;
    };
    // Halves are judged at the sixth place: 0.1234565 is 123456.5 millionths and goes to the even
    // 123456, while 0.1234575 is 123457.5 and goes to 123458.
    const Case cases[] = {
        {"float 0.1 is not 0.100000001490116", EventParam("remain", 0.1f), 0.1},
        {"float 0.6", EventParam("remain", 0.6f), 0.6},
        {"double 1/3", EventParam("remain", 1.0 / 3.0), 0.333333},
        {"double 2/3", EventParam("remain", 2.0 / 3.0), 0.666667},
        {"half rounds down to even", EventParam("x", 0.1234565), 0.123456},
        {"half rounds up to even", EventParam("x", 0.1234575), 0.123458},
        {"half at zero", EventParam("x", 0.0000025), 0.000002},
        {"negative", EventParam("x", -1.0 / 3.0), -0.333333},
        {"whole", EventParam("x", 42.0), 42.0},
        {"huge stays itself", EventParam("x", 1e300), 1e300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.param.NumericValue);
        EXPECT_FALSE(c.param.StringValue);
        EXPECT_DOUBLE_EQ(*c.param.NumericValue, c.expected);
    }
    EXPECT_EQ(*EventParam("x", 0.1f).NumericValue, 0.1);  // exactly the double nearest 0.1
}

TEST(EventParam, TheSettersRoundLikeTheConstructors) {
    EventParam param("remain", 5);
    param.SetFloatValue(0.35f);
    // 0.35f widens to about 0.349999994, so the two sides are equal because of the rounding.
    EXPECT_EQ(param.NumericValue, EventParam::Round(0.35));
    param.SetDoubleValue(0.1234565);
    EXPECT_DOUBLE_EQ(*param.NumericValue, 0.123456);
    // NaN is unequal to itself, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(EventParam::Round(std::numeric_limits<double>::quiet_NaN())));
}

TEST(EventParam, ItsRecordHasTheServerKeysAndComesBack) {
    const EventParam number("score", 12);
    // Comparing text fixes the key order, the explicit null for the absent kind and the .0 on a
    // whole number.
    EXPECT_EQ(Engine::ToJsonText(number.ToJson()),
              R"({"key":"score","string_value":null,"numeric_value":12.0})");
    const EventParam text("pack", "Pack1");
    EXPECT_EQ(Engine::ToJsonText(text.ToJson()),
              R"({"key":"pack","string_value":"Pack1","numeric_value":null})");

    for (const EventParam& param : {number, text, EventParam("remain", 0.25f)}) {
        const auto back = EventParam::FromJson(param.ToJson());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Key, param.Key);
        EXPECT_EQ(back->StringValue, param.StringValue);
        EXPECT_EQ(back->NumericValue, param.NumericValue);
    }
    EXPECT_FALSE(EventParam::FromJson(Engine::Json::array()));
    // An object without a key is refused, even with a value present.
    EXPECT_FALSE(EventParam::FromJson(Engine::Json{{"string_value", "x"}}));
}

}  // namespace
