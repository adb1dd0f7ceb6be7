// The frame as a clerk meets it on a 1366×768 screen: every registered window fits and each of
// its editors can be reached, the register buttons read in both states, the footer's keys work
// after a box of the form's own, Qt's boxes speak Portuguese, grids and messages use captions,
// and the splash stays painted while the schema upgrade runs.
#include "app/aplicacao.h"
#include "app/flojas.h"
#include "app/fpreview.h"
#include "app/fprincipal.h"
#include "app/ftelaabert.h"
#include "app/fusuarios.h"
#include "app/program/creationorder.h"
#include "app/shareddialogs.h"
#include "core/inifile.h"
#include "core/usererror.h"
#include "data/modules/dma.h"
#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/dmcon.h"
#include "data/modules/registrousuarios.h"
#include "data/schema/atualizarbanco.h"
#include "tests/app/modal.h"
#include "tests/app/storesframe.h"
#include "tests/support/printers.h"
#include "tests/support/recordingsystemmessages.h"
#include "ui/cursorfeedback.h"
#include "ui/datasetgrid.h"
#include "ui/datasetmodel.h"
#include "ui/windowfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QSize kDialogo(1280, 720);
const QSize kTela(1366, 768);

// The painted face of a button (its commonest colour) and the colour that stands out most on it.
struct Pintura {
    QColor face;
    QColor texto;
};

Pintura pinturaDe(QWidget* w)
{
    const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> contagem;
    for (int y = 2; y < img.height() - 2; ++y) {
        for (int x = 2; x < img.width() - 2; ++x)
            ++contagem[img.pixel(x, y)];
    }
    QRgb face = 0;
    int maior = -1;
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it) {
        if (it.value() > maior) {
            maior = it.value();
            face = it.key();
        }
    }
    QColor texto = QColor::fromRgb(face);
    for (auto it = contagem.cbegin(); it != contagem.cend(); ++it) {
        if (contrasteCores(QColor::fromRgb(it.key()), QColor::fromRgb(face)) > contrasteCores(texto, QColor::fromRgb(face)))
            texto = QColor::fromRgb(it.key());
    }
    return {QColor::fromRgb(face), texto};
}

// Brings an editor into view the way a user does: its page chosen, the scroll areas around it
// moved. True when its middle then lies inside the window and every scroll area's view.
bool alcancavel(QWidget* janela, QWidget* editor)
{
    for (QWidget* w = editor; w && w != janela; w = w->parentWidget()) {
        if (auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget()))
            pilha->setCurrentWidget(w);
    }
    QList<QScrollArea*> rolagens;
    for (QWidget* w = editor->parentWidget(); w && w != janela; w = w->parentWidget()) {
        if (auto* s = qobject_cast<QScrollArea*>(w))
            rolagens << s;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QScrollArea* s : std::as_const(rolagens)) {
        // The scroll bars put the editor's middle in the middle of the view, as a user would.
        const QPoint p = editor->mapTo(s->widget(), editor->rect().center());
        s->verticalScrollBar()->setValue(p.y() - s->viewport()->height() / 2);
        s->horizontalScrollBar()->setValue(p.x() - s->viewport()->width() / 2);
    }
    if (!editor->isVisibleTo(janela))
        return true;  // hidden on purpose (a page of another mode)
    const QPoint meio = editor->rect().center();
    if (!janela->rect().contains(editor->mapTo(janela, meio)))
        return false;
    for (QScrollArea* s : std::as_const(rolagens)) {
        if (!s->viewport()->rect().contains(editor->mapTo(s->viewport(), meio)))
            return false;
    }
    return true;
}

// What keeps a window from fitting `room` or an editor from being reached; empty when fine.
QStringList defeitosDeEncaixe(QWidget* janela, const QSize& room)
{
    QStringList defeitos;
    fitToRoom(janela, room);
    janela->show();
    QCoreApplication::processEvents();
    if (janela->width() > room.width() || janela->height() > room.height())
        defeitos << QStringLiteral("%1x%2").arg(janela->width()).arg(janela->height());
    const QSize menor = janela->minimumSizeHint().expandedTo(janela->minimumSize());
    if (menor.width() > room.width() || menor.height() > room.height())
        defeitos << QStringLiteral("least %1x%2").arg(menor.width()).arg(menor.height());
    QList<QWidget*> editores;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w)
            || qobject_cast<QCheckBox*>(w))
            editores << w;
    }
    for (QWidget* e : std::as_const(editores)) {
        if (qobject_cast<QComboBox*>(e->parentWidget()))
            continue;  // a combo's own line edit
        if (!alcancavel(janela, e))
            defeitos << QStringLiteral("editor %1 out of reach").arg(e->objectName());
    }
    janela->hide();
    return defeitos;
}

void escreveEndereco(const char* secao, const char* chave, const QString& valor)
{
    IniFile ini(TdmCon::arquivoEndereco());
    ini.writeString(QLatin1String(secao), QLatin1String(chave), valor);
    ASSERT_TRUE(ini.save());
}

}  // namespace

TEST(Encaixe, EveryRegisteredWindowFitsTheSmallScreenWithEveryEditorReachable)
{
    TestDb db(upgradedTemplate());
    markEveryStep(db.root());
    escreveEndereco("BD", "CAMINHO", db.path());
    QTemporaryDir locks;
    RecordingSystemMessages messages;
    RecordingDialogs dialogs;
    registraFormsDosModulos();
    ProgramStart start(creationOrder(), locks.path());
    ASSERT_TRUE(start.start());
    TfTelaAbert::libera();
    LoginSession& s = dma().sessao();
    s.usuario = 1;
    s.user = {{QStringLiteral("USU_CODIGO"), 1}, {QStringLiteral("USU_PERFIS"), QString(600, QLatin1Char('S'))},
              {QStringLiteral("USU_APELIDO"), QStringLiteral("ZENTRAVOLO")}};
    s.loja = 1;

    QStringList defeitos;
    QStringList nomes = fPrincipal().formularios().names();
    nomes.sort();
    ASSERT_FALSE(nomes.isEmpty());
    for (const QString& nome : std::as_const(nomes)) {
        SCOPED_TRACE(nome.toStdString());
        std::unique_ptr<QDialog> janela;
        try {
            janela.reset((*fPrincipal().formularios().find(nome))());
        } catch (const std::exception& e) {
            defeitos << nome + QStringLiteral(": ") + QString::fromUtf8(e.what());
            continue;
        }
        if (!janela)
            continue;
        for (const QString& d : defeitosDeEncaixe(janela.get(), kDialogo))
            defeitos << nome + QStringLiteral(": ") + d;
    }
    EXPECT_EQ(defeitos, QStringList());

    // The main window fits the whole screen.
    fPrincipal().resize(kTela);
    fPrincipal().show();
    EXPECT_LE(fPrincipal().minimumSizeHint().width(), kTela.width());
    EXPECT_LE(fPrincipal().minimumSizeHint().height(), kTela.height());
    fPrincipal().hide();
}

TEST(Encaixe, ATallWindowScrollsUnderItsMenuBar)
{
    QDialog janela;
    auto* v = new QVBoxLayout(&janela);
    auto* menu = new QMenuBar(&janela);
    v->setMenuBar(menu);
    QList<QLineEdit*> linhas;
    for (int i = 0; i < 40; ++i) {
        linhas << new QLineEdit(&janela);
        linhas.last()->setObjectName(QStringLiteral("linha%1").arg(i));
        linhas.last()->setMinimumHeight(40);
        v->addWidget(linhas.last());
    }
    EXPECT_EQ(defeitosDeEncaixe(&janela, kDialogo), QStringList());
    EXPECT_TRUE(janela.findChild<QScrollArea*>(QStringLiteral("sbJanela")));
    EXPECT_EQ(janela.layout()->menuBar(), menu);  // the menu stays above the scrolled part
}

TEST(TfModelo, RegisterButtonsReadWhetherEnabledOrNot)
{
    StoresFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    TfLojas form(f.reg, f.con);
    form.resize(kDialogo);
    form.show();
    const char* const botoes[] = {"btnAdicionar", "btnAlterar", "btnExcluir", "btnDesfazer", "btnGravar"};
    for (bool editando : {false, true}) {
        if (editando)
            filho<QPushButton>(form, "btnAdicionar")->click();
        for (const char* nome : botoes) {
            SCOPED_TRACE(std::string(nome) + (editando ? " while editing" : " while browsing"));
            QPushButton* b = filho<QPushButton>(form, nome);
            const Pintura p = pinturaDe(b);
            EXPECT_GE(contrasteCores(p.face, p.texto), 3.0) << p.face.name().toStdString() << " / " << p.texto.name().toStdString();
            // An enabled button shows its colour; a disabled one a grey face.
            if (b->isEnabled())
                EXPECT_GT(p.face.hsvSaturation(), 100) << p.face.name().toStdString();
            else
                EXPECT_LT(p.face.hsvSaturation(), 20) << p.face.name().toStdString();
        }
    }
    filho<QPushButton>(form, "btnDesfazer")->click();
}

TEST(TfModelo, TheFootersKeysWorkAfterTheLocateBoxAndItsMessage)
{
    StoresFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    SharedDialogs caixas;  // the program's own boxes, not the recording ones
    TfLojas form(f.reg, f.con);
    form.show();
    QApplication::setActiveWindow(&form);
    form.activateWindow();

    QStringList botoesDaCaixa;
    QString mensagem;
    quandoModal([&](QWidget* caixa) {
        for (auto* b : caixa->findChildren<QAbstractButton*>())
            botoesDaCaixa << b->text();
        caixa->findChild<QLineEdit*>()->setText(QStringLiteral("99"));
        quandoModal([&](QWidget* aviso) {
            mensagem = aviso->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))
                           ? aviso->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text()
                           : QString();
            static_cast<QDialog*>(aviso)->accept();
        });
        static_cast<QDialog*>(caixa)->accept();
    });
    tecla(&form, Qt::Key_F12);
    EXPECT_TRUE(botoesDaCaixa.contains(QStringLiteral("Cancelar"))) << botoesDaCaixa.join(u',').toStdString();
    EXPECT_FALSE(botoesDaCaixa.contains(QStringLiteral("Cancel")));
    EXPECT_EQ(mensagem, QStringLiteral("CÓDIGO não localizado!!!"));

    // The register has the keyboard again: Esc, sent where the keyboard is, closes it.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &form);
    QWidget* foco = form.focusWidget();
    ASSERT_TRUE(foco);
    tecla(foco, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST(TfModelo, DelInAnEditorWhileBrowsingDeletesAsTheFooterSays)
{
    StoresFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    TfLojas form(f.reg, f.con);
    form.show();
    form.localizaCodigo(QStringLiteral("2"));
    f.dialogs.answer(MsgAnswer::Nao);
    QWidget* nome = form.editor(QStringLiteral("LOJ_NOME"));
    ASSERT_TRUE(nome);
    nome->setFocus();
    tecla(nome, Qt::Key_Delete);
    ASSERT_FALSE(f.dialogs.m_questions.isEmpty());
    EXPECT_EQ(f.loja(2, QStringLiteral("LOJ_NOME")), QStringLiteral("FILIAL"));  // Não kept it

    // While editing, Del deletes a character, not the record.
    filho<QPushButton>(form, "btnAlterar")->click();
    f.dialogs.clear();
    auto* edit = qobject_cast<QLineEdit*>(nome);
    edit->setCursorPosition(0);
    tecla(edit, Qt::Key_Delete);
    EXPECT_TRUE(f.dialogs.m_questions.isEmpty());
    EXPECT_EQ(edit->text(), QStringLiteral("ILIAL"));
    f.dialogs.answer(MsgAnswer::Sim);
    filho<QPushButton>(form, "btnDesfazer")->click();
}

TEST(TfModelo, GridsAndMessagesNameTheFieldsByTheirCaptions)
{
    SystemFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    RegistroUsuarios reg{f.con, [&f] { return f.dma.sessao().usuario; }, nullptr};
    TfUsuarios form(reg, f.con);
    form.show();
    filho<QPushButton>(form, "btnAdicionar")->click();

    // A letter cannot be typed into a percentage; a wrong number written names the caption.
    auto* perc = qobject_cast<QLineEdit*>(form.editor(QStringLiteral("USU_PERCDESC")));
    ASSERT_TRUE(perc);
    perc->setFocus();
    perc->clear();
    for (const char* c : {"1", "a", "0", ",", "5", ","}) {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QLatin1String(c));
        QApplication::sendEvent(perc, &k);
    }
    EXPECT_EQ(perc->text(), QStringLiteral("10,5"));
    try {
        form.cds().fieldByName(QStringLiteral("USU_PERCDESC")).setAsString(QStringLiteral("1,2,3"));
        ADD_FAILURE() << "accepted";
    } catch (const UserError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("% para desconto no item ou total do DAV (3)"))) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QStringLiteral("USU_PERCDESC")));
    }
    // A name stops at its column's width.
    auto* nome = qobject_cast<QLineEdit*>(form.editor(QStringLiteral("USU_APELIDO")));
    EXPECT_EQ(nome->maxLength(), form.cds().fieldByName(QStringLiteral("USU_APELIDO")).size());
    f.dialogs.answer(MsgAnswer::Sim);
    filho<QPushButton>(form, "btnDesfazer")->click();

    // The text search's grid is titled with the captions, each title whole.
    form.findChild<QLineEdit*>(QStringLiteral("edtTexto"))->setText(QStringLiteral("A"));
    form.btnPesqTextClick();
    auto* grade = filho<DatasetGrid>(form, "dbgPesquisas");
    QStringList titulos;
    for (int c = 0; c < grade->model().columnCount(); ++c) {
        titulos << grade->model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_GE(grade->columnWidth(c), grade->horizontalHeader()->sectionSizeHint(c)) << titulos.last().toStdString();
    }
    for (const QString& t : std::as_const(titulos))
        EXPECT_FALSE(t.startsWith(QStringLiteral("USU_"))) << t.toStdString();
}

TEST(TfPreview, ThePendingItemsColumnsCarryTheirTitles)
{
    Dataset pndc(QStringLiteral("cdsPndc"));
    for (const char* c : {"PED_OPERACAO", "PED_LOJA", "PED_OBS"})
        pndc.addField(QLatin1String(c), FieldType::String, 40);
    pndc.addField(QStringLiteral("PED_NUMERO"), FieldType::Integer);
    pndc.addField(QStringLiteral("PED_DATA"), FieldType::Date);
    pndc.addField(QStringLiteral("PED_HORA"), FieldType::Time);
    pndc.createDataSet();
    TfPreview janela(pndc);
    auto* grade = filho<DatasetGrid>(janela, "dbgPendencias");
    QStringList titulos;
    for (int c = 0; c < grade->model().columnCount(); ++c)
        titulos << grade->model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titulos, (QStringList{"Operação", "Loja", "Obs", "Número", "Data", "Hora"}));
}

TEST(Aplicacao, QtsOwnBoxesSpeakPortuguese)
{
    QTranslator* traducao = instalaTraducoesQt();
    ASSERT_TRUE(traducao) << "qt6-translations-l10n is not installed";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Salvar"));
    QCoreApplication::removeTranslator(traducao);
    delete traducao;
}

TEST(ProgramStart, TheSplashStaysPaintedWhileTheUpgradeRuns)
{
    TestDb db;
    QTemporaryDir raiz;
    QTemporaryDir locks;
    CursorFeedback feedback;
    int pinturasAntes = -1;
    int pinturasDepois = -1;
    bool splashVisivel = false;
    std::vector<ProgramStart::Entry> ordem;
    ordem.push_back({"dmCon", [&]() -> QObject* {
                         // A slow upgrade: many blocks, each its own statement and transaction.
                         QList<BaseBlock> blocos;
                         for (int i = 0; i < 5; ++i)
                             blocos << BaseBlock{BaseBlock::Kind::Table, QString(), QStringLiteral("LENTA%1").arg(i),
                                                 QStringLiteral("CREATE TABLE LENTA%1 (ID INTEGER)").arg(i), QStringLiteral("teste")};
                         pinturasAntes = fTelaAbert().pinturas();
                         AtualizacaoBanco atualizacao(db.attachment(), raiz.path());
                         atualizacao.aplicarEsquemaBase(blocos);
                         pinturasDepois = fTelaAbert().pinturas();
                         splashVisivel = fTelaAbert().isVisible();
                         return new QObject;
                     }});
    ProgramStart start(std::move(ordem), locks.path());
    ASSERT_TRUE(start.start());
    EXPECT_TRUE(splashVisivel);
    EXPECT_GT(pinturasDepois, pinturasAntes);
    EXPECT_EQ(value(db.attachment(), QStringLiteral("select count(*) from rdb$relations where rdb$relation_name starting 'LENTA'")),
              QStringLiteral("5"));
}

// Pictures of the users and stores registers as a clerk sees them on a 1366×768 screen, saved
// where DZ_SCREENSHOTS names (scripts/screenshots.sh runs this under a virtual X display).
TEST(Telas, TheUsersAndStoresRegistersOnTheSmallScreen)
{
    StoresFrame f;
    f.login(1, QString(), QStringLiteral("ADMIN"));
    RegistroUsuarios usuarios{f.con, [&f] { return f.dma.sessao().usuario; }, nullptr};
    const QString pasta = qEnvironmentVariable("DZ_SCREENSHOTS");
    QTemporaryDir temporaria;
    const QDir destino(pasta.isEmpty() ? temporaria.path() : pasta);
    ASSERT_TRUE(QDir().mkpath(destino.path()));
    struct Tela { const char* arquivo; std::function<TfModelo*()> cria; };
    const Tela telas[] = {
        {"usuarios.png", [&] { return new TfUsuarios(usuarios, f.con); }},
        {"lojas.png", [&] { return new TfLojas(f.reg, f.con); }},
    };
    for (const Tela& t : telas) {
        SCOPED_TRACE(t.arquivo);
        std::unique_ptr<TfModelo> form(t.cria());
        form->localizaCodigo(QStringLiteral("1"));
        fitToRoom(form.get(), kDialogo);
        form->show();
        QCoreApplication::processEvents();
        EXPECT_LE(form->width(), kDialogo.width());
        EXPECT_LE(form->height(), kDialogo.height());
        for (const char* nome : {"btnAdicionar", "btnGravar", "Panel2"}) {
            QWidget* w = form->findChild<QWidget*>(QLatin1String(nome));
            ASSERT_TRUE(w) << nome;
            EXPECT_TRUE(form->rect().contains(QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()))) << nome;
        }
        EXPECT_TRUE(form->grab().save(destino.filePath(QLatin1String(t.arquivo))));
        form->hide();
    }
}
