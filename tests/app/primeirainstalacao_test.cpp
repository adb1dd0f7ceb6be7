// A fresh installation: the first row added through each register whose table the first start
// or the schema seeds with fixed codes saves on the first Gravar, past the seeded codes.
#include "app/faplicacoes.h"
#include "app/fempresas.h"
#include "app/fgruposlojas.h"
#include "app/fhierarquiaprodutos.h"
#include "app/flojasunidades.h"
#include "app/fmodulossistema.h"
#include "app/fperfillojas.h"
#include "app/fperfismodulossistema.h"
#include "app/fusuarios.h"
#include "data/modules/dma.h"
#include "data/modules/registrosbasicos.h"
#include "data/modules/registrousuarios.h"
#include "data/primeirainstalacao.h"
#include "registers/registrosclientes.h"
#include "stock/registrosestoqueexterno.h"
#include "tests/app/systemframe.h"
#include "tests/support/printers.h"

#include <QLabel>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Instalacao {
    Instalacao() : db(upgradedTemplate()), con(db.attachment())
    {
        EXPECT_EQ(criaPrimeiraInstalacao(con, u"ZENTRA1"_s), QString());
        LoginSession& s = dma.sessao();
        s.usuario = 1;
        s.user = {{u"USU_CODIGO"_s, 1}, {u"USU_PERFIS"_s, QString(500, u'S')}, {u"USU_APELIDO"_s, u"ZENTRAVOLO"_s}};
        s.loja = 1;
        s.store = {{u"LOJ_NOMEABR"_s, u"LOJA 1"_s}};
    }
    TestDb db;
    SqlConnection con;
    RecordingDialogs dialogs;
    Tdma dma;
};

}  // namespace

TEST(PrimeiraInstalacao, TheFirstRowOfEachSeededRegisterSavesOnTheFirstGravar)
{
    Instalacao f;
    RegistroUsuarios usuarios{f.con, [&f] { return f.dma.sessao().usuario; }, nullptr};
    RegistrosBasicos basicos{f.con, listasDoLogin(), contextoDoLogin()};
    RegistrosClientes clientes{f.con, listasDoLogin(), contextoDoLogin()};
    RegistrosEstoqueExterno estoque{f.con, listasDoLogin(), contextoDoLogin()};

    struct Case {
        const char* behaviour;
        std::function<TfModelo*()> form;
        QString table, key;
        QList<QPair<QString, QString>> values;  // a value "SELECT ..." is read when the case runs
    };
    const Case cases[] = {
        {"users", [&] { return new TfUsuarios(usuarios, f.con); }, u"USUARIOS"_s, u"USU_CODIGO"_s,
         {{u"USU_APELIDO"_s, u"MARIA"_s}}},
        {"store groups", [&] { return new TfGruposLojas(basicos, f.con); }, u"GRUPOSLOJAS"_s, u"GPL_CODIGO"_s,
         {{u"GPL_DESCRICAO"_s, u"GERAL"_s}}},
        {"store units", [&] { return new TfLojasUnidades(estoque, f.con); }, u"LOJASUNIDADES"_s, u"LUN_CODIGO"_s,
         {{u"LUN_NOME"_s, u"DEPOSITO"_s}, {u"LUN_UF"_s, u"CE"_s}}},
        {"companies", [&] { return new TfEmpresas(clientes, f.con); }, u"EMPRESAS"_s, u"EMP_CODIGO"_s,
         {{u"EMP_NOME"_s, u"FABRICA"_s}}},
        {"sectors", [&] { return new TfSetores(basicos, f.con); }, u"SETORES"_s, u"SET_CODIGO"_s,
         {{u"SET_DESCRICAO"_s, u"INFORMATICA"_s}}},
        {"lines", [&] { return new TfLinhas(basicos, f.con); }, u"LINHAS"_s, u"LIN_CODIGO"_s,
         {{u"LIN_DESCRICAO"_s, u"NOTEBOOKS"_s}, {u"SET_CODIGO"_s, u"SELECT MIN(SET_CODIGO) FROM SETORES"_s}}},
        {"store parameter definitions", [&] { return new TfPerfilLojas(basicos, f.con); }, u"PERFIL_LOJAS"_s,
         u"PFL_CODIGO"_s, {{u"PFL_DESCRICAO"_s, u"NOVO PARAMETRO"_s}}},
        {"applications", [&] { return new TfAplicacoes(basicos, f.con); }, u"APLICACOES"_s, u"APL_CODIGO"_s,
         {{u"APL_DESCRICAO"_s, u"RETAGUARDA"_s}}},
        {"modules", [&] { return new TfModulosSistema(basicos, f.con); }, u"MODULOSSISTEMA"_s, u"MDS_CODIGO"_s,
         {{u"MDS_DESCRICAO"_s, u"NOVO MODULO"_s}, {u"APL_CODIGO"_s, u"SELECT MIN(APL_CODIGO) FROM APLICACOES"_s}}},
        {"module permissions", [&] { return new TfPerfisModulosSistema(basicos, f.con); }, u"PERFIL_MODULOSSISTEMA"_s,
         u"PMS_CODIGO"_s,
         {{u"PMS_DESCRICAO"_s, u"NOVA PERMISSAO"_s}, {u"MDS_CODIGO"_s, u"SELECT MIN(MDS_CODIGO) FROM MODULOSSISTEMA"_s}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const auto contagem = [&] { return value(f.db.attachment(), u"SELECT COUNT(*) FROM %1"_s.arg(c.table)).toInt(); };
        const int antes = contagem();
        const QString maior = value(f.db.attachment(), u"SELECT COALESCE(MAX(%1), 0) FROM %2"_s.arg(c.key, c.table));
        std::unique_ptr<TfModelo> form(c.form());
        f.dialogs.clear();
        f.dialogs.answer(MsgAnswer::Nao);  // no further row
        form->btnAdicionarClick();
        for (const auto& [campo, valor] : c.values)
            form->cds().fieldByName(campo).setValue(valor.startsWith(u"SELECT "_s) ? value(f.db.attachment(), valor) : valor);
        if (auto* senha = form->findChild<QLineEdit*>(u"edtSenha"_s))
            senha->setText(u"ABCDEF"_s);
        form->btnGravarClick();
        EXPECT_EQ(f.dialogs.messageTexts(), QStringList());
        EXPECT_EQ(contagem(), antes + 1);
        EXPECT_EQ(value(f.db.attachment(), u"SELECT MAX(%1) FROM %2"_s.arg(c.key, c.table)).toInt(), maior.toInt() + 1);
    }
    // The administrator took code 1: the first user added is 2.
    EXPECT_EQ(value(f.db.attachment(), u"SELECT USU_APELIDO FROM USUARIOS WHERE USU_CODIGO = 2"_s), u"MARIA"_s);
}
