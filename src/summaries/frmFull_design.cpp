// The design of "Full Details": the column totals, the report menu and the four panels.
#include "summaries/frmFull.h"

#include "summaries/BranchCities.h"
#include "summaries/PayeeTotals.h"

namespace {

using forms::Ctl;
using forms::K;

const QColor Teal("#008080");
const QColor Blue("#0000ff");
const QColor Maroon("#800000");
const QColor Magenta("#ff00ff");

// The report menu: two columns of options, the loan lists, its buttons and the page hints.
std::vector<Ctl> reportMenu() {
    std::vector<Ctl> c{Ctl{K::Frame, "Frame2", "Calligraphy ", 240, 4320, 6015, 5775}.bold().fore("#ff0000")};
    const char* banks[][2] = {{"optCB", "Comm Bank"},     {"optRB", "Rural Bank"},    {"optBOC", "BOC"},
                              {"optPB", "People's Bank"}, {"optSB", "Seylan Bank"},   {"optHNB", "HNB"},
                              {"optNSB", "NSB"},          {"optRDB", "Regional DB"},  {"optSampath", "Sampath"},
                              {"optDFCC", "DFCC"},        {"optNT", "Nation Trust"}};
    for (int i = 0; i < 11; ++i)
        c.push_back(Ctl{K::OptionButton, banks[i][0], banks[i][1], 240, 360 + i * 420.0, 1695, 255}
                        .in("Frame2").bold().fore(Teal));
    // Under optNT, never seen: selecting it clears the choice.
    c.push_back(Ctl{K::OptionButton, "Option3", "1", 240, 360 + 10 * 420.0, 1695, 255}.in("Frame2").hidden());
    const struct {
        const char *name, *caption;
        const QColor& colour;
    } others[] = {{"optGS", "Gurusetha", Blue},  {"optWF", "Welfare ...", Blue}, {"Option1", "Full Details ...", Blue},
                  {"optSD", "Individual ", Maroon}, {"optCheq", "Cheque", Magenta}, {"optNon", "None", Magenta},
                  {"optRet", "Return", Magenta}};
    for (int i = 0; i < 7; ++i)
        c.push_back(Ctl{K::OptionButton, others[i].name, others[i].caption, 2040, 360 + i * 420.0, 2415, 255}
                        .in("Frame2").bold().fore(others[i].colour));
    const std::vector<Ctl> rest{
        Ctl{K::Label, "Label107", "Bank Loan I (School)", 2040, 3750, 1995, 255}.in("Frame2").bold().fore("#000000"),
        Ctl{K::ComboBox, "cmbLoanBank3", {}, 4080, 3720, 1695, 315}.in("Frame2"),
        Ctl{K::Label, "Label108", "Bank Loan II (School)", 2040, 4230, 1995, 255}.in("Frame2").bold().fore("#000000"),
        Ctl{K::ComboBox, "cmbLoanBank4", {}, 4080, 4200, 1695, 315}.in("Frame2"),
        Ctl{K::CommandButton, "Command2", "Branch Setting", 2280, 4800, 1575, 375}.in("Frame2"),
        Ctl{K::CommandButton, "Command8", "Bank Summary", 2280, 5280, 1575, 375}.in("Frame2"),
        Ctl{K::CommandButton, "Command1", "Exit", 4320, 5280, 975, 375}.in("Frame2"),
        Ctl{K::Image, "Image4", {}, 4680, 240, 1125, 1020}.in("Frame2").stretch(),
        Ctl{K::Image, "Image5", {}, 4680, 240, 1125, 1020}.in("Frame2").stretch(),
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return c;
}

// "Bank Report": a line per payee (option, caption, box), the Full Amount and three buttons.
std::vector<Ctl> payeePanel() {
    std::vector<Ctl> c{Ctl{K::Frame, "Frame8", "Bank Report", 5520, 120, 5415, 9975}
                           .font({"MS Sans Serif", 9.75, true}).fore("#ffffc0").back(Teal)};
    auto box = [](Ctl c) { return c.in("Frame8").right().font({"MS Sans Serif", 8.25, true}).fore("#000000"); };
    auto caption = [](Ctl c) { return c.in("Frame8").bold().fore("#ffffff"); };
    for (int line = 0; line < int(summaries::Payees.size()); ++line) {
        const auto& p = *std::find_if(summaries::Payees.begin(), summaries::Payees.end(),
                                      [line](const summaries::Payee& x) { return x.line == line; });
        const double step = 480.0 * line;
        if (p.option) c.push_back(Ctl{K::OptionButton, p.option, {}, 240, 400 + step, 255, 255}.in("Frame8"));
        c.push_back(caption(Ctl{K::Label, p.label, p.caption, 600, 420 + step, 1815, 255}));
        c.push_back(box(Ctl{K::TextBox, p.box, {}, 2520, 360 + step, 1575, 375}));
    }
    const std::vector<Ctl> rest{
        caption(Ctl{K::Label, "Label92", "Full Amount", 360, 9360, 1935, 255}),
        box(Ctl{K::TextBox, summaries::FullAmountBox, {}, 2520, 9240, 1575, 375}),
        Ctl{K::CommandButton, "Command12", "Cheque Print", 4200, 8280, 1095, 375}.in("Frame8"),
        Ctl{K::CommandButton, "Command4", "Report Print", 4200, 8760, 1095, 375}.in("Frame8").back("#c0c0ff"),
        // Within the area of "Close", never seen: selecting it clears the choice.
        Ctl{K::OptionButton, "Option19", {}, 4440, 9360, 255, 255}.in("Frame8").hidden(),
        Ctl{K::CommandButton, "Command20", "Close", 4200, 9240, 1095, 375}.in("Frame8").back("#c0c0ff"),
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return c;
}

// "Deposit Branch": a caption and a box per bank, "Change", "Apply" and "Close".
std::vector<Ctl> branchPanel() {
    std::vector<Ctl> c{
        Ctl{K::Frame, "Frame5", "Deposit Branch", 5520, 2640, 4575, 7455}.bold(),
        Ctl{K::Label, "Label109", "Bank", 240, 480, 1455, 255}.in("Frame5").bold(),
        Ctl{K::Label, "Label110", "City (Branch)", 2400, 480, 1815, 255}.in("Frame5").bold(),
        Ctl{K::TextBox, "txtSN", {}, 3480, 6000, 735, 285}.in("Frame5").hidden(),
    };
    for (const summaries::BranchCity& b : summaries::BranchCities) {
        c.push_back(Ctl{K::Label, QStringLiteral("lblCity") + QLatin1String(b.column), b.caption, 240, b.top + 15.0,
                        1575, 255}
                        .in("Frame5"));
        c.push_back(Ctl{K::TextBox, b.box, {}, 1920, b.top, 2295, 285}.in("Frame5"));
    }
    const std::vector<Ctl> rest{
        Ctl{K::CommandButton, "cmd_Change", {}, 1800, 6480, 735, 495}.in("Frame5")
            .picture(":/admin/change.png").tip("Click to modify"),
        Ctl{K::Label, "Label50", "Change", 1800, 6990, 735, 255}.in("Frame5").center(),
        Ctl{K::CommandButton, "cmd_apply", "Apply", 2640, 6480, 735, 495}.in("Frame5"),
        Ctl{K::CommandButton, "Command3", "Close", 3480, 6480, 735, 495}.in("Frame5"),
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return c;
}

// The payee box of the fund cheques; Text5, the payee mode under "OK", is written by the program alone.
std::vector<Ctl> payeeBox() {
    return {
        Ctl{K::Frame, "Frame3", {}, 8640, 6400, 5175, 1455},
        Ctl{K::Label, "Label64", "Bank Name", 120, 120, 1095, 255}.in("Frame3"),
        Ctl{K::TextBox, "Text4", {}, 120, 360, 3855, 285}.in("Frame3"),
        Ctl{K::Label, "Label65", "Branch Name", 120, 720, 1215, 255}.in("Frame3"),
        Ctl{K::TextBox, "Text3", {}, 120, 960, 3855, 285}.in("Frame3"),
        Ctl{K::TextBox, "Text5", {}, 4080, 360, 375, 285}.in("Frame3").hidden().disabled().noTab(),
        Ctl{K::CommandButton, "Command7", "OK", 4080, 360, 975, 375}.in("Frame3"),
        Ctl{K::CommandButton, "Command21", "Cancel", 4080, 840, 975, 375}.in("Frame3"),
    };
}

// The schedule headings: two welfare rows with the buttons, two bank-loan rows below them (seen only
// when the box opens at its full height).
std::vector<Ctl> headingsBox() {
    const forms::Font labels{"MS Sans Serif", 8.25, true};
    const QColor red(192, 0, 0), green(0, 64, 0);
    return {
        Ctl{K::Frame, "Frame6", {}, 3840, 4560, 4815, 2295},
        Ctl{K::Label, "Label100", "Reasons Here", 960, 200, 2655, 255}.in("Frame6").font(labels).center(),
        Ctl{K::Label, "Label66", "Loan I", 120, 480, 735, 255}.in("Frame6").font(labels).fore(red),
        Ctl{K::TextBox, "Text20", "Welfare Loan I (Rs.)", 840, 480, 3135, 285}.in("Frame6"),
        Ctl{K::TextBox, "Text24", {}, 4200, 480, 375, 225}.in("Frame6").hidden(),
        Ctl{K::CommandButton, "Command23", "OK", 4080, 480, 615, 255}.in("Frame6"),
        Ctl{K::Label, "Label99", "Loan II", 120, 840, 735, 255}.in("Frame6").font(labels).fore(red),
        Ctl{K::TextBox, "Text21", "Welfare Loan II (Rs.)", 840, 840, 3135, 285}.in("Frame6"),
        Ctl{K::CommandButton, "Command22", "Cancel", 4005, 840, 735, 255}.in("Frame6"),
        Ctl{K::Label, "Label102", "Bank Loan I", 120, 1440, 1215, 255}.in("Frame6").font(labels).fore(green),
        Ctl{K::TextBox, "Text23", "B Loan I (Rs.)", 1440, 1440, 3135, 285}.in("Frame6"),
        Ctl{K::Label, "Label101", "Bank Loan II", 120, 1800, 1335, 255}.in("Frame6").font(labels).fore(green),
        Ctl{K::TextBox, "Text22", "B Loan II (Rs.)", 1440, 1800, 3135, 285}.in("Frame6"),
    };
}

forms::Design buildDesign() {
    std::vector<Ctl> c{
        Ctl{K::Label, "Label1", "Tarvo", 3240, 420, 8295, 375}
            .center().font({"Times New Roman", 18, true}).fore("#800000")};
    for (auto part : {summaries::columnTotalsControls(),
                      std::vector<Ctl>{Ctl{K::Image, "Image2", {}, 4560, 240, 2025, 1770}.in("Frame1").stretch()},
                      reportMenu(), payeePanel(), branchPanel(), payeeBox(), headingsBox()})
        c.insert(c.end(), part.begin(), part.end());
    return forms::Design{"Full Details", 14070, 10215, forms::WindowProps().center().fixed().back("#d4d0c8"), c};
}

}  // namespace

const forms::Design& frmFull::design() const {
    static const forms::Design d = buildDesign();
    return d;
}
