#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "ui/fieldbinder.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/thrown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A small register: nickname (required), sex (coded), birth date, notes.
void definePeople(Dataset& ds)
{
    Field& nick = ds.addField(QStringLiteral("USU_APELIDO"), FieldType::String, 20);
    nick.setRequired(true);
    nick.setDisplayLabel(QStringLiteral("Apelido"));
    ds.addField(QStringLiteral("USU_SEXO"), FieldType::String, 1);
    ds.addField(QStringLiteral("USU_DTNASC"), FieldType::Date);
    ds.addField(QStringLiteral("USU_OBS"), FieldType::Memo);
    ds.createDataSet();
}

// Types into the focused widget the way a keyboard does, accents included.
void typeText(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

// A shown form whose nickname edit is bound to cdsUsua, with a second edit to leave it for.
struct Form {
    Form()
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{nick, other})
            layout->addWidget(w);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // Binds the nickname, starts a new record and types into the edit without leaving it.
    void typeNewNickname(const QString& text)
    {
        binder.bind(nick, QStringLiteral("USU_APELIDO"));
        ds.append();
        nick->setFocus();
        typeText(nick, text);
    }
    RecordingDialogs dialogs;
    Dataset ds{QStringLiteral("cdsUsua")};
    FieldBinder binder{ds};
    QWidget window;
    QLineEdit* nick = new QLineEdit;
    QLineEdit* other = new QLineEdit;
};

}  // namespace

TEST(FieldBinder, ASaveWhileTheCursorIsStillInAnEditorKeepsWhatWasTyped)
{
    Form form;
    Dataset& ds = form.ds;
    definePeople(ds);

    // The shortcut's path: required fields first, then post; the editor never lost the focus.
    form.typeNewNickname(QStringLiteral("JOÃO"));
    ASSERT_EQ(form.nick->text(), QStringLiteral("JOÃO"));
    EXPECT_TRUE(VerificaCamposObrigatorios(ds));
    EXPECT_EQ(form.dialogs.messageTexts(), QStringList());
    ds.post();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("JOÃO"));

    // Changing a saved record: the last keystrokes reach the record on a bare post too.
    ds.edit();
    form.nick->setFocus();
    form.nick->selectAll();
    typeText(form.nick, QStringLiteral("ZÉ"));
    ds.post();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("ZÉ"));
}

TEST(FieldBinder, AValueRefusedAtSaveStopsThePostWithItsMessage)
{
    Form form;
    Dataset& ds = form.ds;
    ds.addField(QStringLiteral("USU_APELIDO"), FieldType::String, 20).setOnValidate([](Field&, const QVariant& v) {
        if (v.toString() == QLatin1String("XX"))
            throw ValidationError(QStringLiteral("APELIDO inválido"));
    });
    ds.createDataSet();
    form.typeNewNickname(QStringLiteral("XX"));

    EXPECT_FALSE(VerificaCamposObrigatorios(ds));
    EXPECT_EQ(form.dialogs.lastMessage(), QStringLiteral("APELIDO inválido"));
    EXPECT_EQ(thrownMessage([&] { ds.post(); }), QStringLiteral("APELIDO inválido"));
    EXPECT_EQ(ds.state(), Dataset::State::Insert);
}

TEST(FieldBinder, ComboDateAndMemoShowTheRecordAndWriteBack)
{
    RecordingDialogs dialogs;
    Dataset ds(QStringLiteral("cdsUsua"));
    definePeople(ds);
    for (const auto& [nick, sexo, dia] : {std::tuple{"ANA", "F", 10}, std::tuple{"RUI", "M", 20}}) {
        ds.append();
        ds.fieldByName(QStringLiteral("USU_APELIDO")).setValue(QString::fromLatin1(nick));
        ds.fieldByName(QStringLiteral("USU_SEXO")).setValue(QString::fromLatin1(sexo));
        ds.fieldByName(QStringLiteral("USU_DTNASC")).setValue(QDate(1990, 1, dia));
        ds.post();
    }
    QComboBox sexo;
    sexo.addItem(QStringLiteral("FEMININO"), QStringLiteral("F"));
    sexo.addItem(QStringLiteral("MASCULINO"), QStringLiteral("M"));
    QDateEdit nasc;
    nasc.setMinimumDate(QDate(1900, 1, 1));
    QPlainTextEdit obs;
    FieldBinder binder(ds);
    binder.bind(&sexo, QStringLiteral("USU_SEXO"));
    binder.bind(&nasc, QStringLiteral("USU_DTNASC"));
    binder.bind(&obs, QStringLiteral("USU_OBS"));

    ds.first();
    EXPECT_EQ(sexo.currentText(), QStringLiteral("FEMININO"));
    EXPECT_EQ(nasc.date(), QDate(1990, 1, 10));
    EXPECT_EQ(obs.toPlainText(), QString());
    ds.next();
    EXPECT_EQ(sexo.currentText(), QStringLiteral("MASCULINO"));
    EXPECT_EQ(nasc.date(), QDate(1990, 1, 20));

    // A combo writes the chosen item's code; a memo every change; a date when editing ends.
    sexo.setCurrentIndex(0);
    emit sexo.activated(0);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_SEXO")).asString(), QStringLiteral("F"));
    obs.setPlainText(QStringLiteral("linha 1\nlinha 2"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_OBS")).asString(), QStringLiteral("linha 1\nlinha 2"));
    nasc.setDate(QDate(1991, 2, 3));
    emit nasc.editingFinished();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_DTNASC")).asDate(), QDate(1991, 2, 3));
    // A date still being edited reaches the record at post.
    nasc.setDate(QDate(1992, 4, 5));
    ds.post();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_DTNASC")).asDate(), QDate(1992, 4, 5));
    ds.first();
    EXPECT_EQ(obs.toPlainText(), QString());  // the other record's empty notes

    // An empty date shows as the editor's minimum and writes back as null.
    ds.last();
    nasc.setDate(nasc.minimumDate());
    emit nasc.editingFinished();
    EXPECT_TRUE(ds.fieldByName(QStringLiteral("USU_DTNASC")).isNull());
    ds.cancel();

    // Browsing without in-place editing: nothing can be changed.
    binder.setEditableInBrowse(false);
    EXPECT_FALSE(sexo.isEnabled());
    EXPECT_TRUE(nasc.isReadOnly());
    EXPECT_TRUE(obs.isReadOnly());
    ds.edit();
    EXPECT_TRUE(sexo.isEnabled());
    EXPECT_FALSE(obs.isReadOnly());
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
}

TEST(FieldBinder, EveryEditorsPendingTextIsWrittenEvenAfterARefusedOne)
{
    RecordingDialogs dialogs;
    Dataset ds;
    ds.addField(QStringLiteral("A"), FieldType::String, 10)
        .setOnValidate([](Field&, const QVariant& v) {
            if (v.toString() == QLatin1String("NAO"))
                throw ValidationError(QStringLiteral("recusado"));
        });
    ds.addField(QStringLiteral("B"), FieldType::String, 10);
    ds.addField(QStringLiteral("C"), FieldType::String, 10);
    ds.createDataSet();
    QLineEdit a, b, c;
    FieldBinder binder(ds);
    binder.bind(&a, QStringLiteral("A"));
    binder.bind(&b, QStringLiteral("B"));
    binder.bind(&c, QStringLiteral("C"));
    ds.append();
    a.setText(QStringLiteral("UM"));
    b.setText(QStringLiteral("DOIS"));
    c.setText(QStringLiteral("TRES"));
    ds.updateRecord();  // storing A refreshes the editors: B and C must keep what was typed
    EXPECT_EQ(ds.fieldByName(QStringLiteral("B")).asString(), QStringLiteral("DOIS"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("C")).asString(), QStringLiteral("TRES"));
    a.setText(QStringLiteral("NAO"));
    c.setText(QStringLiteral("TRES2"));
    EXPECT_EQ(thrownMessage([&] { ds.updateRecord(); }), QStringLiteral("recusado"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("C")).asString(), QStringLiteral("TRES2"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("A")).asString(), QStringLiteral("UM"));
    EXPECT_EQ(a.text(), QStringLiteral("NAO"));  // the refused text stays to be corrected
}

TEST(FieldBinder, TypingInProgressSurvivesAChangeToAnotherField)
{
    Form form;
    Dataset& ds = form.ds;
    definePeople(ds);
    form.binder.bind(form.other, QStringLiteral("USU_SEXO"));
    form.typeNewNickname(QStringLiteral("JO"));

    // A rule of the form fills another field while the nickname is still being typed.
    ds.fieldByName(QStringLiteral("USU_SEXO")).setValue(QStringLiteral("F"));
    EXPECT_EQ(form.other->text(), QStringLiteral("F"));
    EXPECT_EQ(form.nick->text(), QStringLiteral("JO"));
    typeText(form.nick, QStringLiteral("ÃO"));
    ds.post();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("USU_APELIDO")).asString(), QStringLiteral("JOÃO"));

    // The editor's own field changed by the program wins over what was being typed there.
    ds.edit();
    form.nick->setFocus();
    form.nick->selectAll();
    typeText(form.nick, QStringLiteral("ZÉ"));
    ds.fieldByName(QStringLiteral("USU_APELIDO")).setValue(QStringLiteral("RUI"));
    EXPECT_EQ(form.nick->text(), QStringLiteral("RUI"));
    ds.cancel();
    EXPECT_EQ(form.nick->text(), QStringLiteral("JOÃO"));
    EXPECT_EQ(form.dialogs.messageTexts(), QStringList());
}

TEST(FieldBinder, EveryEditorKeepsItsUnwrittenChoiceUntilItsOwnFieldChangesOrTheEditEnds)
{
    RecordingDialogs dialogs;
    Dataset ds;
    for (const char* name : {"SEXO", "ATIVO", "OBS"})
        ds.addField(QString::fromLatin1(name), FieldType::String, 10);
    ds.addField(QStringLiteral("NOME"), FieldType::String, 20);
    ds.addField(QStringLiteral("NASC"), FieldType::Date);
    ds.createDataSet();
    QComboBox sexo;
    for (const char* code : {"F", "M", "I"})
        sexo.addItem(QString::fromLatin1(code), QString::fromLatin1(code));
    QDateEdit nasc;
    nasc.setMinimumDate(QDate(1900, 1, 1));
    QCheckBox ativo;
    QLineEdit nome;
    FieldBinder binder(ds);
    binder.bind(&sexo, QStringLiteral("SEXO"));
    binder.bind(&nasc, QStringLiteral("NASC"));
    binder.bind(&ativo, QStringLiteral("ATIVO"));
    binder.bind(&nome, QStringLiteral("NOME"));
    ds.append();
    for (const auto& [field, value] : {std::pair{"SEXO", QVariant(QStringLiteral("F"))},
                                       std::pair{"ATIVO", QVariant(QStringLiteral("N"))},
                                       std::pair{"NOME", QVariant(QStringLiteral("ANA"))},
                                       std::pair{"NASC", QVariant(QDate(1990, 1, 10))}})
        ds.fieldByName(QString::fromLatin1(field)).setValue(value);
    ds.post();

    // What each editor holds without having written it yet.
    const auto choose = [&] {
        ds.edit();
        sexo.setCurrentIndex(1);
        nasc.setDate(QDate(1991, 2, 3));
        ativo.setChecked(true);
        nome.setText(QStringLiteral("ANINHA"));
    };
    const auto shown = [&] {
        return QStringList{sexo.currentText(), nasc.date().toString(Qt::ISODate),
                           ativo.isChecked() ? QStringLiteral("S") : QStringLiteral("N"), nome.text()};
    };
    const QStringList chosen{QStringLiteral("M"), QStringLiteral("1991-02-03"), QStringLiteral("S"), QStringLiteral("ANINHA")};
    const QStringList stored{QStringLiteral("F"), QStringLiteral("1990-01-10"), QStringLiteral("N"), QStringLiteral("ANA")};

    choose();
    ds.fieldByName(QStringLiteral("OBS")).setValue(QStringLiteral("outro campo"));
    EXPECT_EQ(shown(), chosen);
    ds.cancel();
    EXPECT_EQ(shown(), stored);

    choose();
    ds.fieldByName(QStringLiteral("SEXO")).setValue(QStringLiteral("I"));
    ds.fieldByName(QStringLiteral("NASC")).setValue(QDate(1995, 5, 5));
    ds.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("BIA"));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("I"), QStringLiteral("1995-05-05"), QStringLiteral("S"), QStringLiteral("BIA")}));
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
}

TEST(FieldBinder, NumbersDatesAndTimesRefuseWhatTheyCannotHoldAsItIsTyped)
{
    Dataset ds(QStringLiteral("cdsTipos"));
    ds.addField(QStringLiteral("QTDE"), FieldType::Integer);
    ds.addField(QStringLiteral("VALOR"), FieldType::Numeric, 15, 2);
    ds.addField(QStringLiteral("DATA"), FieldType::Date);
    ds.addField(QStringLiteral("HORA"), FieldType::Time);
    ds.addField(QStringLiteral("NOME"), FieldType::String, 5);
    ds.createDataSet();
    ds.append();
    RecordingDialogs dialogs;  // a refused date on leaving its editor
    FieldBinder binder(ds);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QHash<QString, QLineEdit*> edits;
    for (const char* f : {"QTDE", "VALOR", "DATA", "HORA", "NOME"}) {
        auto* e = new QLineEdit(&window);
        layout->addWidget(e);
        binder.bind(e, QLatin1String(f));
        edits.insert(QLatin1String(f), e);
    }
    window.show();
    struct Case { const char* behaviour; const char* field; const char* typed; const char* kept; };
    const Case cases[] = {
        {"a letter in a quantity", "QTDE", "1a2", "12"},
        {"a comma in a whole number", "QTDE", "3,4", "34"},
        {"a negative quantity", "QTDE", "-5", "-5"},
        {"a second comma", "VALOR", "1,5,", "1,5"},
        {"a third decimal", "VALOR", "2,345", "2,34"},
        {"letters in a value", "VALOR", "R$1", "1"},
        {"a letter in a date", "DATA", "3x1/02/2025", "31/02/2025"},
        {"a date longer than its form", "DATA", "01/12/20266", "01/12/2026"},
        {"a letter in a time", "HORA", "1h0:30", "10:30"},
        {"text stops at the column's width", "NOME", "ABCDEFG", "ABCDE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        QLineEdit* e = edits.value(QLatin1String(c.field));
        e->setFocus();
        e->clear();
        typeText(e, QLatin1String(c.typed));
        EXPECT_EQ(e->text(), QLatin1String(c.kept));
    }
}

TEST(FieldBinder, ADateThatDoesNotExistIsRefusedWithAMessageNamingTheCaption)
{
    Dataset ds(QStringLiteral("cdsTipos"));
    ds.addField(QStringLiteral("DATA"), FieldType::Date).setDisplayLabel(QStringLiteral("Data Inicial"));
    ds.createDataSet();
    ds.append();
    ds.fieldByName(QStringLiteral("DATA")).setValue(QDate(2025, 2, 1));
    RecordingDialogs dialogs;
    FieldBinder binder(ds);
    QLineEdit edit;
    binder.bind(&edit, QStringLiteral("DATA"));
    edit.setText(QStringLiteral("31/02/2025"));
    emit edit.editingFinished();
    EXPECT_EQ(dialogs.lastMessage(), QStringLiteral("'31/02/2025' não é um valor válido para o campo Data Inicial"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DATA")).value().toDate(), QDate(2025, 2, 1));
}
