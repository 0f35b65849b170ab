#pragma once
// Lays a layout out over rows into pages.

#include "platform/report/Layout.h"
#include "platform/report/Page.h"
#include "platform/report/Rows.h"

#include <QDate>

namespace report {

// Paper A4, turned for orientation 2. The report header opens the first page, the page header
// and footer stand on every page, the detail band repeats per row and moves to the next page
// when it does not fit above the page footer, the report footer follows the last row. A band
// taller than the room on an empty page is cut at the page footer; the report goes on after it.
// A text box whose field the rows lack prints nothing (checkFields reports it).
Document paginate(const Layout& layout, const Table& rows, int orientation, const QDate& today);

// Error 3265 naming the first text box or function whose field is not among the rows' columns.
void checkFields(const Layout& layout, const Table& rows);

// The caption with "%d" (short date), "%D" (long date), "%p" (page) and "%P" (pages) replaced.
QString fillPlaceholders(const QString& caption, int page, int pages, const QDate& today);

}  // namespace report
