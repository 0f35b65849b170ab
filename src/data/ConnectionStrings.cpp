#include "data/ConnectionStrings.h"

#include "platform/sys/ProgramFolder.h"

namespace data {

db::ConnectionString salaryConnectionString(SalaryVariant variant) {
    const QString file = sys::programFolder() + QStringLiteral("\\mdb\\salary.mdb");
    const QString path = sys::databasePath();
    switch (variant) {
    case SalaryVariant::A:
        return {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file + ";Persist Security Info=False", path};
    case SalaryVariant::A2:
        return {"PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source=" + file + ";Persist Security Info=False", path};
    case SalaryVariant::B:
        return {"PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source=" + file + ";Jet OLEDB", path};
    case SalaryVariant::C:
        return {"PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source=" + file + ";Jet OLEDB:Database Password=KWB;", path};
    }
    return {};
}

db::ConnectionString backupConnectionString(const QString& path) {
    return {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path + ";Persist Security Info=False", path};
}

db::Connection openSettingsConnection() {
    db::Connection cn;
    cn.setCursorLocation(db::adUseClient);
    cn.Open(salaryConnectionString(SalaryVariant::B), QString(), QString(), -1);
    return cn;
}

}  // namespace data
