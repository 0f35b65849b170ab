#pragma once
// The record grid windows: every SP row of a salary database in a grid, a search by the start of the
// teacher number and one by part of the name on every keystroke, and the pick (double-click on a row)
// that copies the row into a record window's 46 boxes and runs the grid's copy of the formatting pass.
//
// A grid window derives from RecordGrid, declares its grid control by name and gives its differences
// as a RecordGridSetup:
//
//   class frmView : public records::RecordGrid {
//       FORM(frmView)
//   public:
//       CONTROL(Grid, DG1);
//   protected:
//       const records::RecordGridSetup& setup() const override;   // static data, see frmView.cpp
//   };
//   const forms::Design& frmView::design() const {
//       static const forms::Design d = records::recordGridDesign("DG1", "Salary Database");
//       return d;
//   }

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Form.h"

namespace records {

struct PassPlan;
class RecordScreen;

struct RecordGridSetup {
    const char* grid;                        // name of the grid control in the design (checked at load)
    RecordScreen* (*target)();               // the record screen the pick writes into (a touch: loads it)
    void (*openConnection)(db::Connection& con);  // opens the window's connection, at every load
    const PassPlan& (*pass)();               // the grid's copy of the formatting pass
    bool (*mayPick)(RecordScreen& target);    // null: always; false refuses the pick (it has said why)
    void (*afterCopy)(RecordScreen& target);  // null: nothing; runs after the 46 boxes, before the pass
};

// The shared layout: title, the two search boxes with their labels, the grid, "Exit" and the frame.
forms::Design recordGridDesign(const char* grid, const QString& caption,
                               const forms::WindowProps& windowProps = forms::WindowProps().center().fixed());

class RecordGrid : public forms::Form {
    FORM_FAMILY(RecordGrid)
public:
    CONTROL(Shape, Shape1);
    CONTROL(Label, Label4);   // pay period title, set at load
    CONTROL(Label, Label1);   // "Search"
    CONTROL(Label, Label2);   // "Teacher No."
    CONTROL(TextBox, Text1);  // teacher-number search
    CONTROL(Label, Label3);   // "Name"
    CONTROL(TextBox, Text2);  // name search
    CONTROL(CommandButton, Command1);  // "Exit"

    // Kept by the window object across unloads; rs is the grid's data (the load's rows or the last search's).
    db::Connection con;
    db::Recordset rs;

    EVENT(Form_Load)();
    EVENT(Form_Unload)(int& Cancel);  // lets go of the database file; the next load opens it again
    EVENT(Text1_Change)();
    EVENT(Text2_Change)();
    EVENT(Command1_Click)();
    // The grid's double-click: copies the current row into the record window. A step that fails is
    // passed over and the pick goes on; the failed steps are said in one box at its end.
    void RecordPick();
    // Reads the grid's rows again with the query they came from (the load's or the last search's), so
    // that rows saved or deleted since show as they are now.
    void Reread();

    forms::Grid* grid() const;
    virtual const RecordGridSetup& setup() const = 0;

    // The SELECT each search runs for a typed text (quotes doubled; "%" and "_" act as patterns).
    static QString numberSearch(const QString& typed);
    static QString nameSearch(const QString& typed);

private:
    WIRING(connectGrid)();  // the grid's double-click is the pick
    // Opens sql into a new record set; only when that succeeds does it replace rs and refill the grid,
    // otherwise it says why and the grid keeps its rows.
    void search(const QString& sql);
    void setHeadings();
    void prepare(db::Recordset& r) const;
};

}  // namespace records
