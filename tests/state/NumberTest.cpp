/*
 * Pins the numeric rules of the state layer: how caption text is parsed as a number, how
 * arithmetic on a caption wraps to 32 bits, how a Gauge keeps its value between zero and its
 * maximum, and the fixed sequence of Random. Failures are expected as the typed exceptions
 * ConversionError and GaugeError. A failed operation is checked to leave its element untouched.
 */
#include <gtest/gtest.h>

#include "state/Element.h"
#include "state/Errors.h"
#include "state/Number.h"
#include "state/Random.h"

using namespace state;

TEST(CaptionNumber, AcceptsOnlyPlainDecimalIntegers)
{
    struct Case {
        const char* text;
        bool valid;
        std::int32_t value;
    };
    // Only an optional minus sign and decimal digits are accepted, with leading zeros allowed,
    // across the full signed 32-bit range. Spaces, a plus sign, hex, a fraction or a line break
    // make the text invalid.
    const Case cases[] = {
        {"0", true, 0},
        {"-2", true, -2},
        {"50000", true, 50000},
        {"007", true, 7},
        {"-0", true, 0},
        {"2147483647", true, INT32_MAX},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {" 12", false, 0},
        {"12 ", false, 0},
        {"12a", false, 0},
        {"+5", false, 0},
        {"0x1F", false, 0},
        {"1.5", false, 0},
        {"--1", false, 0},
        {"     ", false, 0},
        {"Dodávka\rsurovin", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.valid) {
            EXPECT_EQ(parseNumber(c.text), c.value);
        } else {
            try {
                parseNumber(c.text);
                ADD_FAILURE() << "accepted";
            } catch (const ConversionError& e) {
                // The message quotes the text exactly as it was given.
                EXPECT_EQ(std::string(e.what()),
                          std::string("'") + c.text + "' is not a valid integer value");
            }
        }
    }
}

TEST(CaptionNumber, ArithmeticWritesDecimalTextAndWrapsIn32Bits)
{
    ElementList list;
    Element label(list, "Label2", "5");
    label.addNum(-7);
    EXPECT_EQ(label.caption(), "-2");
    label.setNum(INT32_MAX);
    // INT32_MAX plus 1 wraps round to INT32_MIN.
    label.addNum(1);
    EXPECT_EQ(label.caption(), "-2147483648");
    // INT32_MIN times 3 is -6442450944, which lies beyond 32 bits, so setNum keeps its 32-bit wrap
    // as wrap32 computes it.
    label.setNum(static_cast<std::int64_t>(INT32_MIN) * 3);
    EXPECT_EQ(label.num(), wrap32(static_cast<std::int64_t>(INT32_MIN) * 3));

    label.setCaption("12a");
    const auto before = label.revision();
    // A caption that is not a number makes addNum throw before anything is written, so the caption
    // and the revision stay as they were.
    EXPECT_THROW(label.addNum(1), ConversionError);
    EXPECT_EQ(label.caption(), "12a");
    EXPECT_EQ(label.revision(), before);
}

TEST(Gauge, ClampsEverySetAndAddAndRefusesANegativeMaximum)
{
    ElementList list;
    Gauge gauge(list, "Gauge1", 10, 1500);
    // Both set and add clamp into the range 0 to max, and two adds of INT32_MAX end at the maximum
    // without wrapping negative.
    gauge.setValue(2000);
    EXPECT_EQ(gauge.value(), 1500);
    gauge.add(-3000);
    EXPECT_EQ(gauge.value(), 0);
    gauge.add(INT32_MAX);
    gauge.add(INT32_MAX);
    EXPECT_EQ(gauge.value(), 1500);

    // Lowering the maximum pulls the value down to it, and raising it again does not restore the
    // old value.
    gauge.setMax(200);
    EXPECT_EQ(gauge.value(), 200);
    gauge.setMax(5000);
    EXPECT_EQ(gauge.value(), 200);

    try {
        // A negative maximum throws a GaugeError whose message names the gauge, and it leaves the
        // maximum and the value unchanged.
        gauge.setMax(-1);
        ADD_FAILURE() << "negative maximum accepted";
    } catch (const GaugeError& e) {
        EXPECT_NE(std::string(e.what()).find("Gauge1"), std::string::npos);
    }
    EXPECT_EQ(gauge.max(), 5000);
    EXPECT_EQ(gauge.value(), 200);
}

TEST(Random, StartsFromSeedZeroWithKnownAnswers)
{
    // Each new Random starts from the same point, so fresh generators repeat the same answers.
    // Every draw with n lies between 0 and n-1.
    Random first;
    std::vector<std::int32_t> got;
    for (int i = 0; i < 5; ++i)
        got.push_back(first(220));
    EXPECT_EQ(got, (std::vector<std::int32_t>{0, 6, 189, 44, 60}));

    Random second;
    got.clear();
    for (int i = 0; i < 5; ++i)
        got.push_back(second(100));
    EXPECT_EQ(got, (std::vector<std::int32_t>{0, 3, 86, 20, 27}));

    Random many;
    for (int i = 0; i < 10000; ++i) {
        const std::int32_t r = many(25);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 25);
    }
}
