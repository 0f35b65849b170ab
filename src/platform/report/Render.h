#pragma once
// One renderer for the page model: the preview, the printer and PDF files all draw through it.

#include "platform/report/Page.h"
#include "platform/sys/Printer.h"

#include <QFont>
#include <memory>

class QPainter;
class QWidget;

namespace report {

// The Qt font of a report font; sizes are in twips, for a painter that draws in twips.
QFont qtFont(const Font& font);

// Draws one page; the painter's units are twips from the paper's top-left corner. A one-line text
// too wide for its box, or reaching within a blank of a neighbour's text on its printed line, prints
// narrowed, down to vb::kNarrowest of its width; beyond that a figure prints in a smaller type and any
// other text elided. It stays text.
void renderPage(QPainter& painter, const Page& page);

// Writes every page to a PDF file (A4, the document's orientation). Error 75 when the file
// cannot be written.
void writePdf(const Document& doc, const QString& path);

// Prints every page through the program's printer (A4, the document's orientation). A failure
// has been shown by the printer's failure notice. The job shares the pages (no copy) and keeps them as
// long as it may draw them.
sys::PrintResult printDocument(std::shared_ptr<const Document> doc, QWidget* parent = nullptr);

}  // namespace report
