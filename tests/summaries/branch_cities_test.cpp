// The branch cities of "Full Details": the "Deposit Branch" panel and what "Apply" stores.
#include "summaries/FullDetailsFixture.h"

#include "options/SqlTrace.h"
#include "summaries/BranchCities.h"

namespace {

class FullDetailsBranchTest : public FullDetailsTest {
public:
    // The panel as the user sees it: shown, boxes locked, Apply, Change, Close available.
    struct State {
        bool shown, locked, apply, change, close;
        bool operator==(const State&) const = default;
        friend void PrintTo(const State& s, std::ostream* os) {
            *os << "shown " << s.shown << " locked " << s.locked << " apply " << s.apply << " change " << s.change
                << " close " << s.close;
        }
    };

protected:
    static State state(frmFull* f) {
        return {f->Frame5->Visible(), f->txtCB->Locked(), f->cmd_apply->isEnabled(), f->cmd_Change->isEnabled(),
                f->Command3->isEnabled()};
    }
    static std::vector<forms::TextBox*> cities(frmFull* f) {
        std::vector<forms::TextBox*> out;
        for (const auto& b : summaries::BranchCities) out.push_back(f->control<forms::TextBox>(b.box));
        return out;
    }
    QStringList stored() const {
        return program->query("SELECT CB, RB, BOC, PB, SB, NSB, RDB, SAM, GS, HNB, DFCC, NT FROM Bank").value(0);
    }
};

}  // namespace

// Every step of the panel, from the delivered placeholders to the stored cities.
TEST_F(FullDetailsBranchTest, PanelStatesFromPlaceholdersToStoredCities) {
    using S = State;
    expectMsgBox("Please Set Branch Names", forms::vbOKOnly, "Branch Name");
    frmFull* f = openFull();
    verifyMsgBoxes();
    ASSERT_TRUE(f->Visible());
    EXPECT_EQ(f->txtGS->Text(), "City 12");
    EXPECT_EQ(f->txtSN->Text(), "1");
    EXPECT_EQ(state(f), (S{true, true, false, true, true})) << "the load ran Branch Setting";
    for (forms::TextBox* b : cities(f)) EXPECT_TRUE(b->Locked());

    click(f->cmd_Change);
    EXPECT_EQ(state(f), (S{true, false, true, false, false}));
    for (forms::TextBox* b : cities(f)) EXPECT_FALSE(b->Locked());

    // "Branch Setting" before "Apply" locks again and keeps the typed text unstored
    f->txtCB->setText("Kandy");
    click(f->Command2);
    EXPECT_EQ(state(f), (S{true, true, false, true, true}));
    EXPECT_EQ(f->txtCB->Text(), "Kandy");
    EXPECT_EQ(stored().value(0), "City 1");

    click(f->cmd_Change);
    const char* typed[] = {"  Kandy  ", "Peradeniya", "Katugastota", "Gampola", "Matale", "Kegalle",
                           "Nawalapitiya", "Digana", "Kandy City", "Akurana", "", " Pilimatalawa"};
    for (int i = 0; i < 12; ++i) cities(f)[i]->setText(typed[i]);
    SqlTrace trace(f->FullConnection);
    expectMsgBox("Successfully Changed", forms::vbOKOnly, "Success");
    click(f->cmd_apply);
    verifyMsgBoxes();
    EXPECT_EQ(trace.writes(),
              QStringList{" UPDATE bank SET  CB = 'Kandy', RB = 'Peradeniya', BOC = 'Katugastota', PB = 'Gampola', "
                          "SB = 'Matale', NSB = 'Kegalle', RDB = 'Nawalapitiya', SAM = 'Digana', GS = 'Kandy City', "
                          "HNB = 'Akurana', DFCC = '', NT = 'Pilimatalawa'"});
    EXPECT_EQ(state(f), (S{false, true, true, true, true}));
    EXPECT_EQ(stored(), QStringList({"Kandy", "Peradeniya", "Katugastota", "Gampola", "Matale", "Kegalle",
                                     "Nawalapitiya", "Digana", "Kandy City", "Akurana", "", "Pilimatalawa"}));
    EXPECT_EQ(f->txtCB->Text(), "  Kandy  ") << "the box keeps the text as typed";

    // "Close" hides the panel and changes nothing else
    click(f->Command2);
    click(f->Command3);
    EXPECT_EQ(state(f), (S{false, true, false, true, true}));

    // kept after reopening, and no placeholder message
    click(f->Command1);
    click(forms::form<frmMain>()->cmdFuDetail);
    f = forms::form<frmFull>();
    EXPECT_EQ(f->txtCB->Text(), "Kandy");
    EXPECT_EQ(f->txtNT->Text(), "Pilimatalawa");
    EXPECT_EQ(state(f), (S{false, false, true, true, true}));
    EXPECT_EQ(msgBoxes().size(), 2);
}

// The load's placeholder check compares whole texts, letter case and blanks included.
TEST_F(FullDetailsBranchTest, PlaceholderCheckIsExact) {
    const struct {
        const char* update;
        bool asks;
    } cases[] = {
        {"GS = 'city 12', BOC = 'Kandy', PB = 'Kandy'", false},
        {"GS = 'City12', BOC = 'Kandy', PB = 'Kandy'", false},
        {"GS = 'Kandy', BOC = 'City 3', PB = 'Kandy'", true},
        {"GS = 'Kandy', BOC = 'Kandy', PB = 'City 4'", true},
        {"GS = 'Kandy', BOC = 'City3', PB = 'City4'", false},
        {"GS = 'City 12', BOC = 'Kandy', PB = 'Kandy'", true},
    };
    open()->Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.update);
        program->exec(QString("UPDATE Bank SET ") + c.update);
        if (c.asks) expectMsgBox("Please Set Branch Names", forms::vbOKOnly, "Branch Name");
        click(forms::form<frmMain>()->cmdFuDetail);
        verifyMsgBoxes();
        frmFull* f = forms::form<frmFull>();
        EXPECT_EQ(f->Frame5->Visible(), c.asks);
        click(f->Command1);
    }
}

// A quote is stored as typed; a statement that fails stores nothing and keeps the panel with the typed texts.
TEST_F(FullDetailsBranchTest, QuotesAndFailedApply) {
    setCities();
    frmFull* f = openFull();
    click(f->Command2);
    click(f->cmd_Change);
    f->txtCB->setText("Cheng's Town");
    expectMsgBox("Successfully Changed", forms::vbOKOnly, "Success");
    click(f->cmd_apply);
    verifyMsgBoxes();
    EXPECT_EQ(stored().value(0), "Cheng's Town");

    program->exec("CREATE TRIGGER no_change BEFORE UPDATE ON Bank BEGIN SELECT RAISE(ABORT, 'the file is locked'); END");
    click(f->Command2);
    click(f->cmd_Change);
    f->txtCB->setText("Nuwara Eliya");
    expectMsgBoxContaining("The branch cities could not be stored; nothing was changed.");
    click(f->cmd_apply);
    verifyMsgBoxes();
    EXPECT_EQ(msgBoxes().back().title, "Branch City");
    EXPECT_EQ(msgBoxes().back().icon(), forms::vbCritical);
    EXPECT_EQ(stored().value(0), "Cheng's Town");
    EXPECT_EQ(state(f), (State{true, false, true, false, false})) << "still changing";
    EXPECT_EQ(f->txtCB->Text(), "Nuwara Eliya");

    // without the row nothing is stored, and no success is claimed
    program->exec("DROP TRIGGER no_change");
    program->exec("DELETE FROM Bank");
    expectMsgBoxContaining("The school details row is missing");
    click(f->cmd_apply);
    verifyMsgBoxes();
    EXPECT_TRUE(f->Frame5->Visible());
}
