#pragma once
// A whole copy of a database file, taken while the program keeps it open.

#include <QString>

namespace db {

// Copies the database file source to target through SQLite's online backup, so the copy is consistent
// even while other connections hold the source open. The pages go to a temporary file of a short name of
// its own in target's folder (".tarvo-<8 hex digits>.part", never listed as "*.mdb"), which is then renamed
// onto target: target is either left as it was or replaced by the whole copy, and no temporary file stays
// behind. Temporary files left there by a copy that was killed are removed first.
// Throws vb::Error with a readable reason: 53 source missing, 76 target folder missing, 75 target is the
// source itself or a folder, 70 the source is in use by another program or the folder cannot be written,
// 61 disk full, 57 other input/output failures, 3001 other database failures.
void BackupDatabase(const QString& source, const QString& target);

}  // namespace db
