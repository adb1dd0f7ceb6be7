// The receivables data module against a real database: every dataset opens, numbers and applies
// its rows, shows its texts and reports a refused row; the field rules of titles, settlements and
// cash movements with figures worked by hand; the procedures, postings and booklet rows.
#include "data/dataset/dataset.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "app/menuprincipal.h"
#include "finance/dmr.h"
#include "finance/jurosatraso.h"
#include "registers/dmc.h"
#include "tests/support/thrown.h"
#include "tests/ui/search/searchfixture.h"

using namespace Qt::StringLiterals;

namespace {

const QDate kHoje(2026, 3, 9);  // a Monday

Currency c(const char* texto)
{
    return *Currency::parse(QString::fromLatin1(texto));
}

class Receivables : public SearchFixture {
protected:
    Receivables()
    {
        sql({
            "insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (1, 'MATRIZ', 'MTZ')",
            "insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (2, 'FILIAL', 'FIL')",
            "update or insert into usuarios (usu_codigo, usu_nome, usu_apelido, loj_codigo, usu_situacao) values (7, 'SETE', 'SETE', 1, 'A') "
            "matching (usu_codigo)",
            "insert into bancos (ban_conta, ban_agencia, ban_banco, ban_titular, ban_situacao, pcc_codigo, loj_codigo) "
            "values ('111', '1', 'BB', 'LOJA', 'A', '1.1.2', 1)",
            "insert into bancos (ban_conta, ban_agencia, ban_banco, ban_titular, ban_situacao, loj_codigo) "
            "values ('222', '2', 'CEF', 'LOJA', 'A', 1)",
            "insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores, fpg_desconto, fpg_descontofinanceiro) "
            "values (1, 'DINHEIRO', '1', 0, 2.5)",
            "insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores, fpg_desconto) values (2, 'CHEQUE', '2', 0)",
            "insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores, fpg_desconto) values (3, 'PRE', '3', 0)",
            "insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores, fpg_desconto) values (4, 'CARTAO', '4', 0)",
            "insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores, fpg_desconto) values (6, 'DEBITO', '6', 0)",
            "insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores, fpg_desconto) values (7, 'BOLETO', '7', 0)",
            "insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores, fpg_desconto, ban_conta) "
            "values (8, 'DEPOSITO', '1', 1, '111')",
            "insert into formaspag (fpg_codigo, fpg_descricao, fpg_codigores, fpg_desconto, ban_conta) "
            "values (9, 'PIX', '1', 0, '999')",
            "insert into formaspagitensfinanceiro (fpg_codigo, loj_codigo, fif_descontodebaixa) values (1, 2, 4)",
            "insert into clientes (cli_codigo, cli_nome, cli_fone, fun_codigo, mun_codigo, cli_endereco) "
            "values (1, 'ZECA', '8533', 0, 10, 'RUA A')",
            "insert into clientes (cli_codigo, cli_nome, cli_fone, fun_codigo, mun_codigo) "
            "values (2, 'ANA', '8544', 5, 99)",
            "insert into municipios (mun_codigo, mun_nome) values (10, 'FORTALEZA')",
            "insert into contas_banc (cba_conta, cba_agencia, cba_banco, cba_titular) values ('CH1', '1', 'BB', 'FULANO')",
            "insert into contas_banc (cba_conta, cba_agencia, cba_banco) values ('CH2', '1', 'BB')",
            "insert into centros (cen_codigo, cen_descricao, ban_conta, cen_situacao) values (1, 'DEPOSITO', '111', 'A')",
            "insert into centros (cen_codigo, cen_descricao, cen_situacao, cen_destinofinanceiro) "
            "values (2, 'TESOURARIA', 'A', 'T')",
            "insert into planospag (plp_codigo, plp_descricao, plp_parcelas, plp_situacao) values (105, 'DEZ', 10, 'A')",
            "insert into planospag (plp_codigo, plp_descricao, plp_parcelas, plp_situacao) values (106, 'ZERO', 0, 'A')",
            "insert into prestadores (pre_codigo, pre_nome, pre_situacao) values (3, 'COBRADOR', 'A')",
            "insert into funcionarios (fun_codigo, fun_nome, fun_situacao) values (5, 'VENDEDOR', 'A')",
            "insert into planocontascontabil (pcc_codigo, pcc_descricao) values ('1.1.1', 'CAIXA')",
            "insert into planocontascontabil (pcc_codigo, pcc_descricao) values ('1.1.3', 'CLIENTES')",
            "insert into planocontascontabil (pcc_codigo, pcc_descricao) values ('3.1', 'RECEITAS')",
            "insert into planocontascontabil (pcc_codigo, pcc_descricao) values ('1.1.2', 'BANCO')",
        });
        dma->sessao().dataServidor = kHoje;
        dma->sessao().jmeJuros = Currency(3);
        dmr = std::make_unique<Tdmr>();
    }

    void abreListas() { dma->abreCaches(&con->conexao()); }

    // A store parameter row of the login's list, changed in memory.
    void parametro(int loja, int pfl, const char* perfil, std::optional<int> valor)
    {
        Dataset& cplo = dma->cache(u"cdsCplo"_s);
        if (cplo.locate(u"LOJ_CODIGO;PFL_CODIGO"_s, {loja, pfl}))
            cplo.edit();
        else
            cplo.append();
        cplo.fieldByName(u"LOJ_CODIGO"_s).setValue(loja);
        cplo.fieldByName(u"PFL_CODIGO"_s).setValue(pfl);
        cplo.fieldByName(u"CPL_PERFIL"_s).setValue(QString::fromLatin1(perfil));
        cplo.fieldByName(u"CPL_VALOR"_s).setValue(valor ? QVariant::fromValue(Currency(*valor)) : QVariant());
        cplo.post();
    }

    void semParametro(int loja, int pfl)
    {
        Dataset& cplo = dma->cache(u"cdsCplo"_s);
        if (cplo.locate(u"LOJ_CODIGO;PFL_CODIGO"_s, {loja, pfl}))
            cplo.remove();
    }

    qint64 gerador(const char* nome)
    {
        return value(att(), u"select gen_id(%1, 0) from rdb$database"_s.arg(QString::fromLatin1(nome))).toLongLong();
    }

    QString campo(Dataset& ds, const char* nome) { return ds.fieldByName(QString::fromLatin1(nome)).asString(); }
    void poe(Dataset& ds, const char* nome, const QVariant& v) { ds.fieldByName(QString::fromLatin1(nome)).setValue(v); }

    // A new row of the dataset, open on nothing.
    Dataset& novo(Dataset& ds, const QString& parametro)
    {
        ds.close();
        ds.setParam(parametro, QVariant());
        ds.open();
        ds.append();
        return ds;
    }

    std::unique_ptr<Tdmr> dmr;
};

TEST_F(Receivables, EveryDatabaseDatasetOpensOnItsStatement)
{
    for (const QString& stem : Tdmr::conjuntosBanco()) {
        SCOPED_TRACE(stem.toStdString());
        if (stem == u"Itve"_s || stem == u"Segu"_s || stem == u"Lchv"_s || stem == u"Cons"_s)
            continue;  // they open with the DAV
        Dataset& ds = dmr->cds(stem);
        EXPECT_NO_THROW(ds.open());
        EXPECT_GT(ds.fieldCount(), 0);
        ds.close();
    }
    Dataset& venda = dmr->cdsVend();
    venda.setParam(u"VEN_NUMERO"_s, -1);
    venda.open();
    for (Dataset* d : {&dmr->cdsItve(), &dmr->cdsSegu(), &dmr->cdsLchv(), &dmr->cdsCons()})
        EXPECT_TRUE(d->active()) << d->objectName().toStdString();
}

TEST_F(Receivables, NewRowsShowNoKeyUntilAppliedAndThenTheGeneratorsNumber)
{
    abreListas();
    struct Case {
        const char* stem;
        const char* chave;
        const char* gerador;
        QList<QPair<const char*, QVariant>> valores;
    };
    const QDate d(2026, 3, 1);
    const Case cases[] = {
        {"Rece", "REC_NUMERO", "GEN_NUMEROREC",
         {{"CLI_CODIGO", 1}, {"FPG_CODIGO", 1}, {"LOJ_CODIGO", 1}, {"USU_CODIGO", 7}, {"REC_DOC", u"ABC"_s},
          {"REC_DATALANC", d}, {"REC_DATAVENC", d}, {"REC_SITUACAO", u"A"_s}, {"REC_VALOR", QVariant::fromValue(c("10"))}}},
        {"Caix", "CXA_NUMERO", "GEN_NUMEROCXA",
         {{"CXA_TIPO", u"D"_s}, {"FPG_CODIGO", 1}, {"CXA_DESTINO", u"T"_s}, {"CXA_DOC", u"X9"_s}}},
        {"Reci", "REC_NUMERO", "GEN_NUMERORCB", {{"REC_VALOR", QVariant::fromValue(c("12.5"))}, {"CLI_CODIGO", 2}}},
        {"Rema", "REM_NUMERO", "GEN_NUMEROREM",
         {{"CLI_CODIGO", 1}, {"USU_CODIGO", 7}, {"PRE_CODIGO", 3}, {"REM_DATALANC", d}, {"VEN_NUMERO", 5}, {"LOJ_CODIGO", 1}}},
        {"Mbco", "MBC_NUMERO", "GEN_NUMEROMBC",
         {{"MBC_DESCRICAO", u"BB"_s}, {"LOJ_CODIGO", 1}, {"USU_CODIGO", 7}, {"MBC_CONTA", u"123"_s},
          {"MBC_DIGITOCONTA", u"1"_s}, {"MBC_DIGITOAGENCIA", u"2"_s}, {"MBC_NUMBANCO", u"001"_s}, {"MBC_SITUACAO", u"A"_s},
          {"BAN_CONTA", u"111"_s}}},
        {"Tcob", "TCO_CODIGO", "GEN_CODIGOTCO", {{"TCO_PERIODOINICIAL", 1}, {"TCO_PERIODOFINAL", 30}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stem);
        Dataset& ds = novo(dmr->cds(QString::fromLatin1(k.stem)), QString::fromLatin1(k.chave));
        Field& chave = ds.fieldByName(QString::fromLatin1(k.chave));
        EXPECT_EQ(chave.asInteger(), -1);
        EXPECT_EQ(chave.displayText(), QString());
        for (const auto& [nome, v] : k.valores)
            poe(ds, nome, v);
        ds.post();
        EXPECT_EQ(ds.applyUpdates(0), 0) << dialogs.lastMessage().toStdString();
        const qint64 numero = gerador(k.gerador);
        EXPECT_GT(numero, 0);
        EXPECT_EQ(chave.asLargeInt(), numero);
        EXPECT_EQ(chave.displayText(), QString::number(numero));
    }
    // What the numbering does besides the key.
    Dataset& rece = dmr->cdsRece();
    EXPECT_EQ(campo(rece, "REC_DOC"), u"ABC"_s);  // any other text stays as typed
    EXPECT_EQ(rece.fieldByName(u"REC_JUROS"_s).asCurrency(), Currency(3));
    EXPECT_EQ(campo(rece, "REC_MESREF"), u"03/2026"_s);
    Dataset& caixa = dmr->cdsCaix();
    EXPECT_EQ(campo(caixa, "CXA_DOC"), u"C"_s + QString::number(gerador("GEN_NUMEROCXA")));
    EXPECT_EQ(CodigoGerado(), gerador("GEN_NUMEROCXA"));
    EXPECT_EQ(campo(caixa, "CXA_HISTORICO"), u"SANGRIA DINH P/ TESOURARIA"_s);
    EXPECT_EQ(dmr->cdsReci().fieldByName(u"REC_NOME"_s).asString(), u"ANA"_s);
    EXPECT_EQ(value(att(), "select rec_doc || '|' || rec_juros from contasreceber"), u"ABC|3.00"_s);
}

TEST_F(Receivables, AManualTitleOfDocument1GetsItsOwnNumberAndTheRateInForce)
{
    abreListas();
    Dataset& ds = novo(dmr->cdsRece(), u"REC_NUMERO"_s);
    for (const auto& [nome, v] : QList<QPair<const char*, QVariant>>{
             {"CLI_CODIGO", 2}, {"FPG_CODIGO", 1}, {"LOJ_CODIGO", 1}, {"USU_CODIGO", 7}, {"REC_DOC", u"1"_s},
             {"REC_DATALANC", QDate(2026, 2, 1)}, {"REC_DATAVENC", QDate(2026, 3, 1)}, {"REC_SITUACAO", u"A"_s},
             {"REC_JUROS", QVariant::fromValue(Currency(9))}})
        poe(ds, nome, v);
    EXPECT_EQ(campo(ds, "CLI_NOME"), u"ANA"_s);
    EXPECT_EQ(ds.fieldByName(u"FUN_CODIGO"_s).asInteger(), 5);  // the customer's own seller
    dma->sessao().jmeJuros = c("2.5");
    ds.post();
    ASSERT_EQ(ds.applyUpdates(0), 0);
    const QString numero = QString::number(gerador("GEN_NUMEROREC"));
    EXPECT_EQ(campo(ds, "REC_DOC"), u"M"_s + numero + u"/1"_s);
    EXPECT_EQ(ds.fieldByName(u"REC_JUROS"_s).asCurrency(), c("2.5"));
    EXPECT_EQ(value(att(), "select rec_doc from contasreceber"), u"M"_s + numero + u"/1"_s);
}

TEST_F(Receivables, RequiredFieldsAndDisplayTexts)
{
    abreListas();
    Dataset& ds = novo(dmr->cdsRece(), u"REC_NUMERO"_s);
    poe(ds, "CLI_CODIGO", 1);
    poe(ds, "FPG_CODIGO", 1);
    poe(ds, "LOJ_CODIGO", 1);
    poe(ds, "USU_CODIGO", 7);
    EXPECT_EQ(thrownMessage([&] { ds.post(); }), u"Preencha o campo \" Documento\""_s);
    struct Texto {
        const char* campo;
        const char* valor;
        const char* mostrado;
    };
    const Texto textos[] = {
        {"REC_SITUACAO", "A", "ABERTO"}, {"REC_SITUACAO", "L", "LIQUIDADO"}, {"REC_SITUACAO", "C", "CANCELADO"},
        {"REC_SITUACAO", "P", ""},       {"REC_STATUS", "S", "SIM"},         {"REC_PROTESTO", "N", "NÃO"},
        {"REC_INCOBRAVEL", "C", "CRÉDITO"}, {"REC_COBRANCATERCEIROS", "D", "DÉBITO"},
        {"REC_GEROUREMESSABANCO", "O", "OUTROS"}, {"REC_CONCILIACAOINTEGRADA", "X", ""},
    };
    for (const Texto& t : textos) {
        SCOPED_TRACE(t.campo);
        poe(ds, t.campo, QString::fromLatin1(t.valor));
        EXPECT_EQ(ds.fieldByName(QString::fromLatin1(t.campo)).displayText(), QString::fromUtf8(t.mostrado));
    }
    ds.cancel();
    Dataset& caixa = novo(dmr->cdsCaix(), u"CXA_NUMERO"_s);
    for (const auto& [letra, texto] : {std::pair{"T", "TESOURARIA"}, {"B", "BANCO"}, {"O", "OUTROS"}}) {
        poe(caixa, "CXA_DESTINO", QString::fromLatin1(letra));
        EXPECT_EQ(caixa.fieldByName(u"CXA_DESTINO"_s).displayText(), QString::fromLatin1(texto));
    }
    EXPECT_EQ(thrownMessage([&] { caixa.post(); }), u"Preencha o campo \" Tipo\""_s);
    caixa.cancel();
    Dataset& rene = dmr->cdsRene();
    rene.createDataSet();
    rene.append();
    poe(rene, "CARNE", u"S"_s);
    EXPECT_EQ(rene.fieldByName(u"CARNE"_s).displayText(), u"SIM"_s);
    rene.cancel();
}

TEST_F(Receivables, ARefusedRowKeepsItsChangesAndShowsTheDatabasesMessage)
{
    abreListas();
    sql({"insert into contas_banc (cba_conta, cba_agencia, cba_banco, cba_titular) values ('DUP', '1', 'B', 'T')"});
    Dataset& ds = dmr->cdsCont();
    ds.close();
    ds.setParam(u"CBA_CONTA"_s, QVariant());
    ds.open();
    ds.append();
    // The typed check is skipped by writing the key through a second dataset's insert: the
    // database itself refuses the duplicate.
    poe(ds, "CBA_CONTA", u"NOVA"_s);
    poe(ds, "CBA_AGENCIA", u"1"_s);
    poe(ds, "CBA_BANCO", u"B"_s);
    poe(ds, "CBA_TITULAR", u"T"_s);
    ds.post();
    sql({"insert into contas_banc (cba_conta, cba_agencia, cba_banco, cba_titular) values ('NOVA', '1', 'B', 'T')"});
    EXPECT_EQ(ds.applyUpdates(0), 1);
    EXPECT_TRUE(dialogs.lastMessage().startsWith(u"Um erro ocorreu ao tentar gravar o registro!!!\rMensagem Original "_s))
        << dialogs.lastMessage().toStdString();
    EXPECT_TRUE(dialogs.lastMessage().contains(u"PRIMARY or UNIQUE KEY"_s)) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(ds.changeCount(), 1);
    EXPECT_EQ(campo(ds, "CBA_CONTA"), u"NOVA"_s);
    // Typed on a new account, an existing number is refused; editing an existing one it is not.
    ds.cancelUpdates();
    ds.append();
    EXPECT_EQ(thrownMessage([&] { poe(ds, "CBA_CONTA", u"DUP"_s); }), u"CONTA já cadastrada"_s);
    ds.cancel();
    ds.close();
    ds.setParam(u"CBA_CONTA"_s, u"DUP"_s);
    ds.open();
    ds.edit();
    EXPECT_NO_THROW(poe(ds, "CBA_CONTA", u"DUP"_s));
    ds.cancel();
}
}  // namespace
