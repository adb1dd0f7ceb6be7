// A fresh installation, logged in as its administrator: every entry of the menu bar, the
// listings menu and the side panel either opens its form (and it closes) or, only for a form
// that is not built, says so. The forms not built are the README's list.
#include "app/fmodelo.h"
#include "app/fprincipal.h"
#include "app/flogin.h"
#include "app/formopener.h"
#include "app/menulateral.h"
#include "app/menuprincipal.h"
#include "app/program/creationorder.h"
#include "app/programstart.h"
#include "core/inifile.h"
#include "data/dataset/field.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "data/primeirainstalacao.h"
#include "data/search/searchkind.h"
#include "tests/app/modal.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/recordingsystemmessages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <iostream>
#include <set>

namespace {

struct Entrada {
    QString classe, titulo, codigo;
    int modulo = 0;
};

// What the menus hand to the opener, each form class once.
std::vector<Entrada> entradasQueAbrem()
{
    std::vector<Entrada> todas;
    std::set<QString> vistas;
    const auto junta = [&](const char* classe, const char* titulo, const char* codigo, int modulo) {
        const QString c = QString::fromUtf8(classe);
        if (!c.isEmpty() && vistas.insert(c).second)
            todas.push_back({c, QString::fromUtf8(titulo), QString::fromUtf8(codigo), modulo});
    };
    for (auto tabela : {entradasMenuPrincipal(), entradasListagens()}) {
        for (const EntradaMenu& e : tabela) {
            if (e.acao == AcaoMenu::Abre || e.acao == AcaoMenu::Comissao)
                junta(e.classe, e.titulo, e.codigo, e.modulo);
        }
    }
    for (const BotaoPainel& b : botoesPainelLateral()) {
        if (b.tipo == AcaoPainel::Abre)
            junta(b.alvo, b.titulo, b.codigo, b.modulo);
    }
    return todas;
}

// The classes the README names as not built yet, between its two markers.
std::set<QString> naoConstruidasNoReadme()
{
    QFile readme(qEnvironmentVariable("DZ_SOURCE_DIR", QStringLiteral(DZ_SOURCE_DIR_FALLBACK)) + QStringLiteral("/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    const QString texto = QString::fromUtf8(readme.readAll());
    const qsizetype de = texto.indexOf(QStringLiteral("<!-- janelas não construídas -->"));
    const qsizetype ate = texto.indexOf(QStringLiteral("<!-- fim -->"), de);
    std::set<QString> classes;
    if (de < 0 || ate < 0)
        return classes;
    static const QRegularExpression nome(QStringLiteral("`(T[A-Za-z0-9_]+)`"));
    for (const auto& m : nome.globalMatch(texto.mid(de, ate - de)))
        classes.insert(m.captured(1));
    return classes;
}

// A menu's entries with their caption paths, depth first.
void folhas(const QList<QAction*>& acoes, const QString& caminho, std::vector<std::pair<QString, QAction*>>& saida)
{
    for (QAction* a : acoes) {
        if (a->isSeparator())
            continue;
        const QString aqui = caminho + QStringLiteral(" » ") + a->text();
        if (a->menu())
            folhas(a->menu()->actions(), aqui, saida);
        else
            saida.emplace_back(aqui, a);
    }
}

}  // namespace

TEST(PercursoMenus, EveryBuiltFormOpensFromItsEntryAndOnlyTheAbsentOnesSaySo)
{
    TestDb db(upgradedTemplate());
    markEveryStep(db.root());
    {
        IniFile ini(TdmCon::arquivoEndereco());
        ini.writeString(QStringLiteral("BD"), QStringLiteral("CAMINHO"), db.path());
        ASSERT_TRUE(ini.save());
    }
    db.attachment().detach();
    QTemporaryDir locks;
    RecordingSystemMessages system;
    RecordingDialogs dialogs;
    qputenv(kVariavelSenhaAdmin, "admin123");
    registraFormsDosModulos();  // as the program's main does
    ProgramStart start(creationOrder(), locks.path());
    ASSERT_TRUE(start.start());
    ASSERT_TRUE(dmCon().lConectado());
    fPrincipal().resize(1366, 768);
    fPrincipal().show();
    quandoModal([](QWidget* w) {
        auto* login = qobject_cast<TfLogin*>(w);
        ASSERT_NE(login, nullptr);
        login->findChild<QLineEdit*>(QStringLiteral("edtCodigoUsu"))->setText(QStringLiteral("1"));
        login->edtCodigoUsuEnter();
        login->findChild<QLineEdit*>(QStringLiteral("edtSenha"))->setText(QStringLiteral("ADMIN123"));
        login->btnEntrarClick();
    });
    fPrincipal().entradaInicial();
    ASSERT_EQ(dma().sessao().usuario, 1);
    dma().sessao().params[QStringLiteral("loj_modpesquisa")] = QStringLiteral("1");  // "Em qualquer lugar"
    exec(dmCon().sqlCon(), {
        QStringLiteral("UPDATE OR INSERT INTO MUNICIPIOS (MUN_CODIGO, MUN_NOME, EST_CODIGO) VALUES (2304400, 'FORTALEZA', 23) "
                       "MATCHING (MUN_CODIGO)"),
        QStringLiteral("INSERT INTO GRUPOSLOJAS (GPL_CODIGO, GPL_DESCRICAO) VALUES (1, 'GERAL')"),
    });

    // Whatever window is up modally is noted and closed, the opened form and anything it asks. A
    // register's look-up buttons are pressed first, in a new record: each opens its search window
    // (noted and closed by the second watcher, as a timer does not fire inside its own slot).
    QStringList abertas;
    QStringList buscas;
    QStringList botoesMudos;
    QStringList devolvidos;  // look-ups that put the chosen code back
    QStringList menusRegistro;  // register menu entries whose window is not built
    QWidget* emExame = nullptr;
    QTimer fecha;
    QObject::connect(&fecha, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || emExame)
            return;
        abertas << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/') + w->objectName();
        if (auto* form = qobject_cast<TfModelo*>(w)) {
            emExame = form;
            form->btnAdicionarClick();
            for (QToolButton* b : form->findChildren<QToolButton*>()) {
                const QString campo = b->objectName().mid(7);
                if (!b->objectName().startsWith(QStringLiteral("btnPesq")) || campo.isEmpty() || !form->editor(campo))
                    continue;
                const QString nome = QString::fromLatin1(form->metaObject()->className()) + QLatin1Char('.') + campo;
                const qsizetype antes = buscas.size();
                b->click();
                if (buscas.size() == antes)
                    botoesMudos << nome;
                else if (const Field* f = form->cds().findField(campo); f && !f->isNull())
                    devolvidos << nome;
            }
            form->btnDesfazerClick();
            // Its search button (F11) opens the generic search window on its own kind, when it
            // has one.
            if (auto* pesquisa = form->findChild<QToolButton*>(QStringLiteral("btnPesq"));
                pesquisa && genericSearchKind(form->declaration().stem())) {
                const qsizetype antes = buscas.size();
                pesquisa->click();
                if (buscas.size() == antes)
                    botoesMudos << QString::fromLatin1(form->metaObject()->className()) + QStringLiteral(".btnPesq");
            }
            // The register's own menu: each entry that opens a window opens it, or says the
            // window is not built (listed below).
            for (QMenuBar* barra : form->findChildren<QMenuBar*>()) {
                std::vector<std::pair<QString, QAction*>> entradas;
                folhas(barra->actions(), QString::fromLatin1(form->metaObject()->className()), entradas);
                for (const auto& [caminho, acao] : entradas) {
                    static const QRegularExpression destrutiva(QStringLiteral("Exclu|Apag|Zera|Limpa|Sair|Fecha"));
                    if (!acao->isEnabled() || destrutiva.match(acao->text()).hasMatch())
                        continue;
                    const qsizetype antes = dialogs.m_messages.size();
                    acao->trigger();
                    for (qsizetype i = antes; i < dialogs.m_messages.size(); ++i) {
                        if (dialogs.m_messages[i].text.endsWith(QStringLiteral(": janela ainda não disponível nesta versão.")))
                            menusRegistro << caminho;
                    }
                }
            }
            emExame = nullptr;
        }
        w->close();
    });
    QTimer fechaBusca;
    QObject::connect(&fechaBusca, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !emExame || w == emExame)
            return;
        buscas << QString::fromLatin1(w->metaObject()->className());
        // Everything with an "A", the first row chosen; nothing found: left with Esc.
        if (auto* texto = w->findChild<QLineEdit*>(QStringLiteral("edtTexto"))) {
            texto->setText(QStringLiteral("A"));
            tecla(texto, Qt::Key_Return);
            if (auto* grade = w->findChild<QAbstractItemView*>(QStringLiteral("dbgPesquisas")))
                tecla(grade, Qt::Key_Return);
        }
        if (w->isVisible())
            w->close();
    });
    fecha.start(0);
    fechaBusca.start(0);

    const FormRegistry& registro = fPrincipal().formularios();
    std::set<QString> ausentes;
    for (const Entrada& e : entradasQueAbrem()) {
        SCOPED_TRACE(e.classe.toStdString());
        abertas.clear();
        dialogs.clear();
        fPrincipal().abreFormulario(e.classe, e.titulo, e.codigo, e.modulo);
        const QString naoDisponivel = e.titulo + QStringLiteral(": janela ainda não disponível nesta versão.");
        if (!registro.find(e.classe)) {
            ausentes.insert(e.classe);
            EXPECT_EQ(dialogs.messageTexts(), QStringList{naoDisponivel});
            continue;
        }
        EXPECT_FALSE(dialogs.messageTexts().contains(naoDisponivel));
        // The window the registry makes for the class (a shared window under its own name).
        const std::unique_ptr<QWidget> esperada((*registro.find(e.classe))());
        EXPECT_EQ(abertas.value(0), QString::fromLatin1(esperada->metaObject()->className()) + QLatin1Char('/')
                                        + esperada->objectName())
            << dialogs.messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    fecha.stop();
    fechaBusca.stop();
    fPrincipal().hide();
    EXPECT_EQ(botoesMudos, QStringList()) << "look-up buttons that open no search window";
    EXPECT_FALSE(buscas.isEmpty());
    // The registers' own menus open only built windows.
    EXPECT_EQ(menusRegistro, QStringList()) << "register menu entries whose window is not built";
    // The stores register's look-ups, with a row to find each, put the chosen code back.
    EXPECT_TRUE(devolvidos.contains(QStringLiteral("TfLojas.MUN_CODIGO"))) << devolvidos.join(' ').toStdString();
    EXPECT_TRUE(devolvidos.contains(QStringLiteral("TfLojas.GPL_CODIGO"))) << devolvidos.join(' ').toStdString();

    QStringList lista;
    for (const QString& c : ausentes)
        lista << QLatin1Char('`') + c + QLatin1Char('`');
    std::cout << "Not built yet (" << ausentes.size() << "): " << lista.join(QStringLiteral(", ")).toStdString()
              << std::endl;
    const std::set<QString> readme = naoConstruidasNoReadme();
    QStringList aMais, aMenos;
    for (const QString& c : ausentes)
        if (!readme.count(c))
            aMenos << c;
    for (const QString& c : readme)
        if (!ausentes.count(c))
            aMais << c;
    EXPECT_EQ(aMenos, QStringList()) << "absent, but not in the README's list of what is not built yet";
    EXPECT_EQ(aMais, QStringList()) << "in the README's list of what is not built yet, but built";
}
