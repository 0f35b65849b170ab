#pragma once
// "Full Details" over a temporary copy of the delivered database: the main window is open (as the
// administrator), the school has a name and its branch cities are set unless a test says otherwise.

#include "records/MainFixture.h"
#include "summaries/frmFull.h"

class FullDetailsTest : public MainWindowTest {
protected:
    static inline const QString kSchool = QStringLiteral("Green Hill College");
    static inline const QString kAddress = QStringLiteral("No. 12, Temple Road, Kandy");

    void SetUp() override {
        MainWindowTest::SetUp();
        program->exec(QStringLiteral("UPDATE Bank SET sn = '%1', sa = '%2'").arg(kSchool, kAddress));
    }

    // Gives every bank a real city, so that the load asks for nothing.
    void setCities() {
        program->exec("UPDATE Bank SET CB = 'Kandy', RB = 'Peradeniya', BOC = 'Katugastota', PB = 'Gampola', "
                      "SB = 'Matale', NSB = 'Kegalle', RDB = 'Nawalapitiya', SAM = 'Digana', GS = 'Kandy City', "
                      "HNB = 'Akurana', DFCC = 'Wattegama', NT = 'Pilimatalawa'");
    }

    // The main window shown, then its "Full Details".
    frmFull* openFull() {
        frmMain* w = open();
        w->Show();
        click(w->cmdFuDetail);
        return forms::form<frmFull>();
    }

    static forms::TextBox* box(forms::Form* f, const QString& name) {
        auto* b = f->control<forms::TextBox>(name);
        EXPECT_TRUE(b) << name.toStdString();
        return b;
    }
    static QString text(forms::Form* f, const QString& name) {
        auto* b = box(f, name);
        return b ? b->Text() : QString();
    }
};
