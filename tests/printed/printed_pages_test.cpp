// Every printed page of the program, printed as the clerk prints it (the preview's "Print", the
// cheque's "Print") through the recording printer, and read back from what was painted: every text
// that holds a value is drawn whole, no narrower than the least stretch, and no two texts overprint.
// Everything each row prints is kept in reference/<row>.txt, every page ("page N" and the lines of what
// it draws, in the order drawn, in twips: texts with their place, stretch, face, size and weight; rules,
// boxes and shapes with their pen and fill; pictures with their place and a hash of their pixels; see
// Recording.h), so a change to a printed page fails here, naming the row, the page and what changed.
// To accept a change on purpose, write the references again with their own command:
//   cmake --build build --target printed_references
// (build/tests/test_printed --write-references, which only that target passes), and review the
// difference before committing it. A test run never writes them, and refuses to run while the
// TARVO_PRINT_REFERENCE variable, which once wrote them, is set. TARVO_PRINTED_PDFS=<folder> keeps
// each row's printed PDF there as <row>.pdf, to compare two builds' pages (pdftotext, pdftoppm).
#include "cheques/frmCheque.h"
#include "cheques/frmCheque1.h"
#include "cheques/PayeeCheques.h"
#include "cheques/frmOthCheque.h"
#include "data/SalaryRecord.h"
#include "platform/forms/TextControls.h"
#include "platform/report/Preview.h"
#include "platform/sys/Printer.h"
#include "platform/vb/TextFit.h"
#include "summaries/FullDetailsFixture.h"
#include "summaries/Layouts.h"
#include "Recording.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QTextItem>
#include <functional>
#include <iostream>
#include <map>
#include <string>

namespace {

using printed::Drawn;

using printed::Replayed;

// The pages of the last print job, drawn again as the printer drew them.
Replayed replayLastJob() {
    if (sys::printer().jobs().isEmpty()) return {};
    const sys::PrintJob job = sys::printer().jobs().back();
    EXPECT_TRUE(job.paint) << "the job was printed through the printer";
    return printed::replay(job);
}

// What a printed page must show: the texts that hold a value, by page.
using PageTexts = std::map<int, QStringList>;

PageTexts documentTexts(const report::Document& doc) {
    PageTexts out;
    for (size_t i = 0; i < doc.pages.size(); ++i)
        for (const report::Item& it : doc.pages[i].items)
            if (it.kind == report::Item::Text && !it.text.simplified().isEmpty()) out[int(i) + 1] << it.text;
    return out;
}

PageTexts windowTexts(QWidget* window) {
    QStringList texts;
    for (auto* l : window->findChildren<forms::Label*>()) if (l->isVisible()) texts << l->Caption();
    for (auto* t : window->findChildren<forms::TextBox*>()) if (t->isVisible()) texts << t->Text();
    for (auto* r : window->findChildren<forms::RichTextBox*>()) if (r->isVisible()) texts << r->Text();
    texts.removeIf([](const QString& s) { return s.simplified().isEmpty(); });
    return {{1, texts}};
}

// ---- The layouts ----

class PrintedPagesTest : public FullDetailsTest {
protected:
    void SetUp() override {
        FullDetailsTest::SetUp();
        setNow(QDateTime(QDate(2010, 3, 5), QTime(9, 0)));
        setCities();
        // the school's logo, which the salary particulars print on blank paper
        QImage logo(120, 96, QImage::Format_RGB32);
        for (int y = 0; y < logo.height(); ++y)
            for (int x = 0; x < logo.width(); ++x) logo.setPixel(x, y, qRgb(2 * x, 2 * y, (x ^ y) & 0xff));
        const QString logoPath = dir.filePath("logo.png");
        ASSERT_TRUE(logo.save(logoPath));
        program->exec(QStringLiteral("UPDATE Bank SET tn = '0812223344', zo = 'Kandy Zone', Pic = '%1'").arg(logoPath));
        sys::printer().setPdfFolder(dir.path());
    }
    void TearDown() override {
        for (report::Report* r : {&DR2(), &DR3(), &DR4(), &DR5(), &DR7(), &DR8(), &DR9(), &DR11(), &DR12(), &DR13(),
                                  &DR14(), &DR18(), &DR21(), &DR22(), &DR23(), &DR15(), &DR151(), &DR1(), &DR6(),
                                  &DR16(), &DR17(), &DR19()})
            if (report::PreviewWindow* p = r->preview()) p->close();
        FullDetailsTest::TearDown();
    }

public:
    // Teachers of every bank, with long names, every title, large amounts, loans and Gurusetha.
    void fixture() {
        const QStringList& banks = data::salaryBankList();
        const QStringList& loans = data::loanBankList();
        const QStringList titles = {"Mr. ", "Mrs. ", "Miss. ", "Rev. "};
        for (int i = 0; i < banks.size(); ++i) {
            teacher(i + 1, {{"Bank", banks[i]}, {"Title", titles[i % titles.size()]},
                            {"Name", i % 2 ? QStringLiteral("Wijesinghe Mudiyanselage Chandrika")
                                           : QStringLiteral("Abeysekara Gunawardena S.")},
                            {"AccNum", QStringLiteral("0086-5432-%1").arg(1000 + i)}, {"PSNo", QString::number(98000 + i)},
                            {"BS", 98765.43}, {"FAmount", 1234567.89 + i}, {"Dedu1", 45678.9}, {"HouseRent", 2500},
                            {"loanBank", loans[1 + i % (loans.size() - 1)]}, {"loanAcc", "LN-77-001"}, {"LoanSchIII", 25000.5},
                            {"loanBank1", loans[1 + (i + 3) % (loans.size() - 1)]}, {"loanAcc1", "LN-88-002"},
                            {"LoanSchIV", 12500.25}, {"Gurubank", "Peoples"}, {"Gurusetha", 1500}, {"Guruacc", "G-77"}});
        }
    }
    void thousandTeachers() {
        program->fillSalaryRows(1000);
        program->exec("UPDATE SP SET Gurusetha = 2084.93 + (TeaNo = 1) * 7, Dedu1 = 56351.42 + (TeaNo = 1) * 4.13, "
                      "Dedu2 = 54266.48 + (TeaNo = 1) * 7.13");
    }

    frmFull* full() {
        frmFull* f = openFull();
        forms::form<frmMain>()->lblYear->setCaption("2009");
        forms::form<frmMain>()->lblMonth->setCaption("December");
        return f;
    }
    // The report's preview printed with its "Print"; what its pages hold.
    PageTexts printPreview(report::Report& r) {
        QCoreApplication::processEvents();
        report::PreviewWindow* p = r.preview();
        if (!p || !p->isVisible()) {
            ADD_FAILURE() << "no preview shown";
            return {};
        }
        EXPECT_EQ(p->print(), sys::PrintResult::Printed);
        return documentTexts(p->document());
    }
    PageTexts letter(forms::OptionButton* frmFull::*option, report::Report& r) {
        frmFull* f = full();
        click(f->*option);
        return printPreview(r);
    }
    PageTexts schedule(forms::OptionButton* frmFull::*option, report::Report& r) {
        frmFull* f = full();
        click(f->*option);
        if (f->Frame6->Visible()) click(f->Command23);
        return printPreview(r);
    }
    PageTexts loanSchedule(forms::ComboBox* frmFull::*box, report::Report& r) {
        frmFull* f = full();
        int all = 0;
        while (all < 15 && (f->*box)->List(all) != "All") ++all;
        pick(f->*box, all);
        return printPreview(r);
    }
    PageTexts bankSummary() {
        frmFull* f = full();
        click(f->Command8);
        click(f->Command4);
        return printPreview(DR19());
    }
    PageTexts particulars() {
        frmMain* w = openInPayMonth("2009", "December");
        click(w->Command11);
        click(w->cmdPrint);
        click(w->Command4);
        return printPreview(DR17());
    }
    PageTexts cheque(cheques::Cheque* w) {
        click(w->Command1);
        return windowTexts(w);
    }
    // A line of the "Bank Report" panel, "Cheque Print" (and for a fund the payee box's "OK"), "Print".
    template <class Window>
    PageTexts payeeCheque(forms::OptionButton* frmFull::*line, bool fund) {
        frmFull* f = full();
        click(f->Command8);
        click(f->*line);
        click(f->Command12);
        if (fund) click(f->Command7);
        return cheque(forms::form<Window>());
    }
    PageTexts otherCheque(const QString& amount) {
        openInPayMonth("2009", "December");
        click(forms::form<frmMain>()->Command11);
        click(forms::form<frmMain>()->cmdOCheque);
        forms::form<frmOthCheque>()->txtFAmount->setText(amount);
        click(forms::form<frmOthCheque>()->cmdPC);
        return cheque(forms::form<frmCheque1>());
    }
    PageTexts salaryCheque() {
        frmMain* w = openInPayMonth("2009", "December");
        click(w->Command11);
        click(w->cmdCheque);
        return cheque(forms::form<frmCheque>());
    }

    QTemporaryDir dir;
};

struct Row {
    const char* name;
    void (PrintedPagesTest::*data)();
    std::function<PageTexts(PrintedPagesTest&)> print;
};

const Row kRows[] = {
    {"DR2_Commercial", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.letter(&frmFull::optCB, DR2()); }},
    {"DR3_Rural", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.letter(&frmFull::optRB, DR3()); }},
    {"DR8_BOC", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.letter(&frmFull::optBOC, DR8()); }},
    {"DR7_Peoples", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.letter(&frmFull::optPB, DR7()); }},
    {"DR9_Seylan", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.letter(&frmFull::optSB, DR9()); }},
    {"DR11_NSB", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.letter(&frmFull::optNSB, DR11()); }},
    {"DR12_RegionalDevelopment", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.letter(&frmFull::optRDB, DR12()); }},
    {"DR13_Sampath", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.letter(&frmFull::optSampath, DR13()); }},
    {"DR18_HNB", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.letter(&frmFull::optHNB, DR18()); }},
    {"DR21_DFCC", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.letter(&frmFull::optDFCC, DR21()); }},
    {"DR22_NationTrust", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.letter(&frmFull::optNT, DR22()); }},
    {"DR5_Gurusetha", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.letter(&frmFull::optGS, DR5()); }},
    {"DR23_Return", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.letter(&frmFull::optRet, DR23()); }},
    {"DR4_Cheque", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.letter(&frmFull::optCheq, DR4()); }},
    {"DR14_None", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.letter(&frmFull::optNon, DR14()); }},
    {"DR15_LoanI", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.loanSchedule(&frmFull::cmbLoanBank3, DR15()); }},
    {"DR151_LoanII", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.loanSchedule(&frmFull::cmbLoanBank4, DR151()); }},
    {"DR1_Welfare", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.schedule(&frmFull::optWF, DR1()); }},
    {"DR6_AllDetails", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.schedule(&frmFull::Option1, DR6()); }},
    {"DR6_AllDetailsThousandTeachers", &PrintedPagesTest::thousandTeachers,
     [](PrintedPagesTest& t) { return t.schedule(&frmFull::Option1, DR6()); }},
    {"DR16_Individual", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.schedule(&frmFull::optSD, DR16()); }},
    {"DR19_BankSummary", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.bankSummary(); }},
    {"DR17_Particulars", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.particulars(); }},
    {"SalaryCheque", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.salaryCheque(); }},
    {"OtherCheque_777777777_77", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.otherCheque("777777777.77"); }},
    {"OtherCheque_TopOfRange", &PrintedPagesTest::fixture, [](PrintedPagesTest& t) { return t.otherCheque("922337203685477.58"); }},
    {"PayeeCheque_CB", &PrintedPagesTest::fixture,
     [](PrintedPagesTest& t) { return t.payeeCheque<frmCBCheque>(&frmFull::Option2, false); }},
    {"PayeeCheque_RB", &PrintedPagesTest::fixture,
     [](PrintedPagesTest& t) { return t.payeeCheque<frmRBCheque>(&frmFull::Option4, false); }},
    {"PayeeCheque_BOC", &PrintedPagesTest::fixture,
     [](PrintedPagesTest& t) { return t.payeeCheque<frmBOCCheque>(&frmFull::Option5, false); }},
    {"PayeeCheque_PB", &PrintedPagesTest::fixture,
     [](PrintedPagesTest& t) { return t.payeeCheque<frmPBCheque>(&frmFull::Option6, false); }},
    {"PayeeCheque_SB", &PrintedPagesTest::fixture,
     [](PrintedPagesTest& t) { return t.payeeCheque<frmSBCheque>(&frmFull::Option7, false); }},
    {"PayeeCheque_NSB", &PrintedPagesTest::fixture,
     [](PrintedPagesTest& t) { return t.payeeCheque<frmNSBCheque>(&frmFull::Option8, false); }},
    {"PayeeCheque_RDB", &PrintedPagesTest::fixture,
     [](PrintedPagesTest& t) { return t.payeeCheque<frmRDBCheque>(&frmFull::Option9, false); }},
    {"PayeeCheque_Sampath", &PrintedPagesTest::fixture,
     [](PrintedPagesTest& t) { return t.payeeCheque<frmSamCheque>(&frmFull::Option10, false); }},
    {"PayeeCheque_HNB", &PrintedPagesTest::fixture,
     [](PrintedPagesTest& t) { return t.payeeCheque<frmHNBCheque>(&frmFull::Option11, false); }},
    {"PayeeCheque_DFCC", &PrintedPagesTest::fixture,
     [](PrintedPagesTest& t) { return t.payeeCheque<frmDFCC>(&frmFull::Option12, false); }},
    {"PayeeCheque_NT", &PrintedPagesTest::fixture,
     [](PrintedPagesTest& t) { return t.payeeCheque<frmNT>(&frmFull::Option13, false); }},
    {"PayeeCheque_Gurusetha", &PrintedPagesTest::fixture,
     [](PrintedPagesTest& t) { return t.payeeCheque<frmGSCheque>(&frmFull::Option14, false); }},
    {"PayeeCheque_Welfare", &PrintedPagesTest::fixture,
     [](PrintedPagesTest& t) { return t.payeeCheque<frmWFCheque>(&frmFull::Option15, true); }},
    {"PayeeCheque_SchoolBankLoanI", &PrintedPagesTest::fixture,
     [](PrintedPagesTest& t) { return t.payeeCheque<frmSchBank>(&frmFull::Option16, true); }},
    {"PayeeCheque_SchoolBankLoanII", &PrintedPagesTest::fixture,
     [](PrintedPagesTest& t) { return t.payeeCheque<frmSchBank1>(&frmFull::Option17, true); }},
    {"PayeeCheque_Return", &PrintedPagesTest::fixture,
     [](PrintedPagesTest& t) { return t.payeeCheque<frmReturn>(&frmFull::Option18, true); }},
};

class PrintedPages : public PrintedPagesTest, public ::testing::WithParamInterface<Row> {};

// What a row prints, as its reference keeps it: per page, what it draws, one line each, in the order drawn.
using Reference = std::vector<QStringList>;

Reference referenceOf(const Replayed& printed) {
    Reference pages(size_t(std::max(0, printed.pages)));
    for (const printed::Mark& m : printed.marks)
        if (m.page >= 1 && m.page <= printed.pages) pages[size_t(m.page - 1)] << m.line;
    return pages;
}

QString referenceText(const Reference& pages) {
    QString out;
    for (size_t i = 0; i < pages.size(); ++i) {
        out += QStringLiteral("page %1\n").arg(i + 1);
        for (const QString& line : pages[i]) out += line + u'\n';
    }
    return out;
}

// The lines a reference holds, each as Recording.h writes it: "page N" (1, 2, ... in turn), then what that
// page draws. A shape or picture the clip cuts ends in what is seen of it.
const QRegularExpression& understoodLine() {
    static const QString n = QStringLiteral("-?\\d+"), box = n + "\t" + n + "\t" + n + "\t" + n,
                         field = QStringLiteral("[^\t]+"), seen = "(\tseen " + box + ")?";
    static const QRegularExpression line(
        "^(?:page \\d+"
        "|text\t" + n + "\t" + n + "\t\\d+\t" + field + "\t[\\d.]+\t" + field + "\t.*"
        "|line\t" + box + "\t" + field + seen +
        "|(?:rect|ellipse)\t" + box + "\t" + field + "\t" + field + seen +
        "|points\t\\d+\t" + box + "\t" + field + seen +
        "|(?:path|polygon)\t" + field + "\t" + field + "\t" + field + seen +
        "|polyline\t" + field + "\t" + field + seen +
        "|(?:image|tiled)\t" + box + "\t\\d+x\\d+ [0-9a-f]{10}" + seen + ")$");
    return line;
}

// A reference read back; a line it does not understand (one before "page 1", a page out of turn, a blank
// line, a drawn thing of no known shape) is refused, named by its number, and nothing is read.
Reference readReference(const QString& text, std::string* refused) {
    static const QRegularExpression pageLine(QStringLiteral("^page (\\d+)$"));
    Reference pages;
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();  // the last line's end
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const auto refuse = [&](const char* why) {
            *refused = "line " + std::to_string(i + 1) + " " + why + ": \"" + line.toStdString() + '"';
            return Reference{};
        };
        if (!understoodLine().match(line).hasMatch()) return refuse("is not a line of a reference");
        if (const auto page = pageLine.match(line); page.hasMatch()) {
            if (page.captured(1).toULongLong() != pages.size() + 1) return refuse("is not the next page");
            pages.emplace_back();
        } else if (pages.empty()) {
            return refuse("stands before \"page 1\"");
        } else {
            pages.back() << line;
        }
    }
    return pages;
}

constexpr char kWriteOnPurpose[] = "cmake --build build --target printed_references";

bool writingReferences() { return QCoreApplication::arguments().contains(QStringLiteral("--write-references")); }

// Each page against its reference: what it no longer draws and what it draws besides, a few of each.
void compareWithReference(const char* row, const Reference& kept, const Reference& printed) {
    const auto shown = [](const QString& line) { return QString(line).replace(u'\t', u' ').toStdString(); };
    EXPECT_EQ(printed.size(), kept.size()) << row << " prints " << printed.size() << " pages, its reference keeps "
                                           << kept.size() << " (" << kWriteOnPurpose << " accepts it)";
    int pagesShown = 0;
    std::string morePages;  // the differing pages beyond the first few, named only
    for (size_t i = 0; i < std::min(kept.size(), printed.size()); ++i) {
        const QStringList& a = kept[i];
        const QStringList& b = printed[i];
        if (a == b) continue;
        if (++pagesShown > 3) {
            morePages += (morePages.empty() ? "" : ", ") + std::to_string(i + 1);
            continue;
        }
        QHash<QString, int> count;
        for (const QString& line : a) ++count[line];
        for (const QString& line : b) --count[line];
        QStringList lost, gained;
        for (const QString& line : a)
            if (count.value(line) > 0) lost << line, --count[line];
        for (const QString& line : b)
            if (count.value(line) < 0) gained << line, ++count[line];
        std::string what;
        constexpr qsizetype kShown = 8;
        if (lost.size() == gained.size()) {
            // as many changed as kept: each beside what it became
            for (qsizetype j = 0; j < std::min(lost.size(), kShown); ++j)
                what += "\n  kept:     " + shown(lost[j]) + "\n  printed:  " + shown(gained[j]);
            if (lost.size() > kShown) what += "\n  ... and " + std::to_string(lost.size() - kShown) + " more changed";
        } else {
            for (qsizetype j = 0; j < std::min(lost.size(), kShown); ++j) what += "\n  kept, not printed:  " + shown(lost[j]);
            if (lost.size() > kShown) what += "\n  ... and " + std::to_string(lost.size() - kShown) + " more kept, not printed";
            for (qsizetype j = 0; j < std::min(gained.size(), kShown); ++j) what += "\n  printed, not kept:  " + shown(gained[j]);
            if (gained.size() > kShown) what += "\n  ... and " + std::to_string(gained.size() - kShown) + " more printed, not kept";
        }
        if (lost.isEmpty() && gained.isEmpty()) {
            qsizetype j = 0;
            while (a[j] == b[j]) ++j;
            what += "\n  the same, drawn in another order; item " + std::to_string(j + 1) + " kept:  " + shown(a[j]) +
                    "\n  printed: " + shown(b[j]);
        }
        ADD_FAILURE() << row << " page " << i + 1 << " differs from its reference (" << kWriteOnPurpose
                      << " accepts it):" << what;
    }
    if (!morePages.empty()) ADD_FAILURE() << row << " differs from its reference on pages " << morePages << " too";
}

TEST_P(PrintedPages, EveryTextPrintsWholeApartAndAsKept) {
    const Row& row = GetParam();
    // A test run never writes the references: the variable that once made it write them is refused, so
    // a run that seems to write them does not merely compare.
    ASSERT_FALSE(qEnvironmentVariableIsSet("TARVO_PRINT_REFERENCE"))
        << "TARVO_PRINT_REFERENCE is set, but a test run never writes the printed pages' references: unset it, "
           "and write them on purpose with "
        << kWriteOnPurpose;
    (this->*row.data)();
    const PageTexts expected = row.print(*this);
    const Replayed printed = replayLastJob();
    const std::vector<Drawn>& drawn = printed.texts;
    ASSERT_FALSE(drawn.empty());
    if (const QString keep = qEnvironmentVariable("TARVO_PRINTED_PDFS"); !keep.isEmpty()) {
        QFile::remove(keep + u'/' + QLatin1String(row.name) + QLatin1String(".pdf"));
        EXPECT_TRUE(QFile::copy(sys::printer().jobs().back().pdf, keep + u'/' + QLatin1String(row.name) + QLatin1String(".pdf")));
    }

    std::map<int, std::vector<const Drawn*>> byPage;
    for (const Drawn& d : drawn) byPage[d.page].push_back(&d);

    // every text that holds a value: drawn whole, on one line or as the lines it wraps into
    for (const auto& [page, texts] : expected) {
        const std::vector<const Drawn*>& runs = byPage[page];
        for (const QString& text : texts) {
            const QString want = text.simplified();
            bool found = false;
            for (size_t i = 0; i < runs.size() && !found; ++i) {
                QString joined;
                for (size_t j = i; j < runs.size() && runs[j]->whole && joined.size() < want.size(); ++j) {
                    joined = (joined.isEmpty() ? QString() : joined + u' ') + runs[j]->text.simplified();
                    if (!want.startsWith(joined)) break;
                    found = joined == want;
                }
            }
            if (!found)
                for (const Drawn* d : runs)
                    if (want.contains(d->text.simplified()) || d->text.simplified().contains(want))
                        std::cerr << "  drawn \"" << d->text.toStdString() << "\" whole " << d->whole << " at " << d->ink.x()
                                  << "," << d->ink.y() << " " << d->ink.width() << "x" << d->ink.height() << " stretch " << d->stretch << "\n";
            EXPECT_TRUE(found) << row.name << " page " << page << ": \"" << text.toStdString() << "\" is not printed whole";
        }
    }
    for (const auto& [page, runs] : byPage) {
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_GE(runs[i]->stretch, vb::kNarrowest - 0.005)
                << row.name << " page " << page << ": \"" << runs[i]->text.toStdString() << "\" narrowed to " << runs[i]->stretch;
            for (size_t j = i + 1; j < runs.size(); ++j) {
                bool overprint = false;
                for (const QRectF& a : runs[i]->seen)
                    for (const QRectF& b : runs[j]->seen) {
                        const QRectF both = a.intersected(b);
                        overprint = overprint || (both.width() > 2 && both.height() > 2);
                    }
                EXPECT_FALSE(overprint)
                    << row.name << " page " << page << ": \"" << runs[i]->text.toStdString() << "\" and \""
                    << runs[j]->text.toStdString() << "\" overprint";
            }
        }
    }

    // every page as kept
    const QString path = QStringLiteral(TARVO_PRINTED_REFERENCE "/%1.txt").arg(row.name);
    const Reference now = referenceOf(printed);
    if (writingReferences()) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        ASSERT_TRUE(f.write(referenceText(now).toUtf8()) >= 0 && f.flush()) << path.toStdString();
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString() << " is missing: write it with " << kWriteOnPurpose;
    std::string refused;
    const Reference kept = readReference(QString::fromUtf8(f.readAll()), &refused);
    ASSERT_TRUE(refused.empty()) << path.toStdString() << ": " << refused << " (" << kWriteOnPurpose
                                 << " writes it afresh)";
    compareWithReference(row.name, kept, now);
}

// A reference is read back as written, every line understood; a line that is not one of a reference fails
// the read, named, rather than being passed over.
TEST(PrintedReferences, ReaderRefusesALineItDoesNotUnderstand) {
    const Reference written{
        {"text\t4726\t2089\t100\tArial\t12\tb\tGreen Hill College", "line\t4896\t3168\t6624\t3168\t15",
         "rect\t820\t300\t10224\t288\t-\t#e3e3e3", "path\tM0,0 L15150,0 L0,0\t-\t#ffffff",
         "image\t1440\t1000\t1290\t1032\t120x96 15d48e5635\tseen 1440\t1000\t600\t1032"},
        {"text\t300\t900\t95\tTimes New Roman\t10.5\t-\t2012  June"},
    };
    std::string refused;
    EXPECT_EQ(readReference(referenceText(written), &refused), written);
    EXPECT_EQ(refused, "");

    const struct {
        const char* what;
        const char* text;
        const char* refused;
    } cases[] = {
        {"a stray line before the first page", "kept by hand\npage 1\ntext\t1\t2\t100\tArial\t12\t-\tA\n",
         "line 1 is not a line of a reference: \"kept by hand\""},
        {"a drawn line before the first page", "line\t1\t2\t3\t4\t15\npage 1\n",
         "line 1 stands before \"page 1\": \"line\t1\t2\t3\t4\t15\""},
        {"a blank line", "page 1\ntext\t1\t2\t100\tArial\t12\t-\tA\n\npage 2\n",
         "line 3 is not a line of a reference: \"\""},
        {"a page out of turn", "page 1\npage 3\n", "line 2 is not the next page: \"page 3\""},
        {"a thing of no known shape", "page 1\narc\t1\t2\t3\t4\n", "line 2 is not a line of a reference: \"arc\t1\t2\t3\t4\""},
        {"a text without its type", "page 1\ntext\t1\t2\tA\n", "line 2 is not a line of a reference: \"text\t1\t2\tA\""},
        {"a line cut short", "page 1\nline\t1\t2\t3\n", "line 2 is not a line of a reference: \"line\t1\t2\t3\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        refused.clear();
        EXPECT_EQ(readReference(QString::fromLatin1(c.text), &refused), Reference{});
        EXPECT_EQ(refused, c.refused);
    }
}

// Every report layout the program declares (report::Report& DR..();) has its row.
TEST(PrintedPagesTable, HoldsEveryLayout) {
    for (const summaries::LayoutRow& layout : summaries::AllLayouts) {
        const QString name = QString::fromLatin1(layout.name);
        bool row = false;
        for (const Row& r : kRows) row = row || QString::fromLatin1(r.name).startsWith(name + u'_');
        EXPECT_TRUE(row) << layout.name << " has no row in the table of printed pages";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, PrintedPages, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

}  // namespace
