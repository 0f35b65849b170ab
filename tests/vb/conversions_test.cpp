// Number conversions: leading-number reading, strict conversion, general number text, rounding.
#include "platform/vb/Conversions.h"
#include "platform/vb/Value.h"

#include <gtest/gtest.h>

#include "vb/print.h"

#include <cmath>
#include <limits>

using namespace vb;

namespace {

// Runs f and returns the number of the vb::Error it throws (0 when it returns normally).
template <class F>
int errorOf(F f) {
    try {
        f();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

TEST(Val, ReadsTheLeadingNumber) {
    const struct { const char* text; double value; } cases[] = {
        {"", 0},           {"abc", 0},         {"1,500", 1},        {"12abc", 12},     {" 1 2 ", 12},
        {"\t4\n2", 42},    {"1e3", 1000},      {"1E3", 1000},       {"1D2", 100},      {"1d-2", 0.01},
        {"2 days", 2},     {"1e", 1},          {"1e+", 1},          {"-12.5", -12.5},  {"+7", 7},
        {"- 3", -3},       {"--1", 0},         {"1.2.3", 1.2},      {".5", 0.5},       {"-.5", -0.5},
        {".", 0},          {"12.5 Rs", 12.5},  {"0.1", 0.1},        {"1234.56", 1234.56},
        {"&H1F", 31},      {"&h1f", 31},       {" &H 1F", 31},      {"&HFFFFFF", 16777215},
        {"&O17", 15},      {"&o17", 15},       {"&O8", 0},          {"&H1G", 1},       {"&H", 0},
        {"&X1", 0},        {"-&H1F", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Val, TooLargeGivesInfinityAndNeverThrows) {
    EXPECT_EQ(Val("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Val("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Val("1e-400"), 0);
}

TEST(StrictConversion, AcceptsNumbersAsTheRegionalSettingsWriteThem) {
    const struct { const char* text; double value; } cases[] = {
        {"1,500", 1500},   {"1,5,00", 1500},  {"1,500.25", 1500.25}, {" 12.5 ", 12.5}, {"\t7\n", 7},
        {"-12.3", -12.3},  {"+5", 5},         {"5.", 5},             {".5", 0.5},      {"0", 0},
        {"1e3", 1000},     {"1E-2", 0.01},    {"1D2", 100},          {"1.5e+3", 1500}, {"-0.125", -0.125},
        {"0112345678", 112345678},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CDbl(QString::fromUtf8(c.text)), c.value) << c.text;
        EXPECT_TRUE(IsNumeric(QString::fromUtf8(c.text))) << c.text;
    }
}

TEST(StrictConversion, RefusesAnythingElseWithTypeMismatch) {
    const char* cases[] = {"",     "   ", "abc", "12abc", "1 2",  "1-2",      "011-2345678", ",5",  "1.2.3",
                           ".",    "-",   "1e",  "1e+",   "&H1F", "1.5,0",    "12-",         "--1", "1,500 Rs",
                           "Rs.5", "inf", "nan", "0x10",  "1e3.5", "- 12"};
    for (const char* text : cases) {
        const QString t = QString::fromUtf8(text);
        EXPECT_FALSE(IsNumeric(t)) << text;
        EXPECT_EQ(errorOf([&] { CDbl(t); }), ErrTypeMismatch) << text;
        double untouched = 7;
        EXPECT_FALSE(tryCDbl(t, &untouched));
        EXPECT_EQ(untouched, 7);
    }
}

TEST(StrictConversion, TooLargeIsOverflow) {
    EXPECT_EQ(errorOf([] { CDbl("1e400"); }), ErrOverflow);
    EXPECT_FALSE(IsNumeric("1e400"));
    EXPECT_EQ(CDbl("1e-400"), 0);
}

TEST(NumberText, ShortestFormWithFifteenDigits) {
    const struct { double value; const char* text; } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {950, "950"},
        {1234.5, "1234.5"},
        {0.1 + 0.2, "0.3"},
        {-12.3, "-12.3"},
        {100, "100"},
        {0.5, "0.5"},
        {12345678901.25, "12345678901.25"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {999999999999999, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {-1e15, "-1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {-2.5e-300, "-2.5E-300"},
        {1.1 - 1.0 - 0.1, "8.32667268468867E-17"},  // residue of amounts that should cancel
        {0.3 - 0.1 - 0.2, "-2.77555756156289E-17"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.value), QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(Str(950), "950");
}

TEST(NumberText, ReadsBackThroughValToFifteenDigits) {
    for (double v : {1234.5, 0.1 + 0.2, 1e15, 1.5e-7, -987654321.123, 123456789012345678.0}) {
        const double back = Val(numberText(v));
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << v;
    }
}

TEST(NumberText, NonFiniteIsOverflow) {
    EXPECT_EQ(errorOf([] { numberText(std::numeric_limits<double>::infinity()); }), ErrOverflow);
    EXPECT_EQ(errorOf([] { numberText(std::nan("")); }), ErrOverflow);
}

TEST(Rounding, TwoDecimalsHalfToEven) {
    const struct { double value; double rounded; } cases[] = {
        {12.125, 12.12},  {12.375, 12.38},  {-0.125, -0.12}, {2.5, 2.5},      {950, 950},
        {-12.3, -12.3},   {0.005, 0},       {0.015, 0.02},   {0.025, 0.02},   {0.035, 0.04},
        {1.005, 1.0},     {2.675, 2.68},    {12.3456, 12.35}, {-12.3456, -12.35}, {987.5, 987.5},
        {0.004, 0},       {0.006, 0.01},    {9.995, 10.0},   {1e20, 1e20},    {0, 0},
        {12.125 + 1e-14, 12.12},  // sum noise still counts as the decimal tie
        {123456789012.345, 123456789012.34},
    };
    for (const auto& c : cases) EXPECT_EQ(Round2(c.value), c.rounded) << c.value;
    EXPECT_EQ(numberText(Round2(0.1 + 0.2)), "0.3");
    EXPECT_EQ(numberText(Round2(-0.001)), "0");
}

TEST(Rounding, OtherDigitCounts) {
    EXPECT_EQ(RoundHalfEven(2.5, 0), 2);
    EXPECT_EQ(RoundHalfEven(3.5, 0), 4);
    EXPECT_EQ(RoundHalfEven(-2.5, 0), -2);
    EXPECT_EQ(RoundHalfEven(1234.5678, 3), 1234.568);
    EXPECT_EQ(RoundHalfEven(0.12345, 4), 0.1234);
    EXPECT_EQ(errorOf([] { RoundHalfEven(1, -1); }), ErrInvalidProcedureCall);
    EXPECT_EQ(errorOf([] { RoundHalfEven(1, 16); }), ErrInvalidProcedureCall);
}

TEST(Rounding, TextIsConvertedStrictlyFirst) {
    EXPECT_EQ(Round2(QString("12.125")), 12.12);
    EXPECT_EQ(Round2(QString(" 1,500 ")), 1500);
    EXPECT_EQ(errorOf([] { Round2(QString("abc")); }), ErrTypeMismatch);
    EXPECT_EQ(errorOf([] { Round2(QString("")); }), ErrTypeMismatch);
    EXPECT_EQ(errorOf([] { Round2(QString("12.5.1")); }), ErrTypeMismatch);
}

// The money-text chain of the formatting pass: strict conversion, rounding, general text.
TEST(Rounding, MoneyTextChain) {
    const struct { const char* box; const char* text; } cases[] = {
        {"950", "950"}, {"12.125", "12.12"}, {"12.375", "12.38"}, {"987.50", "987.5"},
        {"987.25", "987.25"}, {"1,500", "1500"}, {"-12.3", "-12.3"}, {"0.00", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(Round2(QString(c.box))), QString(c.text)) << c.box;
}

TEST(ValueConversions, TextOfEachType) {
    EXPECT_EQ(Value().toString(), "");
    EXPECT_EQ(Value(true).toString(), "True");
    EXPECT_EQ(Value(false).toString(), "False");
    EXPECT_EQ(Value(42).toString(), "42");
    EXPECT_EQ(Value(-7LL).toString(), "-7");
    EXPECT_EQ(Value(0.1 + 0.2).toString(), "0.3");
    EXPECT_EQ(Value(1e15).toString(), "1E+15");
    EXPECT_EQ(Value(950.0).toString(), "950");
    EXPECT_EQ(Value("abc").toString(), "abc");
}

TEST(ValueConversions, NumbersAndTruth) {
    EXPECT_EQ(Value().toDouble(), 0);
    EXPECT_EQ(Value(true).toDouble(), -1);
    EXPECT_EQ(Value("1,500").toDouble(), 1500);
    EXPECT_EQ(Value(" 12.5 ").toDouble(), 12.5);
    EXPECT_EQ(errorOf([] { Value("abc").toDouble(); }), ErrTypeMismatch);
    EXPECT_EQ(errorOf([] { Value("").toDouble(); }), ErrTypeMismatch);

    EXPECT_EQ(Value(2.5).toLong(), 2);
    EXPECT_EQ(Value(3.5).toLong(), 4);
    EXPECT_EQ(Value("12").toLong(), 12);
    EXPECT_EQ(Value(123456789012LL).toLong(), 123456789012LL);
    EXPECT_EQ(errorOf([] { Value(1e30).toLong(); }), ErrOverflow);

    EXPECT_TRUE(Value(2.0).toBool());
    EXPECT_FALSE(Value(0).toBool());
    EXPECT_TRUE(Value(" true ").toBool());
    EXPECT_FALSE(Value("False").toBool());
    EXPECT_FALSE(Value("0").toBool());
    EXPECT_FALSE(Value().toBool());
    EXPECT_EQ(errorOf([] { Value("abc").toBool(); }), ErrTypeMismatch);
}

TEST(ValueConversions, NullIsInvalidUseOfNull) {
    const Value n = Value::null();
    EXPECT_TRUE(n.isNull());
    EXPECT_FALSE(n.isEmpty());
    for (int e : {errorOf([&] { n.toString(); }), errorOf([&] { n.toDouble(); }), errorOf([&] { n.toLong(); }),
                  errorOf([&] { n.toBool(); })})
        EXPECT_EQ(e, ErrInvalidUseOfNull);
    try {
        n.toString();
    } catch (const Error& e) {
        EXPECT_EQ(e.description(), "Invalid use of Null");
    }
}
