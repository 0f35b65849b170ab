#pragma once
// Salary rows for the benchmarks: teachers 1..n, every amount column a varied amount, the banks "None".

#include "data/SalaryRecord.h"
#include "support/TempProgram.h"

inline void fillSalaryRows(const TempProgram& program, int teachers) {
    QStringList columns, values;
    for (const data::SalaryField& f : data::SalaryFields) {
        columns << f.column;
        QString v;
        if (f.pos == 0) v = "x";
        else if (f.pos == 1) v = "'Teacher ' || x";
        else if (f.amount()) v = QStringLiteral("((x * %1) % 97) * 12.5").arg(f.pos + 3);
        else if (QString(f.box).startsWith("cmb")) v = f.pos == 37 ? "'Mr. '" : "'None'";
        else v = "'0'";
        values << v;
    }
    program.exec(QStringLiteral("with recursive n(x) as (select 1 union all select x + 1 from n where x < %1) "
                                "insert into SP (%2) select %3 from n")
                     .arg(teachers)
                     .arg(columns.join(','), values.join(',')));
}
