#include "data/modules/registrosbasicos.h"
#include "registers/dmc.h"
#include "registers/dmcal.h"
#include "registers/registrosclientes.h"
#include "core/secrets.h"
#include "tests/registers/registersfixture.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/thrown.h"

#include <gtest/gtest.h>

namespace {

Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

// A register opened empty with a new record appended.
Dataset& novo(Register& reg)
{
    reg.openOn(QVariant());
    reg.cds().append();
    return reg.cds();
}

QString set(Dataset& ds, const QString& field, const QVariant& value)
{
    return thrownMessage([&] { ds.fieldByName(field).setValue(value); });
}

}  // namespace

TEST(Fornecedores, DocumentIsCheckedAndAnotherSuppliersIsRefusedKeepingWhatWasTyped)
{
    RegistersFixture f;
    RegistrosBasicos b(f.con, f.resolver(), f.contexto());
    Dataset& cred = novo(b.registro(u"Cred"_s));
    cred.fieldByName(u"CRE_NOME"_s).setValue(u"NOVO"_s);
    struct Case { const char* behaviour; const char* document; QString message; qint64 codigoRetorno; };
    const Case cases[] = {
        {"a valid CNPJ of nobody is accepted", "11222333000181", u"(nothing thrown)"_s, -1},
        {"a CPF with a wrong check digit", "11144477736", u"CPF inválido!!!"_s, -1},
        {"a CNPJ with a wrong check digit", "11222333000182", u"CNPJ inválido!!!"_s, -1},
        {"twelve characters", "123456789012", u"DOCUMENTO digitado incorretamente!!!"_s, -1},
        {"another supplier's CPF", "11144477735", u"CPF já cadastrado!!!"_s, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(set(cred, u"CRE_CNPJ"_s, QString::fromLatin1(c.document)), c.message);
        EXPECT_EQ(CodigoRetorno(), c.codigoRetorno);
    }
    // The record being typed stays: nothing jumped to the other supplier.
    EXPECT_EQ(cred.state(), Dataset::State::Insert);
    EXPECT_EQ(cred.fieldByName(u"CRE_NOME"_s).asString(), u"NOVO"_s);
    EXPECT_EQ(cred.fieldByName(u"CRE_CNPJ"_s).asString(), u"11222333000181"_s);

    // Supplier 1 re-typing its own document is no duplicate.
    cred.cancel();
    b.registro(u"Cred"_s).openOn(1);
    cred.edit();
    EXPECT_EQ(set(cred, u"CRE_CNPJ"_s, u"11144477735"_s), u"(nothing thrown)"_s);
    cred.cancel();
}

TEST(Fornecedores, PostalCodeOfTheCacheFillsTheAddressWithTheCachesState)
{
    RegistersFixture f;
    RegistrosBasicos b(f.con, f.resolver(), f.contexto());
    Dataset& cred = novo(b.registro(u"Cred"_s));
    cred.fieldByName(u"CRE_UF"_s).setValue(u"CE"_s);
    cred.fieldByName(u"CRE_CEP"_s).setValue(u"01000000"_s);
    EXPECT_EQ(cred.fieldByName(u"CRE_ENDERECO"_s).asString(), u"AVENIDA PAULISTA, "_s);
    EXPECT_EQ(cred.fieldByName(u"CRE_BAIRRO"_s).asString(), u"BELA VISTA"_s);
    EXPECT_EQ(cred.fieldByName(u"CRE_UF"_s).asString(), u"SP"_s);  // the cache's state, not a fixed one
    cred.fieldByName(u"CRE_CEP"_s).setValue(u"99999999"_s);         // unknown: nothing changes
    EXPECT_EQ(cred.fieldByName(u"CRE_UF"_s).asString(), u"SP"_s);
}

TEST(Fornecedores, NewSupplierGetsACodeAndAnAccountingCodeAndCodeChecksRefuse)
{
    RegistersFixture f;
    RegistrosBasicos b(f.con, f.resolver(), f.contexto());
    exec(f.db.attachment(), {u"ALTER SEQUENCE GEN_CODIGOCRECONTABIL RESTART WITH 500"_s});
    Dataset& cred = novo(b.registro(u"Cred"_s));
    struct Case { const char* field; QVariant value; QString message; };
    const Case cases[] = {
        {"MUN_CODIGO", 999, u"MUNICÍPIO não cadastrado"_s},
        {"PCC_CODIGODVP", u"9.9"_s, u"CONTA não cadastrada"_s},
        {"PCC_CODIGODVP", u"   "_s, u"(nothing thrown)"_s},
        {"PLP_CODIGO", 2, u"Plano de Pagamento não cadastrado."_s},
        {"PLP_CODIGO", 1, u"(nothing thrown)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(set(cred, QString::fromLatin1(c.field), c.value), c.message);
    }
    EXPECT_EQ(cred.fieldByName(u"PLP_DESCRICAO"_s).asString(), u"A VISTA"_s);
    for (const auto& [field, value] : QList<QPair<QString, QVariant>>{
             {u"CRE_NOME"_s, u"NOVO"_s}, {u"CRE_TIPO"_s, u"F"_s}, {u"CRE_SITUACAO"_s, u"A"_s},
             {u"CRE_ENDERECO"_s, u"RUA"_s}, {u"CRE_CEP"_s, u"60000000"_s}, {u"CRE_UF"_s, u"CE"_s},
             {u"MUN_CODIGO"_s, 2304400}})
        cred.fieldByName(field).setValue(value);
    EXPECT_EQ(cred.fieldByName(u"MUN_NOME"_s).asString(), u"FORTALEZA"_s);
    cred.post();
    ASSERT_EQ(cred.applyUpdates(0), 0);
    EXPECT_EQ(cred.fieldByName(u"CRE_CODIGOCONTABIL"_s).asInteger(), 501);
    EXPECT_EQ(CodigoRetorno(), cred.fieldByName(u"CRE_CODIGO"_s).asLargeInt());

    Dataset& ipga = novo(b.registro(u"Ipga"_s));
    EXPECT_EQ(set(ipga, u"CRE_CODIGO"_s, 2), u"FORNECEDOR está inativo"_s);
    EXPECT_EQ(set(ipga, u"CRE_CODIGO"_s, 77), u"FORNECEDOR não cadastrado"_s);
    EXPECT_EQ(set(ipga, u"CRE_CODIGO"_s, 1), u"(nothing thrown)"_s);
    EXPECT_EQ(ipga.fieldByName(u"CRE_NOME"_s).asString(), u"FORNECEDOR ATIVO"_s);
}

TEST(Clientes, DocumentChecksLeaveOutTheCustomerBeingEdited)
{
    RegistersFixture f;
    RegistrosClientes c(f.con, f.resolver(), f.contexto());
    Register& reg = c.registro(u"Clie"_s);
    Dataset& clie = novo(reg);
    struct Case { const char* behaviour; const char* tipo; const char* document; QString message; };
    const Case cases[] = {
        {"another customer's CPF", "F", "52998224725", u"CPF já cadastrado no código: 1"_s},
        {"a type P customer may share a CPF", "P", "52998224725", u"(nothing thrown)"_s},
        {"a CPF with a wrong check digit", "F", "52998224724", u"CPF Inválido"_s},
        {"a CNPJ with a wrong check digit", "F", "11222333000182", u"CNPJ Inválido"_s},
        {"a valid CNPJ", "F", "11222333000181", u"(nothing thrown)"_s},
        {"twelve characters", "F", "123456789012", u"DOCUMENTO digitado incorretamente"_s},
        {"blank", "F", "   ", u"(nothing thrown)"_s},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.behaviour);
        clie.fieldByName(u"CLI_TIPO"_s).setValue(QString::fromLatin1(k.tipo));
        EXPECT_EQ(set(clie, u"CLI_CPF_CNPJ"_s, QString::fromLatin1(k.document)), k.message);
    }
    clie.cancel();
    reg.openOn(1);
    clie.edit();
    EXPECT_EQ(set(clie, u"CLI_CPF_CNPJ"_s, u"52998224725"_s), u"(nothing thrown)"_s);  // its own document
    clie.cancel();
}

TEST(Clientes, StoreSexMunicipalityAndPostalCodeCompleteTheRecord)
{
    RegistersFixture f;
    RegistrosClientes c(f.con, f.resolver(), f.contexto());
    Dataset& clie = novo(c.registro(u"Clie"_s));
    clie.fieldByName(u"PAI_CODIGO"_s).setValue(1600);
    EXPECT_EQ(set(clie, u"LOJ_CODIGO"_s, 9), u"LOJA não cadastrada"_s);
    clie.fieldByName(u"LOJ_CODIGO"_s).setValue(1);
    EXPECT_EQ(clie.fieldByName(u"PAI_CODIGO"_s).asInteger(), 1058);  // even over another country
    EXPECT_EQ(clie.fieldByName(u"GPL_CODIGO"_s).asInteger(), 7);
    clie.fieldByName(u"CLI_NACIONALIDADE"_s).setValue(u"ARGENTINA"_s);
    clie.fieldByName(u"CLI_SEXO"_s).setValue(u"M"_s);
    EXPECT_EQ(clie.fieldByName(u"CLI_NACIONALIDADE"_s).asString(), u"BRASILEIRO"_s);
    EXPECT_EQ(clie.fieldByName(u"CLI_SEXO"_s).displayText(), u"MASCULINO"_s);
    EXPECT_EQ(set(clie, u"MUN_CODIGO"_s, 1), u"MUNICÍPIO não cadastrado"_s);
    clie.fieldByName(u"MUN_CODIGO"_s).setValue(2304400);
    EXPECT_EQ(clie.fieldByName(u"CLI_UF"_s).asString(), u"CE"_s);

    clie.fieldByName(u"CLI_CEP"_s).setValue(u"60000000"_s);
    EXPECT_EQ(clie.fieldByName(u"CLI_ENDERECO"_s).asString(), u"RUA DAS FLORES, "_s);
    EXPECT_EQ(clie.fieldByName(u"CLI_BAIRRO"_s).asString(), u"ALDEOTA"_s);
    f.setParameter(229, u"N"_s);
    clie.fieldByName(u"CLI_CEP"_s).setValue(u"99999999"_s);  // not in the cache: the store's address
    EXPECT_EQ(clie.fieldByName(u"CLI_ENDERECO"_s).asString(), u"RUA DA LOJA, 100"_s);
    EXPECT_EQ(clie.fieldByName(u"CLI_BAIRRO"_s).asString(), u"CENTRO"_s);

    struct Case { const char* field; QVariant value; QString message; };
    const Case cases[] = {
        {"EMP_CODIGO", 9, u"EMPRESA não cadastrada"_s},      {"COJ_CODIGO", 9, u"CONJUGE não cadastrado"_s},
        {"LOC_CODIGO", 9, u"LOCALIDADE não cadastrada"_s},   {"CCA_CODIGO", 9, u"CARTEIRA não cadastrada"_s},
        {"ROT_CODIGO", 9, u"ROTA não Cadastrada"_s},         {"FUN_CODIGO", 9, u"VENDEDOR não cadastrado"_s},
        {"GPL_CODIGO", 9, u"GRUPO não cadastrado"_s},        {"PAI_CODIGO", 9, u"PAÍS não cadastrado"_s},
        {"PAI_CODIGO", 0, u"(nothing thrown)"_s},
        {"PRE_CODIGO", 9, u"Prestador de Serviços não cadastrado"_s},
        {"BAS_CODIGO", 9, u"BANDEIRA não cadastrada"_s},     {"FUN_CODIGO", QVariant(), u"(nothing thrown)"_s},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.field);
        EXPECT_EQ(set(clie, QString::fromLatin1(k.field), k.value), k.message);
    }
    EXPECT_EQ(set(clie, u"PRE_CODIGO"_s, 3), u"(nothing thrown)"_s);
    EXPECT_EQ(clie.fieldByName(u"PRE_APELIDO"_s).asString(), u"PEDRINHO"_s);
}

TEST(Clientes, PointsAreWorthTheStoresValueAndDetailsRefuseDuplicates)
{
    RegistersFixture f;
    exec(f.db.attachment(), {u"UPDATE CLIENTES SET CLI_QTDPONTOS = 10, LOJ_CODIGO = 1 WHERE CLI_CODIGO = 1"_s,
                             u"INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME) VALUES (2, 'SEM LOJA')"_s});
    RegistrosClientes c(f.con, f.resolver(), f.contexto());
    Register& reg = c.registro(u"Clie"_s);
    reg.openOn(1);
    EXPECT_EQ(reg.cds().fieldByName(u"CLI_TOTPONTUACAO"_s).asCurrency(), money("5"));
    reg.openOn(2);
    EXPECT_EQ(reg.cds().fieldByName(u"CLI_TOTPONTUACAO"_s).asCurrency(), Currency());

    reg.openOn(1);
    Dataset& refe = reg.detail(u"Refe"_s);
    refe.append();
    refe.fieldByName(u"REF_CODIGO"_s).setValue(1);
    EXPECT_EQ(refe.fieldByName(u"REF_NOME"_s).asString(), u"LOJA X"_s);
    refe.post();
    refe.append();
    EXPECT_EQ(set(refe, u"REF_CODIGO"_s, 1), u"REFERÊNCIA já existente neste cliente"_s);
    EXPECT_EQ(set(refe, u"REF_CODIGO"_s, 9), u"REFERÊNCIA não cadastrada"_s);
    refe.fieldByName(u"REF_CODIGO"_s).setValue(2);
    refe.post();
    Dataset& cont = reg.detail(u"Cont"_s);
    cont.append();
    cont.fieldByName(u"CTC_NOME"_s).setValue(u"RECEPÇÃO"_s);
    cont.post();
    Dataset& lipa = reg.detail(u"Lipa"_s);
    lipa.append();
    EXPECT_EQ(set(lipa, u"LOJ_CODIGO"_s, 9), u"LOJA não cadastrada"_s);
    lipa.fieldByName(u"LOJ_CODIGO"_s).setValue(2);
    EXPECT_EQ(lipa.fieldByName(u"LOJ_NOMEABR"_s).asString(), u"FILIAL"_s);
    lipa.post();
    ASSERT_EQ(reg.cds().applyUpdates(0), 0);
    reg.openOn(1);
    EXPECT_EQ(reg.detail(u"Refe"_s).recordCount(), 2);
    EXPECT_EQ(reg.detail(u"Lipa"_s).recordCount(), 1);
    ASSERT_EQ(reg.detail(u"Cont"_s).recordCount(), 1);
    EXPECT_GT(reg.detail(u"Cont"_s).fieldByName(u"CTC_CODIGO"_s).asInteger(), 0);

    Register& rota = c.registro(u"Rota"_s);
    Dataset& r = novo(rota);
    r.fieldByName(u"ROT_NOME"_s).setValue(u"ROTA"_s);
    EXPECT_EQ(set(r, u"ZON_CODIGO"_s, 9), u"ZONA não cadastrada"_s);
    Dataset& ltfu = rota.detail(u"Ltfu"_s);
    ltfu.append();
    EXPECT_EQ(set(ltfu, u"FUN_CODIGO"_s, 9), u"FUNCIONÁRIO não cadastrado"_s);
    ltfu.fieldByName(u"FUN_CODIGO"_s).setValue(5);
    EXPECT_EQ(ltfu.fieldByName(u"FUN_APELIDO"_s).asString(), u"ZE"_s);
    ltfu.post();
    ltfu.append();
    EXPECT_EQ(set(ltfu, u"FUN_CODIGO"_s, 5), u"FUNCIONÁRIO já existente nesta rota"_s);
    ltfu.cancel();
    Dataset& ltpr = rota.detail(u"Ltpr"_s);
    ltpr.append();
    ltpr.fieldByName(u"PRE_CODIGO"_s).setValue(3);
    ltpr.post();
    Dataset& bair = rota.detail(u"Bair"_s);
    bair.append();
    bair.fieldByName(u"BAI_NOME"_s).setValue(u"ALDEOTA"_s);
    bair.post();
    ASSERT_EQ(r.applyUpdates(0), 0);
    rota.openOn(r.fieldByName(u"ROT_CODIGO"_s).value());
    EXPECT_EQ(rota.detail(u"Ltfu"_s).recordCount(), 1);
    EXPECT_EQ(rota.detail(u"Ltpr"_s).fieldByName(u"PRE_APELIDO"_s).asString(), u"PEDRINHO"_s);
    EXPECT_GT(rota.detail(u"Bair"_s).fieldByName(u"BAI_CODIGO"_s).asInteger(), 0);
}

TEST(Clientes, RemoteDatabasePasswordIsKeptEncryptedAndShownMasked)
{
    RegistersFixture f;
    RegistrosClientes c(f.con, f.resolver(), f.contexto());
    Dataset& dad = novo(c.registro(u"DadEnd"_s));
    for (const auto& [field, value] : QList<QPair<QString, QVariant>>{
             {u"DAD_HOST"_s, u"servidor"_s}, {u"DAD_PORTA"_s, 3050}, {u"DAD_CAMINHO"_s, u"/x.fdb"_s},
             {u"DAD_CNPJ"_s, u"11222333000181"_s}, {u"DAD_ID"_s, 1}, {u"DAD_USER"_s, u"SYSDBA"_s}})
        dad.fieldByName(field).setValue(value);
    Field& senha = dad.fieldByName(u"DAD_PASSWORD"_s);
    senha.setAsString(u"segredo"_s);
    EXPECT_TRUE(senha.secret());
    EXPECT_FALSE(senha.visible());
    EXPECT_EQ(senha.displayText(), u"********"_s);
    EXPECT_NE(senha.asString(), u"segredo"_s);
    dad.post();
    ASSERT_EQ(dad.applyUpdates(0), 0);
    const QString stored = value(f.db.attachment(), u"SELECT DAD_PASSWORD FROM DADOS_ENDERECO"_s);
    EXPECT_TRUE(Secrets::isEncrypted(stored)) << stored.toStdString();
    EXPECT_EQ(Secrets::forInstallation().decrypt(stored), u"segredo"_s);
}

TEST(Clientes, HistoryStatementsBindTheirValues)
{
    RegistersFixture f;
    exec(f.db.attachment(), {
        u"INSERT INTO CONTASRECEBER (REC_NUMERO, CLI_CODIGO, REC_SITUACAO, REC_VALOR, REC_DATAVENC) "
        "VALUES (1, 1, 'A', 100, DATE '2026-01-10')"_s,
        u"INSERT INTO CONTASRECEBER (REC_NUMERO, CLI_CODIGO, REC_SITUACAO, REC_VALOR, REC_DATAVENC) "
        "VALUES (2, 1, 'A', 50, DATE '2027-01-10')"_s,
        u"INSERT INTO CONTASRECEBER (REC_NUMERO, CLI_CODIGO, REC_SITUACAO, REC_VALOR, REC_DATAVENC) "
        "VALUES (3, 1, 'P', 70, DATE '2026-01-10')"_s,
    });
    Tdmc dmcLocal(f.con, f.resolver(), f.contexto());
    Dataset& q = dmcLocal.ExecQry(ConsultaCliente::ReceberEmAberto, 1);
    EXPECT_EQ(q.fieldByName(u"QTD"_s).asInteger(), 2);
    EXPECT_EQ(q.fieldByName(u"TOTAL"_s).asCurrency(), Currency(150));
    Dataset& v = dmcLocal.ExecQry(ConsultaCliente::ReceberVencido, 1, QDate(2026, 12, 17));
    EXPECT_EQ(v.fieldByName(u"TOTAL"_s).asCurrency(), Currency(100));
    EXPECT_EQ(dmcLocal.ExecQry(ConsultaCliente::Compras, 1).fieldByName(u"QTD"_s).asInteger(), 0);
    Dataset& hisc = dmcLocal.cdsHisc();
    hisc.append();
    hisc.fieldByName(u"HCL_DESCRICAO"_s).setValue(u"EM ABERTO"_s);
    hisc.post();
    EXPECT_EQ(hisc.recordCount(), 1);
}

TEST(Produtos, AvailableStockFollowsTheStoreParameters)
{
    RegistersFixture f;
    exec(f.db.attachment(), {
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, CRE_CODIGO, GRU_CODIGO, MAR_CODIGO) VALUES ('P1', 'SOFÁ', 1, 1, 1)"_s,
        u"INSERT INTO ESTOQUE (PRO_CODIGO, LOJ_CODIGO, EST_ATUAL, EST_AVARIA, EST_USADO, EST_EXTERNO, EST_RESERVA, "
        "EST_APOIO) VALUES ('P1', 1, 100, 1, 2, 4, 8, 30)"_s,
        u"INSERT INTO ESTOQUE (PRO_CODIGO, LOJ_CODIGO, EST_ATUAL) VALUES ('P1', 2, 100)"_s,
        u"INSERT INTO ESTOQUE (PRO_CODIGO, LOJ_CODIGO, EST_ATUAL) VALUES ('P1', 3, 100)"_s,
    });
    RegistrosBasicos b(f.con, f.resolver(), f.contexto());
    Register& prod = b.registro(u"Prod"_s);
    // Parameters 106, 250, 256, 322, 397 and 398 of store 1; the expected support, loose and
    // current quantities (A 100, V 1, U 2, X 4, R 8, P 30).
    struct Case { const char* params; const char* atual; const char* apoio; const char* avulso; };
    const Case cases[] = {
        {"SSSSSS", "85", "27", "67"},  {"SNNNNN", "99", "30", "69"},  {"NSNNNN", "98", "30", "68"},
        {"NNSNNN", "96", "30", "70"},  {"NNNSNN", "92", "30", "70"},  {"SSSNNN", "93", "30", "67"},
        {"SNNSNN", "91", "30", "69"},  {"SSNSNN", "97", "30", "67"},  {"SNSSNN", "95", "30", "69"},
        {"NSSSNN", "94", "30", "68"},  {"NNSSNN", "100", "30", "70"}, {"NNNNSN", "100", "29", "70"},
        {"NNNNNS", "100", "28", "70"}, {"NNNNNN", "100", "30", "70"},
    };
    const int numbers[] = {106, 250, 256, 322, 397, 398};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        QStringList sql;
        for (int i = 0; i < 6; ++i)
            sql << u"UPDATE OR INSERT INTO CONFIG_PERFIL_LOJAS (LOJ_CODIGO, PFL_CODIGO, CPL_PERFIL) VALUES (1, %1, '%2') "
                   "MATCHING (LOJ_CODIGO, PFL_CODIGO)"_s.arg(numbers[i]).arg(QLatin1Char(c.params[i]));
        exec(f.db.attachment(), sql);
        prod.openOn(u"P1"_s);
        Dataset& esto = prod.detail(u"Esto"_s);
        // Store 2 lacks the parameters and store 3 is inactive: only store 1 shows.
        ASSERT_EQ(esto.recordCount(), 1);
        EXPECT_EQ(esto.fieldByName(u"EST_ATUAL"_s).asCurrency(), money(c.atual));
        EXPECT_EQ(esto.fieldByName(u"EST_APOIO"_s).asCurrency(), money(c.apoio));
        EXPECT_EQ(esto.fieldByName(u"EST_AVULSO"_s).asCurrency(), money(c.avulso));
        EXPECT_EQ(esto.fieldByName(u"LOJ_NOMEABR"_s).asString(), u"MATRIZ"_s);
    }
    // A price changed in the store's row is saved; the computed quantities are never written.
    Dataset& esto = prod.detail(u"Esto"_s);
    esto.edit();
    esto.fieldByName(u"PRO_PRECO1"_s).setValue(QVariant::fromValue(money("199.9")));
    esto.post();
    ASSERT_EQ(prod.cds().applyUpdates(0), 0);
    EXPECT_EQ(value(f.db.attachment(), u"SELECT PRO_PRECO1 || '|' || EST_ATUAL FROM ESTOQUE WHERE LOJ_CODIGO = 1"_s),
              u"199.9000|100.0000"_s);
}

TEST(Produtos, BarcodeIsUniqueAndGoodsKindIsChecked)
{
    RegistersFixture f;
    exec(f.db.attachment(), {
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, CRE_CODIGO, GRU_CODIGO, MAR_CODIGO, PRO_CODIGOBAR, PRO_REF) "
        "VALUES ('P1', 'SOFÁ', 1, 1, 1, '789001', 'REF-1')"_s,
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, CRE_CODIGO, GRU_CODIGO, MAR_CODIGO, PRO_CODIGOBAR) "
        "VALUES ('P2', 'MESA', 1, 1, 1, '789002')"_s,
    });
    RegistrosBasicos b(f.con, f.resolver(), f.contexto());
    EXPECT_EQ(b.produtoPorCodigoBarras(u"789002"_s), u"P2"_s);
    EXPECT_EQ(b.produtoPorReferencia(u"REF-1"_s), u"P1"_s);
    EXPECT_EQ(b.produtoPorCodigoBarras(u"' OR 1=1 --"_s), QString());
    Register& prod = b.registro(u"Prod"_s);
    Dataset& novoProduto = novo(prod);
    EXPECT_EQ(set(novoProduto, u"PRO_CODIGOBAR"_s, u"789001"_s), u"CÓDIGO já cadastrado"_s);
    EXPECT_EQ(set(novoProduto, u"PRO_CODIGOBAR"_s, u"789003"_s), u"(nothing thrown)"_s);
    EXPECT_EQ(set(novoProduto, u"GEN_CODIGO"_s, 9), u"GÊNERO não cadastrado"_s);
    novoProduto.cancel();
    prod.openOn(u"P1"_s);
    prod.cds().edit();
    EXPECT_EQ(set(prod.cds(), u"PRO_CODIGOBAR"_s, u"789001"_s), u"(nothing thrown)"_s);  // its own
    EXPECT_EQ(set(prod.cds(), u"PRO_CODIGOBAR"_s, u"789002"_s), u"CÓDIGO já cadastrado"_s);
    EXPECT_EQ(prod.cds().fieldByName(u"PRO_CODIGOBAR"_s).asString(), u"789001"_s);
    prod.cds().cancel();
    prod.cds().fieldByName(u"PRO_CODIGO"_s).dataset();
    exec(f.db.attachment(), {u"UPDATE PRODUTOS SET PRO_CODIGO = '-123' WHERE PRO_CODIGO = 'P2'"_s});
    prod.openOn(u"-123"_s);
    EXPECT_EQ(prod.cds().fieldByName(u"PRO_CODIGO"_s).displayText(), QString());  // a provisional code
}

TEST(Produtos, PricePreviewComputesCostsAndRefusesAHundredPercent)
{
    struct Case {
        const char* behaviour;
        DadosPrevisaoPreco d;
        const char* custoFiscal;
        const char* custo;
        const char* preco1;
        const char* preco2;
    };
    DadosPrevisaoPreco simples;
    simples.compra = Currency(100);
    simples.ipi = Currency(10);
    simples.freteFiscal = Currency(3);
    simples.freteAvulso = Currency(2);
    DadosPrevisaoPreco completo = simples;
    completo.icmsAntecipado = Currency(20);
    completo.despAdm = Currency(10);
    completo.despVariaveis = Currency(5);
    completo.margemVista = Currency(50);
    completo.margemPrazo = Currency(60);
    completo.difIcmsFornecedor = Currency(10);
    completo.montagem = Currency(7);
    completo.entrega = Currency(3);
    const Case cases[] = {
        {"no antecipated ICMS nor store expenses: purchase + IPI + freight", simples, "115", "115", "115", "115"},
        {"every percentage", completo, "159.1667", "183.3333", "359.9999", "451.6665"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const PrevisaoPreco p = previsaoPreco(c.d);
        EXPECT_EQ(p.custoFiscal, money(c.custoFiscal));
        EXPECT_EQ(p.custo, money(c.custo));
        EXPECT_EQ(p.preco1, money(c.preco1));
        EXPECT_EQ(p.preco2, money(c.preco2));
    }
    for (Currency DadosPrevisaoPreco::*field : {&DadosPrevisaoPreco::margemVista, &DadosPrevisaoPreco::despAdm,
                                                &DadosPrevisaoPreco::icmsAntecipado}) {
        DadosPrevisaoPreco d = completo;
        d.*field = Currency(100);
        EXPECT_EQ(thrownMessage([&] { previsaoPreco(d); }),
                  u"PERCENTUAL de 100% ou mais não permite calcular o preço"_s);
    }
}

TEST(Produtos, PricePreviewRunsWhenAMarkupIsTypedUnderParameter74)
{
    RegistersFixture f;
    exec(f.db.attachment(), {u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, CRE_CODIGO, GRU_CODIGO, MAR_CODIGO, "
                             "PRO_PRCCOMPRA) VALUES ('P1', 'SOFÁ', 1, 1, 1, 100)"_s});
    RegistrosBasicos b(f.con, f.resolver(), f.contexto());
    Register& prod = b.registro(u"Prod"_s);
    prod.openOn(u"P1"_s);
    Dataset& p = prod.cds();
    p.edit();
    RecordingDialogs dialogs;
    p.fieldByName(u"PRO_MAVISTA"_s).setValue(QVariant::fromValue(Currency(50)));
    EXPECT_TRUE(dialogs.m_messages.isEmpty());  // parameter 74 is not "5"
    f.setParameter(74, u"5"_s);
    p.fieldByName(u"PRO_MAVISTA"_s).setValue(QVariant::fromValue(Currency(50)));
    EXPECT_EQ(dialogs.lastMessage(), u"PREÇO 1:300,00\r PREÇO 2:100,00"_s);
    EXPECT_EQ(p.fieldByName(u"PRO_PRCCUSTO"_s).asCurrency(), Currency(200));
    EXPECT_EQ(thrownMessage([&] { p.fieldByName(u"PRO_MAPRAZO"_s).setValue(QVariant::fromValue(Currency(100))); }),
              u"PERCENTUAL de 100% ou mais não permite calcular o preço"_s);
    EXPECT_TRUE(p.fieldByName(u"PRO_MAPRAZO"_s).isNull());
    p.cancel();
}

TEST(Hierarquia, ParentsUseTheLoginsLevelNamesAndGroupsCheckTheirFiscalCodes)
{
    RegistersFixture f;
    f.hierarquia = QStringList{u"Departamento"_s, u"Família"_s, u"Categoria"_s};
    RegistrosBasicos b(f.con, f.resolver(), f.contexto());
    Dataset& linh = novo(b.registro(u"Linh"_s));
    EXPECT_EQ(set(linh, u"SET_CODIGO"_s, 99), u"Departamento não cadastrado"_s);
    linh.fieldByName(u"SET_CODIGO"_s).setValue(1);
    EXPECT_EQ(linh.fieldByName(u"SET_DESCRICAO"_s).asString(), u"GERAL"_s);
    Dataset& secc = novo(b.registro(u"Secc"_s));
    EXPECT_EQ(set(secc, u"LIN_CODIGO"_s, 99), u"Família não cadastrada"_s);
    Register& grupos = b.registro(u"Grup"_s);
    Dataset& grup = novo(grupos);
    EXPECT_EQ(set(grup, u"SEC_CODIGO"_s, 99), u"Categoria não cadastrada"_s);
    grup.fieldByName(u"SEC_CODIGO"_s).setValue(1);
    EXPECT_EQ(grup.fieldByName(u"LIN_DESCRICAO"_s).asString(), u"GERAL"_s);
    EXPECT_EQ(grup.fieldByName(u"SET_CODIGO"_s).asInteger(), 1);

    struct Case { const char* field; QVariant value; QString message; };
    const Case cases[] = {
        {"NAF_CFOP", 5999, u"NATUREZA FISCAL não cadastrada"_s},
        {"NAF_CFOPENT", 1999, u"NATUREZA FISCAL não cadastrada"_s},
        {"GEN_CODIGO", 9, u"GÊNERO não cadastrado"_s},
        {"ICM_CODIGO", 99, u"CST não cadastrada"_s},
        {"PIS_CODIGO", 99, u"CST DE PIS para saída não cadastrada"_s},
        {"PIS_CODIGOENT", 99, u"CST DE PIS para entrada não cadastrada"_s},
        {"COF_CODIGO", 99, u"CST DE COFINS para saída não cadastrada"_s},
        {"COF_CODIGOENT", 99, u"CST DE COFINS para entrada não cadastrada"_s},
        {"CAP_CODIGO", u"9999"_s, u"CÓDIGO DE ATIVIDADE não cadastrada"_s},
        {"CNR_CODIGO", 555, u"CÓDIGO DE NATUREZA RECEITA não cadastrada"_s},
        {"PIS_CODIGO", 1, u"(nothing thrown)"_s},
        {"CNR_CODIGO", 101, u"CÓDIGO DE NATUREZA RECEITA não cadastrada na CST de PIS/COFINS"_s},
        {"CNR_CODIGO", 0, u"(nothing thrown)"_s},
        {"PIS_CODIGO", 2, u"(nothing thrown)"_s},
        {"CNR_CODIGO", 101, u"(nothing thrown)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(set(grup, QString::fromLatin1(c.field), c.value), c.message);
    }
    // A new group and a new insurance band saved together: each from its own generator.
    grup.fieldByName(u"GRU_DESCRICAO"_s).setValue(u"SOFÁS"_s);
    Dataset& fseg = grupos.detail(u"FSeg"_s);
    fseg.append();
    fseg.fieldByName(u"FSG_INICIO"_s).setValue(QVariant::fromValue(Currency(0)));
    fseg.post();
    Dataset& metas = grupos.detail(u"GruM"_s);
    metas.append();
    metas.fieldByName(u"GPM_ANO"_s).setValue(2026);
    metas.fieldByName(u"GPM_MES"_s).setValue(12);
    EXPECT_EQ(set(metas, u"LOJ_CODIGO"_s, 9), u"LOJA não cadastrada"_s);
    metas.fieldByName(u"LOJ_CODIGO"_s).setValue(1);
    EXPECT_EQ(metas.fieldByName(u"LOJ_NOMEABR"_s).asString(), u"MATRIZ"_s);
    metas.post();
    ASSERT_EQ(grup.applyUpdates(0), 0);
    const qint64 code = grup.fieldByName(u"GRU_CODIGO"_s).asLargeInt();
    EXPECT_EQ(CodigoRetorno(), code);
    EXPECT_EQ(value(f.db.attachment(), u"SELECT COUNT(*) FROM FAIXASEGUROGRUPO WHERE FSG_NUMERO > 0 AND GRU_CODIGO = %1"_s
                                           .arg(code)),
              u"1"_s);
    EXPECT_EQ(value(f.db.attachment(), u"SELECT COUNT(*) FROM GRUPOSPROMETAS WHERE GRU_CODIGO = %1"_s.arg(code)), u"1"_s);
}

TEST(Pagamentos, DetailsRefuseDuplicatesAndInactivePlans)
{
    RegistersFixture f;
    RegistrosBasicos b(f.con, f.resolver(), f.contexto());
    Register& fpga = b.registro(u"Fpga"_s);
    fpga.openOn(1);
    Dataset& forma = fpga.cds();
    struct Case { const char* field; QVariant value; QString message; };
    const Case cases[] = {
        {"CRE_CODIGO", 2, u"FORNECEDOR está inativo"_s},  {"CRE_CODIGO", 9, u"FORNECEDOR não cadastrado"_s},
        {"EVC_CODIGO", 9, u"EVENTO não cadastrado"_s},    {"ADC_CODIGO", 9, u"ADM. de Cartão não cadastrada"_s},
        {"BAC_CODIGO", 9, u"BANDEIRA não cadastrada"_s},  {"BCN_CODIGO", 9, u"BANDEIRA não cadastrada"_s},
        {"BCN_CODIGO", 1, u"(nothing thrown)"_s},
    };
    forma.edit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(set(forma, QString::fromLatin1(c.field), c.value), c.message);
    }
    EXPECT_EQ(forma.fieldByName(u"BAC_DESCRICAONFC"_s).asString(), u"VISA"_s);
    Dataset& fpif = fpga.detail(u"FpIf"_s);
    fpif.append();
    fpif.fieldByName(u"LOJ_CODIGO"_s).setValue(1);
    fpif.post();
    fpif.append();
    EXPECT_EQ(set(fpif, u"LOJ_CODIGO"_s, 1), u"LOJA já existente nesta Forma de Pagamento"_s);
    EXPECT_EQ(set(fpif, u"LOJ_CODIGO"_s, 9), u"LOJA não cadastrada"_s);
    fpif.cancel();
    fpif.first();
    fpif.edit();
    EXPECT_EQ(set(fpif, u"LOJ_CODIGO"_s, 1), u"(nothing thrown)"_s);  // its own store
    fpif.post();
    Dataset& fptj = fpga.detail(u"Fptj"_s);
    fptj.append();
    EXPECT_EQ(set(fptj, u"PLP_CODIGO"_s, 2), u"Plano de Pagamento não cadastrado."_s);
    fptj.fieldByName(u"PLP_CODIGO"_s).setValue(1);
    fptj.post();
    fptj.append();
    EXPECT_EQ(set(fptj, u"PLP_CODIGO"_s, 1), u"PLANO de Pagamento já existente nesta forma de pagamento"_s);
    fptj.cancel();
    ASSERT_EQ(forma.applyUpdates(0), 0);
    fpga.openOn(1);
    EXPECT_EQ(fpga.detail(u"FpIf"_s).fieldByName(u"LOJ_NOMEABR"_s).asString(), u"MATRIZ"_s);
    EXPECT_EQ(fpga.detail(u"Fptj"_s).fieldByName(u"PLP_DESCRICAO"_s).asString(), u"A VISTA"_s);

    Register& plpa = b.registro(u"Plpa"_s);
    plpa.openOn(1);
    Dataset& ppfp = plpa.detail(u"Ppfp"_s);
    ppfp.append();
    EXPECT_EQ(set(ppfp, u"FPG_CODIGO"_s, 9), u"Forma de Pagamento não cadastrada"_s);
    ppfp.fieldByName(u"FPG_CODIGO"_s).setValue(1);
    EXPECT_EQ(ppfp.fieldByName(u"FPG_DESCRICAO"_s).asString(), u"DINHEIRO"_s);
    ppfp.post();
    ASSERT_EQ(plpa.cds().applyUpdates(0), 0);
}

TEST(Pagamentos, CardOperatorKeepsATypedCodeAndCommissionBandsLeaveCodigoRetorno)
{
    RegistersFixture f;
    RegistrosBasicos b(f.con, f.resolver(), f.contexto());
    Register& opca = b.registro(u"Opca"_s);
    Dataset& o = novo(opca);
    o.fieldByName(u"OPC_CODIGO"_s).setValue(7);
    o.fieldByName(u"OPC_DESCRICAO"_s).setValue(u"SETE"_s);
    o.post();
    ASSERT_EQ(o.applyUpdates(0), 0);
    EXPECT_EQ(o.fieldByName(u"OPC_CODIGO"_s).asInteger(), 7);
    Dataset& o2 = novo(opca);
    o2.fieldByName(u"OPC_DESCRICAO"_s).setValue(u"GERADA"_s);
    o2.post();
    ASSERT_EQ(o2.applyUpdates(0), 0);
    EXPECT_GT(o2.fieldByName(u"OPC_CODIGO"_s).asInteger(), 0);
    EXPECT_EQ(CodigoRetorno(), o2.fieldByName(u"OPC_CODIGO"_s).asInteger());
}

TEST(Outros, QuotaSchedulesParticipantsAndTopics)
{
    RegistersFixture f;
    RegistrosBasicos b(f.con, f.resolver(), f.contexto());
    Register& meta = b.registro(u"Meta"_s);
    Dataset& m = novo(meta);
    m.fieldByName(u"MET_DESCRICAO"_s).setValue(u"DEZEMBRO"_s);
    m.fieldByName(u"MET_DATA"_s).setValue(QDate(2026, 12, 1));
    m.fieldByName(u"LOJ_CODIGO"_s).setValue(1);
    m.fieldByName(u"MET_NOPESSOAS"_s).setValue(3);
    m.fieldByName(u"MET_VRCOTA_LOJA"_s).setValue(QVariant::fromValue(Currency(1000)));
    EXPECT_EQ(m.fieldByName(u"MET_VRCOTA_VEND"_s).asCurrency(), money("333.3333"));
    m.fieldByName(u"MET_NOPESSOAS"_s).setValue(0);
    m.fieldByName(u"MET_VRCOTA_LOJA"_s).setValue(QVariant::fromValue(Currency(2000)));
    EXPECT_EQ(m.fieldByName(u"MET_VRCOTA_VEND"_s).asCurrency(), money("333.3333"));  // 0 sellers: left as it was
    Dataset& mvpa = meta.detail(u"Mvpa"_s);
    mvpa.append();
    EXPECT_EQ(set(mvpa, u"FUN_CODIGO"_s, 9), u"PARTICIPANTE não cadastrada"_s);
    mvpa.fieldByName(u"FUN_CODIGO"_s).setValue(5);
    EXPECT_EQ(mvpa.fieldByName(u"FUN_APELIDO"_s).asString(), u"ZE"_s);
    mvpa.post();
    mvpa.append();
    EXPECT_EQ(set(mvpa, u"FUN_CODIGO"_s, 5), u"PARTICIPANTE já existente nesta META"_s);
    mvpa.cancel();

    Dataset& agec = novo(b.registro(u"Agec"_s));
    struct Case { const char* field; QVariant value; QString message; };
    const Case cases[] = {
        {"CLI_CODIGO", 9, u"CLIENTE não cadastrado"_s},    {"COM_CODIGO", 9, u"COMPROMISSO não cadastrado"_s},
        {"PRE_CODIGO", 9, u"PROFISSIONAL não cadastrado"_s}, {"USU_CODIGO", 9, u"USUÁRIO não cadastrado"_s},
        {"LOJ_CODIGO", 9, u"LOJA não cadastrada"_s},       {"CLI_CODIGO", 1, u"(nothing thrown)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(set(agec, QString::fromLatin1(c.field), c.value), c.message);
    }
    EXPECT_EQ(agec.fieldByName(u"CLI_FONE"_s).asString(), u"8533334444"_s);
    agec.fieldByName(u"CLI_CODIGO"_s).clear();
    for (const char* copied : {"CLI_NOME", "CLI_FANTASIA", "CLI_FONE", "CLI_CELULAR", "CLI_CELULAR2", "CLI_CONTATO"})
        EXPECT_TRUE(agec.fieldByName(QString::fromLatin1(copied)).isNull()) << copied;
    agec.fieldByName(u"AGC_SITUACAO"_s).setValue(u"C"_s);
    EXPECT_EQ(agec.fieldByName(u"AGC_SITUACAO"_s).displayText(), u"CANCELADO"_s);

    Dataset& topi = novo(b.registro(u"Topi"_s));
    EXPECT_EQ(set(topi, u"MDS_CODIGO"_s, 1), u"Módulo Não Cadastrado."_s);
    topi.fieldByName(u"MDS_CODIGO"_s).setValue(900);
    EXPECT_EQ(topi.fieldByName(u"MDS_DESCRICAO"_s).asString(), u"TESTE"_s);
    EXPECT_EQ(TdmCal::modulo(f.con, 900).descricao, u"TESTE"_s);
    EXPECT_FALSE(TdmCal::modulo(f.con, 1).found);

    Dataset& pres = novo(b.registro(u"Pres"_s));
    EXPECT_EQ(set(pres, u"FCA_CODIGO"_s, 9), u"FUNÇÃO não cadastrada"_s);
    EXPECT_EQ(set(pres, u"MUN_CODIGO"_s, 9), u"MUNICÍPIO não cadastrado"_s);

    Dataset& maqu = novo(b.registro(u"Maqu"_s));
    EXPECT_EQ(set(maqu, u"BAN_CONTA"_s, u"9999"_s), u"CONTA BANCÁRIA não cadastrada"_s);
    maqu.fieldByName(u"BAN_CONTA"_s).setValue(u"0001"_s);
    EXPECT_EQ(maqu.fieldByName(u"BAN_TITULAR"_s).asString(), u"TITULAR DA CONTA"_s);

    Dataset& cnre = novo(b.registro(u"Cnre"_s));
    EXPECT_EQ(set(cnre, u"CST_CODIGO"_s, 99), u"CST não cadastrada"_s);
    Dataset& piss = novo(b.registro(u"Piss"_s));
    EXPECT_EQ(set(piss, u"CNR_CODIGO"_s, 9), u"NATUREZA DE RECEITA não cadastrada"_s);
    EXPECT_EQ(set(piss, u"PCC_CODIGO"_s, u"   "_s), u"(nothing thrown)"_s);
    EXPECT_TRUE(piss.fieldByName(u"PCC_DESCRICAO"_s).isNull());
    EXPECT_EQ(set(piss, u"PCD_CODIGO"_s, u"1.1 "_s), u"(nothing thrown)"_s);
    EXPECT_EQ(piss.fieldByName(u"PCD_DESCRICAO"_s).asString(), u"CAIXA"_s);
}

TEST(Produtos, GridStockAndSerialNumbersOfADocument)
{
    RegistersFixture f;
    exec(f.db.attachment(), {
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO) VALUES ('P1', 'MOTO')"_s,
        u"INSERT INTO CORES (COR_CODIGO, COR_DESCRICAO) VALUES (1, 'AZUL')"_s,
        u"INSERT INTO CORES (COR_CODIGO, COR_DESCRICAO) VALUES (2, 'AMARELO')"_s,
        u"INSERT INTO PROD_GRADES (PRO_CODIGO, PRG_CODIGO, TAM_CODIGO, COR_CODIGO) VALUES ('P1', 'P1-M-1', 1, 1)"_s,
        u"INSERT INTO PROD_GRADES (PRO_CODIGO, PRG_CODIGO, TAM_CODIGO, COR_CODIGO) VALUES ('P1', 'P1-M-2', 1, 2)"_s,
        u"INSERT INTO ESTOQUE_GRADES (LOJ_CODIGO, PRO_CODIGO, TAM_CODIGO, COR_CODIGO, PRG_CODIGO, ESG_ATUAL) "
        "VALUES (1, 'P1', 1, 1, 'P1-M-1', 4)"_s,
        u"INSERT INTO SERIAIS (SER_NUMERO, PRO_CODIGO, COM_NUMERO, LOJ_CODIGO, SER_MOTOR, SER_NUMITEMCOM) "
        "VALUES ('CHASSI1', 'P1', 10, 1, 'MOTOR1', 1)"_s,
    });
    RegistrosBasicos b(f.con, f.resolver(), f.contexto());
    Dataset& grad = b.cdsGrad(u"P1"_s);
    ASSERT_EQ(grad.recordCount(), 2);
    EXPECT_EQ(grad.fieldByName(u"COR_DESCRICAO"_s).asString(), u"AMARELO"_s);  // by size, then colour
    Dataset& estg = b.cdsInfoEstg(u"P1-M-1"_s, 1);
    ASSERT_EQ(estg.recordCount(), 1);
    EXPECT_EQ(estg.fieldByName(u"ESG_ATUAL"_s).asCurrency(), Currency(4));
    EXPECT_TRUE(b.cdsInfoEstg(u"P1-M-1"_s, 2).isEmpty());

    Dataset& seri = b.cdsSeri(10, u"P1"_s);
    ASSERT_EQ(seri.recordCount(), 1);
    EXPECT_EQ(seri.fieldByName(u"LOJ_NOMEABR"_s).asString(), u"MATRIZ"_s);
    seri.append();
    seri.fieldByName(u"SER_NUMERO"_s).setValue(u"CHASSI2"_s);
    seri.fieldByName(u"PRO_CODIGO"_s).setValue(u"P1"_s);
    seri.fieldByName(u"COM_NUMERO"_s).setValue(10);
    ASSERT_NE(seri.firstMissingRequired(), nullptr);
    EXPECT_EQ(requiredFieldMessage(*seri.firstMissingRequired()), u"Preencha o campo \" Motor\""_s);
    seri.fieldByName(u"SER_MOTOR"_s).setValue(u"MOTOR2"_s);
    seri.post();
    ASSERT_EQ(seri.applyUpdates(0), 0);
    EXPECT_EQ(b.cdsSeri(10, u"P1"_s).recordCount(), 2);
    EXPECT_TRUE(b.cdsSeea(99, u"P1"_s).isEmpty());
}
