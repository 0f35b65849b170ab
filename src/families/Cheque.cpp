// The cheque windows: layout, filling at load, Print and Exit.
#include "families/Cheque.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Printer.h"
#include "platform/vb/AmountWords.h"
#include "platform/vb/Format.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace cheques {

namespace {
const QString kMoney = QStringLiteral("###,###,###,###.00");
const forms::Font kLabelFont{QStringLiteral("MS Sans Serif"), 9.75};

// The cheque's figures without the asterisks and blanks framing them.
QString unframed(const QString& figures) {
    qsizetype a = 0, b = figures.size();
    auto frame = [](QChar c) { return c == u'*' || c == u' '; };
    while (a < b && frame(figures[a])) ++a;
    while (b > a && frame(figures[b - 1])) --b;
    return figures.mid(a, b - a);
}

QString twoDigits(int n) { return vb::Format(double(n), QStringLiteral("00")); }
}  // namespace

QString chequeMoney(const QString& text) {
    vb::Amount a;
    return vb::Amount::tryFromText(text, &a) ? vb::Format(a, kMoney) : text;
}

forms::Design chequeDesign(const ChequeRow& row) {
    using forms::Ctl;
    using forms::K;
    auto label = [](const char* name, double left, double top, double width, double height) {
        return Ctl{K::Label, name, " ", left, top, width, height}.font(kLabelFont).right().wrap();
    };
    auto digit = [](const QString& name, double left) {
        return Ctl{K::TextBox, name, "0", left, 3930, 200, 300}
            .font({QStringLiteral("MS Sans Serif"), 12, true}).center().noBorder();
    };
    Ctl payee = label("Label3", 2280, 4560, 3135, 975);
    if (row.payeePoints != kLabelFont.size) payee.font({QStringLiteral("MS Sans Serif"), row.payeePoints});
    return forms::Design{QStringLiteral(" "), 15150, 8685, forms::WindowProps().borderless().center().back(Qt::white), {
        Ctl{K::Label, "Label1", " ", 3840, 3840, 1575, 255}.font(kLabelFont).center(),
        payee,
        label("Label2", 3720, 5760, 1455, row.middleLineHeight),
        label("Label4", 3360, 7200, 1455, 255),
        Ctl{K::CommandButton, "Command1", "Print", 0, 7560, 1215, 495},
        Ctl{K::CommandButton, "Command2", "Exit", 0, 8160, 1215, 495},
        digit("Text1", 12360),
        digit("Text12", 12720),
        digit("Text11", 13080),
        digit("Text10", 13440),
        digit(QString::fromLatin1(row.yearDigitBox), 14520),
        digit("Text6", 14880),
        Ctl{K::Label, "Label5", {}, 6720, 4710, 8415, 375}.font(kLabelFont),
        Ctl{K::RichTextBox, "rtbMoney", {}, 6720, 5280, 4815, 1455}.font({QStringLiteral("Verdana"), 9.75}).locked().noBorder(),
        Ctl{K::TextBox, "txtValue", {}, 12240, 5640, 2535, 495}.font({QStringLiteral("Verdana"), 12, true}).noBorder(),
    }};
}

forms::TextBox* Cheque::yearDigitBox() const {
    return namedControl<forms::TextBox>(QString::fromLatin1(row().yearDigitBox), "the cheque row");
}

void Cheque::SelLineSpacing(forms::RichTextBox* box, int rule, int spacing) { box->setLineSpacing(rule, spacing); }

void Cheque::checkRow() {
    const ChequeRow& r = row();
    const std::pair<const Source*, const char*> required[] = {
        {&r.amount, "amount"}, {&r.payee, "payee"}, {&r.middleLine, "middleLine"}};
    for (const auto& [source, field] : required)
        if (!*source) throw std::logic_error(std::string("the cheque row gives no ") + field);
}

void Cheque::Form_Load() {
    const ChequeRow& r = row();
    orientation_ = r.orientation ? r.orientation() : sys::printer().Orientation();
    txtValue->setText(r.amount());
    txtValue->setText(chequeMoney(txtValue->Text()));
    Label1->setCaption(vb::Format(sys::Date(), QStringLiteral("yyyy/mm/dd")));
    Label2->setCaption(r.middleLine());
    Label3->setCaption(r.payee() + r.counterfoilSuffix);
    Label4->setCaption(chequeMoney(r.amount()));
    Label5->setCaption(r.payee());
    const QString day = twoDigits(sys::Date().day());
    Text1->setText(day.front());
    Text12->setText(day.back());
    const QString month = twoDigits(sys::Date().month());
    Text11->setText(month.front());
    Text10->setText(month.back());
    yearDigitBox()->setText(vb::Format(double(sys::Date().year()), QStringLiteral("0000")).mid(2, 1));
    Text6->setText(twoDigits(sys::Date().year()).back());
    SelLineSpacing(rtbMoney, 5, 36);
    if (!showAmount()) {
        badNumber();
        return;
    }
    Command1->SetFocus();
}

bool Cheque::showAmount() {
    vb::Amount a;
    if (!vb::Amount::tryFromText(unframed(txtValue->Text()), &a) || a.isNegative()) return false;
    const QString figures = vb::Format(a, kMoney);
    rtbMoney->setText(QStringLiteral("***") + vb::AmountToWords(a) + QStringLiteral("*****"));
    txtValue->setText(QStringLiteral("***") + figures);
    Label4->setCaption(figures);
    return true;
}

void Cheque::badNumber() {
    forms::MsgBox(QStringLiteral("The value must be a numeric currency (Rs.) value"), forms::vbCritical,
                  QStringLiteral("Bad Number"));
    txtValue->SetFocus();
}

void Cheque::Command1_Click() {
    if (!showAmount()) {
        badNumber();
        return;
    }
    // A failure is said by the printer; a cancel needs nothing.
    sys::printer().PrintForm(this, formName(), orientation_);
    sys::printer().EndDoc(this);
}

void Cheque::Command2_Click() { Unload(); }

}  // namespace cheques
