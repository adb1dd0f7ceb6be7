#include "data/dataset/dataset.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/usersdataset.h"
#include "ui/datasetmodel.h"
#include "ui/fieldbinder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

TEST(DatasetModel, ShowsDisplayTextsAndFollowsChanges)
{
    Dataset ds;
    defineUsers(ds);
    ds.fieldByName(QStringLiteral("USU_CODIGO")).setOnGetText([](const Field&, const QVariant& v) {
        return v.toInt() < 0 ? QString() : v.toString();
    });
    ds.createDataSet();
    DatasetModel model(ds);
    addUser(ds, -1, "NOVO", "5");
    addUser(ds, 4, "VELHO", "1000");
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Apelido"));
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QString());  // a provisional key shows empty
    EXPECT_EQ(model.data(model.index(1, 2)).toString(), QStringLiteral("1.000,00"));
    EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("NOVÍSSIMO")));
    ds.post();
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("NOVÍSSIMO"));
}

TEST(FieldBinder, EditorsFollowTheRecordAndRefusalsRestoreIt)
{
    RecordingDialogs dialogs;
    Dataset ds;
    defineUsers(ds);
    ds.addField(QStringLiteral("USU_LIVRE"), FieldType::FixedChar, 1);
    ds.fieldByName(QStringLiteral("USU_CODIGO")).setOnValidate([](Field&, const QVariant& v) {
        if (v.toInt() > 100)
            throw ValidationError(QStringLiteral("LOJA não cadastrada"));
    });
    ds.createDataSet();
    addUser(ds, 1, "ANA", "1");
    addUser(ds, 2, "BIA", "2");
    QLineEdit nick;
    QLineEdit code;
    QCheckBox free;
    FieldBinder binder(ds);
    binder.bind(&nick, QStringLiteral("USU_APELIDO"));
    binder.bind(&code, QStringLiteral("USU_CODIGO"));
    binder.bind(&free, QStringLiteral("USU_LIVRE"));
    EXPECT_EQ(nick.text(), QStringLiteral("BIA"));
    ds.first();
    EXPECT_EQ(nick.text(), QStringLiteral("ANA"));

    nick.setText(QStringLiteral("ANINHA"));
    emit nick.editingFinished();
    EXPECT_EQ(ds.state(), Dataset::State::Edit);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("ANINHA"));
    free.click();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_LIVRE")).asString(), QStringLiteral("S"));

    code.setText(QStringLiteral("500"));
    emit code.editingFinished();
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("LOJA não cadastrada"));
    EXPECT_EQ(code.text(), QStringLiteral("1"));
    EXPECT_EQ(binder.editorOf(QStringLiteral("usu_codigo")), &code);
}
