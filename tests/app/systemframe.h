// The frame the system windows' tests share: an upgraded database with an administrator, a
// user and two supervisors (passwords stored hashed), the shared data module with its session,
// and recorded dialogs.
#pragma once

#include "data/dataset/sqlconnection.h"
#include "data/modules/dma.h"
#include "data/senhasusuarios.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/recordingdialogs.h"

#include <QLineEdit>
#include <QPushButton>

// Rights text with "S" (or `mark`) at the given positions and "N" elsewhere, `length` long.
inline QString direitos(std::initializer_list<int> positions, int length = 60, QChar mark = QLatin1Char('S'))
{
    QString text(length, QLatin1Char('N'));
    for (int p : positions)
        text[p - 1] = mark;
    return text;
}

struct SystemFrame {
    SystemFrame() : db(upgradedTemplate()), con(db.attachment())
    {
        exec(db.attachment(), {
            QStringLiteral("INSERT INTO LOJAS (LOJ_CODIGO, LOJ_NOME, LOJ_NOMEABR) VALUES (1, 'MATRIZ', 'MTZ')"),
            QStringLiteral("INSERT INTO USUARIOS (USU_CODIGO, USU_APELIDO, USU_SITUACAO, USU_PERFIS, USU_PERCDESC) "
                           "VALUES (1, 'ADMIN', 'A', '', 0)"),
            QStringLiteral("INSERT INTO USUARIOS (USU_CODIGO, USU_APELIDO, USU_SITUACAO, USU_PERFIS, USU_PERCDESC) "
                           "VALUES (5, 'JOAO', 'A', '%1', 0)").arg(direitos({9, 42})),
            QStringLiteral("INSERT INTO USUARIOS (USU_CODIGO, USU_APELIDO, USU_SITUACAO, USU_PERFIS, USU_PERCDESC) "
                           "VALUES (2, 'CHEFE', 'A', '%1', 99.99)").arg(direitos({11}, 60, QLatin1Char('T'))),
            QStringLiteral("INSERT INTO USUARIOS (USU_CODIGO, USU_APELIDO, USU_SITUACAO, USU_PERFIS, USU_PERCDESC) "
                           "VALUES (3, 'GERENTE', 'A', '%1', 100)").arg(direitos({11, 12})),
        });
        for (int user : {1, 2, 3, 5})
            AtualizaSenhasUsuarios(con, user, QStringLiteral("SENHA%1").arg(user), QStringLiteral("I"));
        dma.tentativasSenha() = PasswordAttempts([this] { return agora; });
    }
    // The login as the session holds it (rights read at the login).
    void login(int user, const QString& perfis, const QString& apelido = QStringLiteral("JOAO"))
    {
        LoginSession& s = dma.sessao();
        s.usuario = user;
        s.user = {{QStringLiteral("USU_CODIGO"), user}, {QStringLiteral("USU_PERFIS"), perfis},
                  {QStringLiteral("USU_APELIDO"), apelido}};
        s.loja = 1;
        s.store = {{QStringLiteral("LOJ_NOMEABR"), QStringLiteral("MTZ")}};
    }
    void logout() { dma.sessao() = LoginSession(); }

    TestDb db;
    SqlConnection con;
    RecordingDialogs dialogs;
    Tdma dma;
    qint64 agora = 1000;
};

template <class W>
W* filho(QWidget& parent, const char* name)
{
    return parent.findChild<W*>(QString::fromLatin1(name));
}
