#pragma once
// The school row (SchoolSettings): the single row of table Bank, which the windows read by column name.

#include <QString>

#include <array>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace data {

// Every column of Bank the program reads, in the delivered order: the key, the branch cities, the
// school's details and logo, the zone and the pay month.
inline constexpr std::array<const char*, 22> SchoolSettingsColumns{
    "sno", "CB", "RB", "BOC", "PB", "SB", "NSB", "RDB", "SAM", "GS", "HNB",
    "sn",  "sa", "tn", "fn",  "ea", "Pic", "DFCC", "NT", "zo", "Year1", "Month1",
};

// The sentence naming the columns of SchoolSettingsColumns that rs (a select of Bank) lacks: "the table
// Bank has no column Pic"; empty when it has them all, in whatever order, with columns of its own too.
QString schoolSettingsLacks(const db::Recordset& rs);
// The same for table Bank on cn, read without its rows; a select that fails throws vb::Error.
QString schoolSettingsLacks(const db::Connection& cn);

}  // namespace data
