// The fixed-point amount: exact reading, its range and its money text.
#include "platform/vb/Amount.h"
#include "platform/vb/Value.h"

#include <gtest/gtest.h>

#include "vb/print.h"

using namespace vb;

TEST(AmountText, ReadsExactly) {
    const struct { const char* text; qint64 units; } cases[] = {
        {"1234.5", 12'345'000},
        {"  1,234.50 ", 12'345'000},
        {"-5.25", -52'500},
        {"+7", 70'000},
        {".5", 5'000},
        {"12.", 120'000},
        {"0.00", 0},
        {"1.5E3", 15'000'000},
        {"25D-2", 2'500},
        {"0.00005", 0},          // a tie goes to the even neighbour
        {"0.00015", 2},
        {"0.000051", 1},
        {"922337203685477.5807", std::numeric_limits<qint64>::max()},
        {"-922337203685477.5808", std::numeric_limits<qint64>::min()},
        {"922,337,203,685,477.58", 9'223'372'036'854'775'800},
        {"0.1", 1'000},  // no binary noise
        {"0E999999999999", 0},
    };
    for (const auto& c : cases) {
        Amount a;
        ASSERT_TRUE(Amount::tryFromText(QString::fromLatin1(c.text), &a)) << c.text;
        EXPECT_EQ(a.units(), c.units) << c.text;
    }
}

TEST(AmountText, RefusesWhatIsNoAmount) {
    const struct { const char* text; int error; } cases[] = {
        {"", ErrTypeMismatch},       {" ", ErrTypeMismatch},     {"Rs.500", ErrTypeMismatch},
        {"12a", ErrTypeMismatch},    {",5", ErrTypeMismatch},    {"1E", ErrTypeMismatch},
        {"***25.00", ErrTypeMismatch},
        {"922337203685477.5808", ErrOverflow},
        {"922337203685477.59", ErrOverflow},
        {"-922337203685477.5809", ErrOverflow},
        {"1E20", ErrOverflow},
        {"99999999999999999999999", ErrOverflow},
    };
    for (const auto& c : cases) {
        try {
            Amount::fromText(QString::fromLatin1(c.text));
            ADD_FAILURE() << c.text << " was read";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), c.error) << c.text;
        }
        EXPECT_FALSE(Amount::tryFromText(QString::fromLatin1(c.text), nullptr)) << c.text;
    }
}

TEST(AmountText, ChequePattern) {
    const QString pattern = "###,###,###,###.00";
    const struct { const char* text; const char* shown; } cases[] = {
        {"1234.5", "1,234.50"},
        {"1234.567", "1,234.57"},
        {"1234.565", "1,234.57"},  // a half away from zero
        {"-1234.565", "-1,234.57"},
        {"2500000", "2,500,000.00"},
        {"25000", "25,000.00"},
        {"0", ".00"},
        {"0.5", ".50"},
        {"0.995", "1.00"},
        {"-0.001", ".00"},
        {"922337203685477.58", "922,337,203,685,477.58"},
        {"922337203685477.5807", "922,337,203,685,477.58"},
        {"-922337203685477.5808", "-922,337,203,685,477.58"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(Amount::fromText(QString::fromLatin1(c.text)), pattern), QString::fromLatin1(c.shown))
            << c.text;
    EXPECT_EQ(Format(Amount::fromText("1234.5"), ""), "1234.5");
    EXPECT_EQ(Format(Amount::fromText("-3"), "0.00"), "-3.00");
}

TEST(AmountText, RoundingAndWholePart) {
    EXPECT_EQ(Amount::fromText("0.995").roundedToCents(), Amount::fromText("1"));
    EXPECT_EQ(Amount::fromText("0.994").roundedToCents(), Amount::fromText("0.99"));
    EXPECT_EQ(Amount::fromText("-0.995").roundedToCents(), Amount::fromText("-1"));
    EXPECT_EQ(Amount::fromText("-5.25").floor(), Amount::fromWhole(-6));
    EXPECT_EQ(Amount::fromText("5.25").floor(), Amount::fromWhole(5));
    EXPECT_EQ(Amount::fromText("922337203685477.5807").roundedToCents().units(), 9'223'372'036'854'775'800);
}

// The ends of the range: what cannot be held is an overflow (error 6), never a wrapped number.
TEST(AmountText, EndsOfTheRange) {
    const Amount max = Amount::fromUnits(std::numeric_limits<qint64>::max());
    const Amount min = Amount::fromUnits(std::numeric_limits<qint64>::min());
    const qint64 lastWhole = 922'337'203'685'477;
    auto overflows = [](auto&& f) {
        try {
            f();
        } catch (const Error& e) {
            return e.number() == ErrOverflow;
        }
        return false;
    };

    EXPECT_EQ(max.floor(), Amount::fromWhole(lastWhole));
    EXPECT_EQ(Amount::fromWhole(-lastWhole).floor(), Amount::fromWhole(-lastWhole));
    EXPECT_EQ(Amount::fromText("-922337203685476.5").floor(), Amount::fromWhole(-lastWhole));
    EXPECT_TRUE(overflows([&] { return min.floor(); }));
    EXPECT_TRUE(overflows([] { return Amount::fromText("-922337203685477.0001").floor(); }));

    EXPECT_EQ(max.aboveFloor().units(), 5807);
    EXPECT_EQ(min.aboveFloor().units(), 4192);
    EXPECT_EQ(Amount::fromText("-5.25").aboveFloor(), Amount::fromText("0.75"));
    EXPECT_EQ(Amount::fromText("5.25").aboveFloor(), Amount::fromText("0.25"));

    EXPECT_EQ(min.roundedToCents().units(), -9'223'372'036'854'775'800);
    EXPECT_EQ(Amount::fromWhole(lastWhole).units(), 9'223'372'036'854'770'000);
    EXPECT_EQ(Amount::fromWhole(-lastWhole).units(), -9'223'372'036'854'770'000);
    EXPECT_TRUE(overflows([&] { return Amount::fromWhole(lastWhole + 1); }));
    EXPECT_TRUE(overflows([&] { return Amount::fromWhole(-lastWhole - 1); }));
    EXPECT_TRUE(overflows([] { return Amount::fromWhole(std::numeric_limits<qint64>::min()); }));

    EXPECT_EQ((min - min).units(), 0);
    EXPECT_EQ(max - Amount::fromUnits(1), Amount::fromUnits(std::numeric_limits<qint64>::max() - 1));
    EXPECT_TRUE(overflows([&] { return max - Amount::fromUnits(-1); }));
    EXPECT_TRUE(overflows([&] { return min - Amount::fromUnits(1); }));
    EXPECT_TRUE(overflows([&] { return Amount() - min; }));
}
