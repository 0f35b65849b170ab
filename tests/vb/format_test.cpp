// Format patterns for amounts and dates.
#include "platform/vb/Format.h"

#include <gtest/gtest.h>

#include <limits>

#include "vb/print.h"

using namespace vb;

TEST(FormatNumber, Patterns) {
    const struct { double value; const char* pattern; const char* text; } cases[] = {
        // screen amounts: all whole digits, two decimals, no grouping
        {1500, "########0.00", "1500.00"},
        {0, "########0.00", "0.00"},
        {1234.5, "########0.00", "1234.50"},
        {1234.5, "#########0.00", "1234.50"},
        {-12.3, "########0.00", "-12.30"},
        {12345678901.25, "########0.00", "12345678901.25"},
        {123456789012345.0, "#########0.00", "123456789012345.00"},
        {1e15, "########0.00", "1000000000000000.00"},
        {0.5, "########0.00", "0.50"},
        {12.12, "0.00", "12.12"},
        {1234.5, "0.00", "1234.50"},
        // payee totals: no whole digit below one
        {0, ".00", ".00"},
        {0.5, ".00", ".50"},
        {12.5, ".00", "12.50"},
        {1234.5, ".00", "1234.50"},
        {-0.5, ".00", "-.50"},
        // reports and cheques: grouping
        {1234.5, "#,##0.00", "1,234.50"},
        {0, "#,##0.00", "0.00"},
        {123, "#,##0.00", "123.00"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {1234.5, "###,###,###,###.00", "1,234.50"},
        {0, "###,###,###,###.00", ".00"},
        {0.5, "###,###,###,###.00", ".50"},
        {-1234567.5, "###,###,###,###.00", "-1,234,567.50"},
        {1234567890123.0, "###,###,###,###.00", "1,234,567,890,123.00"},
        // rounding to the pattern: an exact decimal half goes away from zero
        {2.345, "0.00", "2.35"},
        {12.125, "0.00", "12.13"},
        {-12.125, "0.00", "-12.13"},
        {2.5, "0", "3"},
        {999.995, "0.00", "1000.00"},
        {-0.001, "0.00", "0.00"},
        // optional decimals, literals, general text
        {5, "0.##", "5."},
        {5.25, "0.##", "5.25"},
        {12.5, "Rs. #,##0.00", "Rs. 12.50"},
        {12.5, "", "12.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text))
            << c.value << " " << c.pattern;
}

TEST(FormatNumber, NonFiniteIsOverflow) {
    try {
        Format(std::numeric_limits<double>::infinity(), "0.00");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), ErrOverflow);
    }
}

TEST(FormatNumber, ValuesAndText) {
    const struct { Value value; const char* pattern; const char* text; } cases[] = {
        {Value("1,500"), "########0.00", "1500.00"},  // text holding a number: converted strictly
        {Value(" 12.5 "), ".00", "12.50"},
        {Value("950"), "########0.00", "950.00"},
        {Value("1,234.50"), "###,###,###,###.00", "1,234.50"},  // formatting a formatted amount again
        {Value("abc"), "########0.00", "abc"},                   // other text passes unchanged
        {Value("***1,234.50"), "###,###,###,###.00", "***1,234.50"},
        {Value(""), ".00", ""},
        {Value(950), "########0.00", "950.00"},
        {Value(12.375), "0.00", "12.38"},
        {Value(true), "0.00", "-1.00"},
        {Value::null(), "0.00", ""},
        {Value(), "0.00", ""},
        {Value(0.1 + 0.2), "", "0.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text)) << c.pattern;
}

TEST(FormatDate, Patterns) {
    const QDateTime afternoon(QDate(2009, 12, 5), QTime(15, 7, 9));
    const struct { QDateTime when; const char* pattern; const char* text; } cases[] = {
        {afternoon, "mmmm", "December"},
        {afternoon, "yyyy", "2009"},
        {afternoon, "yyyy/mm/dd", "2009/12/05"},
        {afternoon, "dd/mm/yyyy", "05/12/2009"},
        {afternoon, "dd, mmm, yyyy", "05, Dec, 2009"},
        {afternoon, "hh:mm:ss AM/PM", "03:07:09 PM"},
        {afternoon, "hh:mm:ss", "15:07:09"},
        {afternoon, "h:nn am/pm", "3:07 pm"},
        {afternoon, "d/m/yy", "5/12/09"},
        {afternoon, "dddd, d mmmm yyyy", "Saturday, 5 December 2009"},
        {afternoon, "MMMM YYYY", "December 2009"},
        {afternoon, "\"Date: \"dd\\.mm", "Date: 05.12"},
        {QDateTime(QDate(2010, 5, 1), QTime(0, 0, 0)), "hh:mm:ss AM/PM", "12:00:00 AM"},
        {QDateTime(QDate(2010, 5, 1), QTime(12, 30, 0)), "hh:mm:ss AM/PM", "12:30:00 PM"},
        {QDateTime(QDate(2010, 5, 1), QTime(9, 5, 3)), "mmm mmmm", "May May"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.when, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text)) << c.pattern;
    EXPECT_EQ(Format(QDate(2013, 2, 14), "mmmm"), "February");
    EXPECT_EQ(Format(QTime(23, 59, 58), "hh:mm:ss AM/PM"), "11:59:58 PM");
}

TEST(FormatDate, MonthNamesAreEnglish) {
    const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                           "July",    "August",   "September", "October", "November", "December"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(MonthName(m), QString(names[m - 1]));
        EXPECT_EQ(MonthName(m, true), QString(names[m - 1]).left(3));
        EXPECT_EQ(Format(QDate(2012, m, 1), "mmmm"), QString(names[m - 1]));
    }
    EXPECT_EQ(MonthName(0), "");
    EXPECT_EQ(MonthName(13), "");
}
