#pragma once
// The laid-out report: pages of positioned items in twips from the paper's top-left corner.
// The renderer draws it; tests read it.

#include "platform/report/Layout.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <vector>

namespace report {

struct Item {
    enum Kind { Text, Line, Box, Picture };

    Kind kind = Text;
    QString section, name;  // the band and control it comes from
    QRect rect;             // Line: from rect.topLeft() across rect.width()
    QString text;           // Text: what prints
    Font font;              // Text
    Align align = Align::Left;
    bool dotted = false;    // Line
    QColor fill;            // Box
    QImage image;           // Picture
    SizeMode sizeMode = SizeMode::Clip;
    QRect clip;             // not null when the band was cut at the foot of the page
};

struct Page {
    std::vector<Item> items;

    // The first item of that control on this page, or nullptr.
    const Item* find(const QString& control) const {
        for (const Item& i : items)
            if (i.name.compare(control, Qt::CaseInsensitive) == 0) return &i;
        return nullptr;
    }
    // Text of that control on this page ("" when absent).
    QString text(const QString& control) const {
        const Item* i = find(control);
        return i ? i->text : QString();
    }
    // Every text of the page, in print order.
    QStringList texts() const {
        QStringList out;
        for (const Item& i : items)
            if (i.kind == Item::Text) out << i.text;
        return out;
    }
    // Texts of every item of that control on this page (a detail control prints once per row).
    QStringList texts(const QString& control) const {
        QStringList out;
        for (const Item& i : items)
            if (i.kind == Item::Text && i.name.compare(control, Qt::CaseInsensitive) == 0) out << i.text;
        return out;
    }
};

// A4 in twips.
constexpr int kA4Width = 11906;
constexpr int kA4Height = 16838;

struct Document {
    QString title;          // the preview caption
    int orientation = 1;    // 1 portrait, 2 landscape
    QSize paper{kA4Width, kA4Height};  // twips, already turned for landscape
    std::vector<Page> pages;
};

}  // namespace report
