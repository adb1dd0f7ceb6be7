// The time clock's punch: the three ways a store punches, and what each writes or refuses.
#include "app/batidaponto.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "tests/app/systemframe.h"
#include "tests/support/printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Ponto : SystemFrame {
    Ponto()
    {
        exec(db.attachment(), {u"INSERT INTO FUNCIONARIOS (FUN_CODIGO, FUN_NOME, FUN_APELIDO, LOJ_CODIGO) "
                               u"VALUES (7, 'MARIA LIMA', 'MARIA', 1)"_s});
        login(5, direitos({9}));
        s.logado = [] { return true; };
        s.modo = [this] { return modo; };
        s.funcionarioExiste = [](int f) { return f == 7; };
        s.usuarioLivre = [this] { return livre; };
        s.funcionarioDoUsuario = [] { return 7; };
        s.pedeTexto = [this](const QString&, const QString&) -> std::optional<QString> {
            if (respostas.isEmpty())
                return std::nullopt;
            return respostas.takeFirst();
        };
        s.confereDigital = [this](int) { return digital; };
        s.iniciaPrograma = [this](const QString& p) {
            iniciados << p;
            return true;
        };
        s.raiz = raiz.path();
        s.autorizaSupervisor = [this] { return autoriza; };
        s.abreLivroPonto = [this] { ++livros; };
    }
    void bate(QStringList r)
    {
        respostas = std::move(r);
        BatidaPonto(con, s).actBaterPontoExecute();
    }
    // The employee's row of a day: the six times, "-" where empty.
    QString dia(const QDate& d)
    {
        Transaction tx(db.attachment());
        Statement q(tx, u"SELECT PON_HORA_ENTRADA_MANHA, PON_HORA_SAIDA_MANHA, PON_HORA_ENTRADA_TARDE, "
                        u"PON_HORA_SAIDA_TARDE, PON_HORA_ENTRADA_NOITE, PON_HORA_SAIDA_NOITE FROM PONTO "
                        u"WHERE FUN_CODIGO = 7 AND PON_DATA = :D"_s);
        q.bind("D", d);
        q.execute();
        if (!q.fetch())
            return u"sem linha"_s;
        QStringList v;
        for (int i = 0; i < 6; ++i)
            v << (q.isNull(i) ? u"-"_s : u"H"_s);
        return v.join(u' ');
    }
    QDate hoje()
    {
        Transaction tx(db.attachment());
        Statement q(tx, u"SELECT CURRENT_DATE FROM RDB$DATABASE"_s);
        q.execute();
        q.fetch();
        return q.asDate(0);
    }

    ServicosPonto s;
    QString modo = u"S"_s;
    bool livre = false;
    std::optional<bool> digital = true;
    bool autoriza = false;
    int livros = 0;
    QStringList respostas;
    QStringList iniciados;
    QTemporaryDir raiz;
};

}  // namespace

TEST(BatidaPonto, FingerprintPunchWritesTheServersTimeInTheShiftsColumn)
{
    Ponto f;
    const QDate hoje = f.hoje();
    struct Case { const char* behaviour; QStringList respostas; std::optional<bool> digital; QString dia; QStringList mensagens; };
    const Case cases[] = {
        {"an unknown employee", {u"8"_s}, true, u"sem linha"_s, {u"Funcionário Não Cadastrado"_s}},
        {"a fingerprint that does not match", {u"7"_s, u"M"_s, u"E"_s}, false, u"sem linha"_s, {u"Digital não confere"_s}},
        {"a capture not confirmed", {u"7"_s, u"M"_s, u"E"_s}, std::nullopt, u"sem linha"_s, {}},
        {"a shift other than M, T or N ends silently", {u"7"_s, u"X"_s, u"E"_s}, true, u"sem linha"_s, {}},
        {"an afternoon exit creates the day's row with it alone", {u"7"_s, u"t"_s, u"S"_s}, true,
         u"- - - H - -"_s, {u"Ponto efetuado com sucesso ! "_s}},
        {"a lower-case m is the morning", {u"7"_s, u"m"_s, u"E"_s}, true, u"H - - H - -"_s,
         {u"Ponto efetuado com sucesso!!"_s}},
        {"a second morning entry changes nothing", {u"7"_s, u"M"_s, u"e"_s}, true, u"H - - H - -"_s,
         {u"Ponto já efetuado!"_s}},
        {"a night exit without its entry records both", {u"7"_s, u"N"_s, u"S"_s}, true, u"H - - H H H"_s,
         {u"Ponto efetuado com sucesso!!"_s, u"Ponto efetuado com sucesso!!"_s}},
        {"a movement other than E or S ends silently", {u"7"_s, u"M"_s, u"X"_s}, true, u"H - - H H H"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        f.dialogs.clear();
        f.digital = c.digital;
        f.bate(c.respostas);
        EXPECT_EQ(f.dia(hoje), c.dia);
        EXPECT_EQ(f.dialogs.messageTexts(), c.mensagens);
    }
}

// The day's check and the write use the one server date read for the punch: yesterday's full
// row (the date the program started on) neither refuses nor receives today's punch.
TEST(BatidaPonto, CheckAndWriteUseTheSameServerDate)
{
    Ponto f;
    const QDate hoje = f.hoje();
    exec(f.db.attachment(), {u"INSERT INTO PONTO (PON_DATA, FUN_CODIGO, PON_HORA_ENTRADA_MANHA) "
                             u"VALUES (CURRENT_DATE - 1, 7, '08:00')"_s});
    f.bate({u"7"_s, u"M"_s, u"E"_s});
    EXPECT_EQ(f.dialogs.messageTexts(), QStringList{u"Ponto efetuado com sucesso ! "_s});
    EXPECT_EQ(f.dia(hoje), u"H - - - - -"_s);
    EXPECT_EQ(f.dia(hoje.addDays(-1)), u"H - - - - -"_s);
}

TEST(BatidaPonto, AFailedPunchShowsTheDatabasesMessage)
{
    Ponto f;
    exec(f.db.attachment(), {
        u"CREATE EXCEPTION E_PONTO_FECHADO 'Ponto fechado para a loja'"_s,
        u"CREATE TRIGGER T_PONTO_FECHADO FOR PONTO BEFORE INSERT OR UPDATE AS BEGIN EXCEPTION E_PONTO_FECHADO; END"_s,
    });
    f.bate({u"7"_s, u"T"_s, u"E"_s});
    ASSERT_EQ(f.dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(f.dialogs.lastMessage().startsWith(u"ATENÇÃO: Transações não efetivadas no banco de dados\n"_s))
        << f.dialogs.lastMessage().toStdString();
    EXPECT_TRUE(f.dialogs.lastMessage().contains(u"Ponto fechado para a loja"_s));
    EXPECT_EQ(f.dia(f.hoje()), u"sem linha"_s);
}

TEST(BatidaPonto, ExternalProgramStartsUnlessTheDayIsComplete)
{
    Ponto f;
    f.modo = u"O"_s;
    f.bate({});
    EXPECT_EQ(f.dialogs.lastMessage(), u"Arquivo Ponto.exe"_s);
    EXPECT_TRUE(f.iniciados.isEmpty());

    QDir(f.raiz.path()).mkpath(u"exec"_s);
    QFile programa(f.raiz.filePath(u"exec/ponto.exe"_s));
    ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
    programa.close();
    f.dialogs.clear();
    f.bate({});
    EXPECT_EQ(f.iniciados.size(), 1);
    EXPECT_TRUE(f.dialogs.messageTexts().isEmpty());

    exec(f.db.attachment(), {u"INSERT INTO PONTO (PON_DATA, FUN_CODIGO, PON_HORA_ENTRADA_MANHA, PON_HORA_SAIDA_MANHA, "
                             u"PON_HORA_ENTRADA_TARDE, PON_HORA_SAIDA_TARDE) "
                             u"VALUES (CURRENT_DATE, 7, '08:00', '12:00', '13:00', '18:00')"_s});
    f.bate({});
    EXPECT_EQ(f.dialogs.lastMessage(), u"Usuário já efetuou todas as batidas do ponto"_s);
    EXPECT_EQ(f.iniciados.size(), 1);

    f.livre = true;  // a free user starts it without the day's check
    f.bate({});
    EXPECT_EQ(f.iniciados.size(), 2);
}

TEST(BatidaPonto, TimeBookNeedsAFreshSupervisorAnswer)
{
    Ponto f;
    f.modo = u"N"_s;
    f.bate({});
    EXPECT_EQ(f.livros, 0);
    EXPECT_EQ(f.dialogs.lastMessage(), u"Acesso Negado!"_s);
    f.autoriza = true;
    f.bate({});
    EXPECT_EQ(f.livros, 1);

    // Through the opener: a user without module 286 cannot open the password dialog, and an
    // earlier authorisation left in the shared answer does not open the book.
    ServicosPonto padrao = ServicosPonto::padrao(f.con);
    padrao.modo = [] { return QString(); };
    int livros = 0;
    padrao.abreLivroPonto = [&livros] { ++livros; };
    f.dma.lResposta = true;
    f.dialogs.clear();
    BatidaPonto(f.con, padrao).actBaterPontoExecute();
    EXPECT_EQ(livros, 0);
    EXPECT_EQ(f.dialogs.messageTexts(), (QStringList{u"Usuário sem acesso!"_s, u"Acesso Negado!"_s}));

    f.logout();
    f.dialogs.clear();
    BatidaPonto(f.con, padrao).actBaterPontoExecute();
    EXPECT_EQ(f.dialogs.messageTexts(), QStringList{u"Nenhum usuário logado!!"_s});
}
