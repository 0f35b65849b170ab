#pragma once
// The laid-out report: pages of positioned items in twips from the paper's top-left corner.
// The renderer draws it; tests read it.
//
// A preview keeps every page it has laid out, so a page is held compactly: per item only its box,
// its control and its own text (a text box's value). What every item of a control shares (band and
// control names, kind, font, alignment, rule, fill, picture, a label's caption) is held once for the
// whole document, pictures included. Reading a page's items gives each as a whole Item.

#include "platform/report/Layout.h"

#include <QDate>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <iterator>
#include <memory>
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

// What every item of one control shares within a document: an Item without box, clip or own text.
// caption is a label's caption (placeholders still in it) or a function's sum.
struct ItemStyle {
    Item::Kind kind = Item::Text;
    QString section, name;
    QString caption;
    Font font;
    Align align = Align::Left;
    bool dotted = false;
    QColor fill;
    QImage image;
    SizeMode sizeMode = SizeMode::Clip;
};

// The styles of a document, and the date its placeholders print.
struct ItemStyles {
    std::vector<ItemStyle> list;
    QDate today;
};

// The items of one page, in print order.
class Items {
public:
    // Where an item's text comes from.
    enum class TextFrom : quint8 {
        Own,      // the item's own text (empty for rules, boxes and pictures)
        Caption,  // its style's caption
        Filled,   // its style's caption with "%d", "%D", "%p" and "%P" replaced for this page
    };

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Item;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Item;

        const_iterator() = default;
        Item operator*() const { return items_->at(i_); }
        const_iterator& operator++() { ++i_; return *this; }
        const_iterator operator++(int) { const_iterator old = *this; ++i_; return old; }
        bool operator==(const const_iterator& o) const { return items_ == o.items_ && i_ == o.i_; }

    private:
        friend class Items;
        const_iterator(const Items* items, size_t i) : items_(items), i_(i) {}
        const Items* items_ = nullptr;
        size_t i_ = 0;
    };

    Items() = default;
    explicit Items(std::shared_ptr<const ItemStyles> styles) : styles_(std::move(styles)) {}

    size_t size() const { return placed_.size(); }
    bool empty() const { return placed_.empty(); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, placed_.size()}; }

    Item at(size_t i) const;
    const ItemStyle& style(size_t i) const { return styles_->list[placed_[i].style]; }
    Item::Kind kind(size_t i) const { return style(i).kind; }
    QRect rect(size_t i) const { return placed_[i].rect; }
    QString text(size_t i) const;
    // The first item of that control (compared without regard to case), or nullptr. The item stays
    // valid while this page lives unchanged.
    const Item* find(const QString& control) const;

    // Building a page (the paging does it): an item of style number style; clipBottom >= 0 cuts it there.
    void add(int style, const QRect& rect, TextFrom from, const QString& ownText = QString(), int clipBottom = -1);
    // This page's number and the document's number of pages, for "%p" and "%P".
    void setNumber(int page, int pages) { page_ = page; pages_ = pages; }
    // Gives back the room kept for more items.
    void squeeze();

private:
    struct Placed {
        QRect rect;
        quint32 start = 0;  // the own text's start in text_; it ends where the next item's starts
        quint16 style = 0;
        TextFrom from = TextFrom::Own;
        bool clipped = false;
    };
    static_assert(sizeof(Placed) == 24, "an item of a laid-out page stays small");

    std::shared_ptr<const ItemStyles> styles_;
    std::vector<Placed> placed_;
    QString text_;                                  // the own texts, one after the other
    std::vector<std::pair<quint32, int>> clips_;    // item, bottom of the cut
    int page_ = 0, pages_ = 0;
    mutable std::shared_ptr<const std::vector<Item>> whole_;  // made by find()
};

struct Page {
    Items items;

    // The first item of that control on this page, or nullptr.
    const Item* find(const QString& control) const { return items.find(control); }
    // Text of that control on this page ("" when absent).
    QString text(const QString& control) const;
    // Every text of the page, in print order.
    QStringList texts() const;
    // Texts of every item of that control on this page (a detail control prints once per row).
    QStringList texts(const QString& control) const;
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
