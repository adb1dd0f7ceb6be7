// A change the database refuses (a duplicate key, a row still referred to, a value a check
// refuses) reaches the user once, in Portuguese, naming the row, with the database's own text
// as the detail.
#include "app/fgruposlojas.h"
#include "data/modules/registrosbasicos.h"
#include "tests/app/systemframe.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(RecusaDoBanco, OneMessageInPortugueseNamingTheRowWithTheDatabasesText)
{
    SystemFrame f;
    exec(f.db.attachment(), {
        u"INSERT INTO GRUPOSLOJAS (GPL_CODIGO, GPL_DESCRICAO) VALUES (1, 'GERAL')"_s,
        u"INSERT INTO GRUPOSLOJAS (GPL_CODIGO, GPL_DESCRICAO) VALUES (2, 'USADO')"_s,
        u"UPDATE LOJAS SET GPL_CODIGO = 2 WHERE LOJ_CODIGO = 1"_s,
        u"CREATE UNIQUE INDEX UQ_GPL_TESTE ON GRUPOSLOJAS (GPL_DESCRICAO)"_s,
        u"ALTER TABLE GRUPOSLOJAS ADD CONSTRAINT CK_GPL_TESTE CHECK (GPL_DESCRICAO <> 'PROIBIDO')"_s,
        u"ALTER TABLE LOJAS ADD CONSTRAINT FK_LOJ_GPL_TESTE FOREIGN KEY (GPL_CODIGO) REFERENCES GRUPOSLOJAS"_s,
        u"ALTER SEQUENCE GEN_CODIGOGPL RESTART WITH 10"_s,
    });
    f.login(1, QString(), u"ADMIN"_s);
    RegistrosBasicos basicos{f.con, listasDoLogin(), contextoDoLogin()};
    TfGruposLojas form(basicos, f.con);

    struct Case { const char* behaviour; QString descricao; QString portugues; const char* detalhe; };
    const Case cases[] = {
        {"a duplicate key", u"GERAL"_s, u"Já existe um registro com a mesma chave de GRUPOSLOJAS (GPL_CODIGO = 11)."_s,
         "UQ_GPL_TESTE"},
        {"a check", u"PROIBIDO"_s, u"O registro GRUPOSLOJAS (GPL_CODIGO = 12) tem um valor que o banco de dados não aceita."_s,
         "CK_GPL_TESTE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        f.dialogs.clear();
        form.btnAdicionarClick();
        form.cds().fieldByName(u"GPL_DESCRICAO"_s).setValue(c.descricao);
        form.btnGravarClick();
        const QStringList shown = f.dialogs.messageTexts();
        ASSERT_EQ(shown.size(), 1) << shown.join(u'|').toStdString();
        EXPECT_TRUE(shown[0].startsWith(u"Transação não efetivada no banco de dados !\r\rMensagem Original:\r"_s + c.portugues
                                        + u"\rDetalhe: "_s))
            << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains(QLatin1String(c.detalhe))) << shown[0].toStdString();
        EXPECT_TRUE(form.editando());  // what was typed stays, to be corrected
        form.btnDesfazerClick();
    }

    // A group a store still belongs to is not deleted.
    f.dialogs.clear();
    form.localizaCodigo(u"2"_s);
    form.btnExcluirClick();  // Sim, Sim
    const QStringList shown = f.dialogs.messageTexts();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown[0].startsWith(u"Transação não efetivada no banco de dados!\rO registro GRUPOSLOJAS (GPL_CODIGO = 2) "
                                    u"não pode ser excluído: outros registros se referem a ele.\rDetalhe: "_s))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(u"FK_LOJ_GPL_TESTE"_s)) << shown[0].toStdString();
    EXPECT_EQ(value(f.db.attachment(), u"SELECT COUNT(*) FROM GRUPOSLOJAS WHERE GPL_CODIGO = 2"_s), u"1"_s);
}
