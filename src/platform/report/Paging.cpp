#include "platform/report/Paging.h"

#include "platform/vb/Format.h"

#include <memory>
#include <unordered_map>

namespace report {

const Section* Layout::section(const QString& n) const {
    for (const Section& s : sections)
        if (s.name.compare(n, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

Section* Layout::section(const QString& n) {
    return const_cast<Section*>(std::as_const(*this).section(n));
}

QString fillPlaceholders(const QString& caption, int page, int pages, const QDate& today) {
    if (!caption.contains(QLatin1Char('%'))) return caption;
    QString out;
    out.reserve(caption.size() + 16);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        const QChar next = i + 1 < caption.size() ? caption[i + 1] : QChar();
        if (c == QLatin1Char('%')) {
            switch (next.unicode()) {
            case 'd': out += vb::Format(today, QStringLiteral("m/d/yyyy")); ++i; continue;
            case 'D': out += vb::Format(today, QStringLiteral("dddd, mmmm d, yyyy")); ++i; continue;
            case 'p': out += QString::number(page); ++i; continue;
            case 'P': out += QString::number(pages); ++i; continue;
            default: break;
            }
        }
        out += c;
    }
    return out;
}

void checkFields(const Layout& layout, const Table& rows) {
    for (const Section& s : layout.sections)
        for (const Control& c : s.controls)
            if ((c.kind == Control::TextBox || c.kind == Control::Function) && rows.column(c.field) < 0)
                throw vb::Error(vb::ErrItemNotFound,
                                QStringLiteral("DataField '%1' of %2 not found in the bound rows").arg(c.field, c.name));
}

namespace {

QString valueText(const vb::Value& v, const QString& format) {
    if (v.isNull() || v.isEmpty()) return {};
    return format.isEmpty() ? v.toString() : vb::Format(v, format);
}

double sumOf(const Table& rows, int col) {
    double total = 0;
    if (col < 0) return total;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const vb::Value v = rows.value(row, col);
        if (v.isNull() || v.isEmpty()) continue;
        try {
            total += v.toDouble();
        } catch (const vb::Error&) {
            // text that is not a number adds nothing
        }
    }
    return total;
}

class Pager {
public:
    Pager(const Layout& l, const Table& r, int orientation, const QDate& today)
        : layout_(l), rows_(r) {
        doc_.title = l.caption;
        doc_.orientation = orientation == 2 ? 2 : 1;
        doc_.paper = doc_.orientation == 2 ? QSize(kA4Height, kA4Width) : QSize(kA4Width, kA4Height);
        auto band = [&](const QString& name) -> const Section* {
            const Section* s = l.section(name);
            return s && s->visible ? s : nullptr;
        };
        reportHeader_ = band(kReportHeader);
        pageHeader_ = band(kPageHeader);
        detail_ = band(kDetail);
        pageFooter_ = band(kPageFooter);
        reportFooter_ = band(kReportFooter);
        footerTop_ = doc_.paper.height() - l.margins.bottom - (pageFooter_ ? pageFooter_->height : 0);
        auto styles = std::make_shared<ItemStyles>();
        styles->today = today;
        for (const Section& s : l.sections)
            for (const Control& c : s.controls) {
                if (c.kind == Control::TextBox) column_[&c] = r.column(c.field);
                style_[&c] = int(styles->list.size());
                styles->list.push_back(styleOf(s, c));
            }
        styles_ = std::move(styles);
    }

    Document run() {
        startPage();
        if (detail_)
            for (int row = 0; row < rows_.rowCount(); ++row) body(*detail_, row);
        if (reportFooter_) body(*reportFooter_, -1);
        const int pages = int(doc_.pages.size());
        for (int p = 0; p < pages; ++p) {
            if (pageFooter_) place(p, *pageFooter_, footerTop_, -1, doc_.paper.height());
            Items& items = doc_.pages[p].items;
            items.setNumber(p + 1, pages);
            items.squeeze();
        }
        doc_.pages.shrink_to_fit();
        return std::move(doc_);
    }

private:
    // What the items of a control share: its kind, names, the font it prints in, a label's caption as it
    // stands now, a function's sum, the picture set on it now.
    ItemStyle styleOf(const Section& s, const Control& c) const {
        ItemStyle st;
        st.section = s.name;
        st.name = c.name;
        switch (c.kind) {
        case Control::Label:
        case Control::TextBox:
        case Control::Function:
            st.kind = Item::Text;
            st.font = c.ownFont ? *c.ownFont : s.font ? *s.font : layout_.font;
            st.align = c.align;
            if (c.kind == Control::Label) st.caption = c.caption;
            if (c.kind == Control::Function) {
                const double total = sumOf(rows_, rows_.column(c.field));
                st.caption = c.dataFormat.isEmpty() ? vb::Value(total).toString() : vb::Format(total, c.dataFormat);
            }
            break;
        case Control::Line:
            st.kind = Item::Line;
            st.dotted = c.dotted;
            break;
        case Control::Shape:
            st.kind = Item::Box;
            st.fill = c.fill;
            break;
        case Control::Image:
            st.kind = Item::Picture;
            st.image = c.picture;
            st.sizeMode = c.sizeMode;
            break;
        }
        return st;
    }

    void startPage() {
        doc_.pages.push_back(Page{Items(styles_)});
        y_ = layout_.margins.top;
        empty_ = true;
        if (doc_.pages.size() == 1 && reportHeader_) {
            place(0, *reportHeader_, y_, -1, footerTop_);
            advance(*reportHeader_);
            empty_ = reportHeader_->height == 0;
        }
        if (pageHeader_) {
            place(int(doc_.pages.size()) - 1, *pageHeader_, y_, -1, footerTop_);
            advance(*pageHeader_);
        }
    }

    // A band of the report's body: on this page when it fits, else on the next.
    void body(const Section& s, int row) {
        if (y_ + s.height > footerTop_ && !empty_) {
            doc_.pages.back().items.squeeze();
            startPage();
        }
        place(int(doc_.pages.size()) - 1, s, y_, row, footerTop_);
        advance(s);
        if (s.height > 0) empty_ = false;
    }

    void advance(const Section& s) { y_ = std::min(y_ + s.height, std::max(y_, footerTop_)); }

    void place(int pageIndex, const Section& s, int top, int row, int bottom) {
        Items& items = doc_.pages[pageIndex].items;
        const int x0 = layout_.margins.left;
        for (const Control& c : s.controls) {
            const QRect rect(x0 + c.left, top + c.top, c.width, c.height);
            if (rect.y() >= bottom) continue;
            const int clipBottom = rect.y() + rect.height() > bottom ? bottom : -1;
            const int style = style_[&c];
            switch (c.kind) {
            case Control::Label:
                items.add(style, rect, c.caption.contains(QLatin1Char('%')) ? Items::TextFrom::Filled : Items::TextFrom::Caption,
                          QString(), clipBottom);
                break;
            case Control::Function:
                items.add(style, rect, Items::TextFrom::Caption, QString(), clipBottom);
                break;
            case Control::TextBox: {
                const int col = column_[&c];
                items.add(style, rect, Items::TextFrom::Own,
                          row >= 0 && col >= 0 ? valueText(rows_.value(row, col), c.dataFormat) : QString(), clipBottom);
                break;
            }
            case Control::Image:
                if (c.picture.isNull()) continue;
                [[fallthrough]];
            case Control::Line:
            case Control::Shape:
                items.add(style, rect, Items::TextFrom::Own, QString(), clipBottom);
                break;
            }
        }
    }

    const Layout& layout_;
    const Table& rows_;
    Document doc_;
    std::shared_ptr<const ItemStyles> styles_;
    const Section *reportHeader_, *pageHeader_, *detail_, *pageFooter_, *reportFooter_;
    int footerTop_ = 0;
    int y_ = 0;
    bool empty_ = true;  // nothing but the page header on the current page yet
    std::unordered_map<const Control*, int> column_;
    std::unordered_map<const Control*, int> style_;
};

}  // namespace

Document paginate(const Layout& layout, const Table& rows, int orientation, const QDate& today) {
    return Pager(layout, rows, orientation, today).run();
}

}  // namespace report
