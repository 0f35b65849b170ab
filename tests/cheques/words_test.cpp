// An amount in words.
#include "platform/vb/AmountWords.h"

#include <gtest/gtest.h>

#include "support/WindowTest.h"

using vb::Amount;

TEST(ChequeWords, Amounts) {
    const struct { const char* amount; const char* words; } cases[] = {
        {"1234.50", "One Thousand, Two Hundred Thirty Four and Fifty cents"},
        {"2000", "Two Thousand and zero cents"},
        {"0.01", "zero and One cent"},
        {"1.01", "One and One cent"},
        {"0.21", "zero and Twenty One cents"},
        {"100.99", "One Hundred and Ninety Nine cents"},
        {"0", "zero and zero cents"},
        {"20", "Twenty and zero cents"},
        {"200", "Two Hundred and zero cents"},
        {"1110", "One Thousand, One Hundred Ten and zero cents"},
        {"1000000", "One Million and zero cents"},
        {"1000001", "One Million, One and zero cents"},
        {"1001000", "One Million, One Thousand and zero cents"},
        {"101000", "One Hundred One Thousand and zero cents"},
        {"1005000.05", "One Million, Five Thousand and Five cents"},
        {"12345678.90", "Twelve Million, Three Hundred Forty Five Thousand, Six Hundred Seventy Eight and Ninety cents"},
        {"0.995", "One and zero cents"},  // rounded to cents first
        {"1234.567", "One Thousand, Two Hundred Thirty Four and Fifty Seven cents"},
        {"-5.25", "zero and Seventy Five cents"},
        {"922337203685477.58",
         "Nine Hundred Twenty Two Trillion, Three Hundred Thirty Seven Billion, Two Hundred Three Million, Six Hundred "
         "Eighty Five Thousand, Four Hundred Seventy Seven and Fifty Eight cents"},
        {"922337203685477.5807",
         "Nine Hundred Twenty Two Trillion, Three Hundred Thirty Seven Billion, Two Hundred Three Million, Six Hundred "
         "Eighty Five Thousand, Four Hundred Seventy Seven and Fifty Eight cents"},
        {"-922337203685477.5808", "zero and Forty Two cents"},  // its floor lies below the range
        {"-922337203685477", "zero and zero cents"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::AmountToWords(Amount::fromText(QString::fromLatin1(c.amount))), QString::fromLatin1(c.words))
            << c.amount;
}

TEST(ChequeWords, Steps) {
    EXPECT_EQ(vb::UnitsToWords(0), "");
    EXPECT_EQ(vb::UnitsToWords(20), "");
    EXPECT_EQ(vb::UnitsToWords(-3), "");
    EXPECT_EQ(vb::TensToWords(7), "Seven");
    EXPECT_EQ(vb::TensToWords(40), "Forty");
    EXPECT_EQ(vb::TensToWords(47), "Forty Seven");
    EXPECT_EQ(vb::TensToWords(13), "Thirteen");
    EXPECT_EQ(vb::HundredsToWords(0), "");
    EXPECT_EQ(vb::HundredsToWords(305), "Three Hundred Five");
    EXPECT_EQ(vb::HundredsToWords(200), "Two Hundred");
    EXPECT_EQ(vb::NumberToWords(Amount::fromText("0.75")), "");
    EXPECT_EQ(vb::NumberToWords(Amount::fromWhole(-4)), "");
}
