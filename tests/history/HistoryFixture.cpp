#include "HistoryFixture.h"

#include "data/ConnectionStrings.h"
#include "platform/db/Connection.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

void HistoryFixture::SetUp() {
    ProgramTest::SetUp();
    forms::form<frmMain>()->Label72->setCaption("Administrator");
}

QString HistoryFixture::at(const QString& name) const { return QDir::cleanPath(folder.path()) + "/" + name; }

void HistoryFixture::teacher(int no, QVariantMap values) const {
    values.insert("TeaNo", no);
    if (!values.contains("Name")) values.insert("Name", QStringLiteral("Teacher %1").arg(no));
    program->insertSP(values);
}

QString HistoryFixture::backup(const QString& name, const QString& year, const QString& month) const {
    const QString path = at(name);
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(program->databasePath(), path)) << path.toStdString();
    execIn(path, {QStringLiteral("update Bank set Year1 = '%1', Month1 = '%2'").arg(year, month)});
    return path;
}

void HistoryFixture::execIn(const QString& file, const QStringList& sql) {
    db::Connection cn;
    cn.Open(data::backupConnectionString(file));
    for (const QString& s : sql) cn.Execute(s);
    cn.Close();
}

QByteArray HistoryFixture::digest(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
}

frmFile* HistoryFixture::chooser() {
    forms::form<frmMain>()->Show();
    click(forms::form<frmMain>()->cmdHistory);
    frmFile* w = forms::form<frmFile>();
    w->Dir1->setPath(folder.path());
    return w;
}

int HistoryFixture::fileIndex(frmFile* w, const QString& name) const {
    for (int i = 0; i < w->File1->ListCount(); ++i)
        if (w->File1->List(i) == name) return i;
    ADD_FAILURE() << name.toStdString() << " is not listed";
    return -1;
}

frmMain11* HistoryFixture::load(const QString& name) {
    frmFile* w = chooser();
    w->File1->userClick(fileIndex(w, name));
    click(w->cmdLoadFile);
    return forms::isLoaded<frmMain11>() ? forms::form<frmMain11>() : nullptr;
}

QString HistoryFixture::text(frmMain11* w, const QString& box) {
    forms::Control* c = w->control(box);
    if (auto* t = qobject_cast<forms::TextBox*>(c)) return t->Text();
    if (auto* b = qobject_cast<forms::ComboBox*>(c)) return b->Text();
    ADD_FAILURE() << "no box " << box.toStdString();
    return {};
}
