// The receivables data module against a real database: every dataset opens, numbers and applies
// its rows, shows its texts and reports a refused row; the field rules of titles, settlements and
// cash movements with figures worked by hand; the procedures, postings and booklet rows.
#include "data/dataset/dataset.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "app/menuprincipal.h"
#include "data/search/sqlfilter.h"
#include "finance/dmr.h"
#include "finance/fjurosmensais.h"
#include "data/modules/registrosbasicos.h"
#include "data/modules/registrosdeclarados.h"
#include "finance/jurosatraso.h"
#include "registers/dmc.h"
#include "tests/support/thrown.h"
#include "tests/ui/search/searchfixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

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
    // The look-ups, each on a value that finds nothing.
    sql({"insert into motivoscancelamentos (mtc_codigo, mtc_descricao) values (1, 'DESISTIU')"});
    for (const char* nome : {"qrListMotc", "qrInfoRece", "qrInfoEvct", "qrInfoDvda", "qrInfoRuaEnd", "cdsExtc"}) {
        SCOPED_TRACE(nome);
        Dataset& q = dmr->consulta(QString::fromLatin1(nome));
        for (const char* p : {"rec_numero", "FPG_CODIGO", "ven_numero", "VEN_NUMERO"})
            q.setParam(QString::fromLatin1(p), -1);
        EXPECT_NO_THROW(q.open());
        EXPECT_EQ(q.recordCount(), QString::fromLatin1(nome) == u"qrListMotc"_s ? 1 : 0);
        q.close();
    }
    dmr->setSqlExtc(u"SELECT CXA.CXA_NUMERO, CXA.CXA_DOC FROM CAIXAS CXA WHERE CXA.LOJ_CODIGO = :LOJ_CODIGO"_s);
    dmr->cdsExtc().setParam(u"LOJ_CODIGO"_s, 1);
    dmr->cdsExtc().open();
    EXPECT_NE(dmr->cdsExtc().findField(u"CXA_DOC"_s), nullptr);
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

TEST_F(Receivables, InterestVariantsOnThePartsExamplesAndWhereTheyDiffer)
{
    struct Case {
        const char* valor;
        const char* taxa;
        int dias;
        const char* titulo;     // exact product cut to cents
        const char* liquidacao; // four places to the nearest, then cut to cents
        const char* quatro;     // four places
    };
    const Case cases[] = {
        {"1000", "3", 1, "1.00", "1.00", "1.00"},
        {"123.45", "2.5", 7, "0.72", "0.72", "0.7201"},
        {"250", "4", 13, "4.33", "4.33", "4.3333"},
        {"59.99", "1", 1, "0.01", "0.02", "0.02"},   // 0.0199966...: the two cuts differ
        {"29.99", "1", 1, "0.00", "0.01", "0.01"},   // 0.0099966...
        {"100", "3", 0, "0.00", "0.00", "0.00"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.valor);
        EXPECT_EQ(jurosDiasAtraso(c(k.valor), c(k.taxa), k.dias, ArredondamentoJuros::TruncaCentavos), c(k.titulo));
        EXPECT_EQ(jurosDiasAtraso(c(k.valor), c(k.taxa), k.dias, ArredondamentoJuros::QuatroCasasETrunca),
                  c(k.liquidacao));
        EXPECT_EQ(jurosDiasAtraso(c(k.valor), c(k.taxa), k.dias, ArredondamentoJuros::QuatroCasas), c(k.quatro));
    }
}

TEST_F(Receivables, TitleCodesAreCheckedAndAMissingOneKeepsThePreviousValue)
{
    abreListas();
    sql({"insert into destinos (des_codigo, des_descricao) values (4, 'COBRANCA')",
         "insert into motivoscancelamentos (mtc_codigo, mtc_descricao) values (2, 'DESISTENCIA')"});
    Dataset& ds = novo(dmr->cdsRece(), u"REC_NUMERO"_s);
    struct Case {
        const char* campo;
        QVariant bom;
        QVariant ruim;
        const char* mensagem;
        const char* copia;      // a field the good code fills
        const char* copiado;
    };
    const Case cases[] = {
        {"CLI_CODIGO", 1, 99, "CLIENTE Não Cadastrado", "CLI_NOME", "ZECA"},
        {"FUN_CODIGO", 5, 77, "Vendedor não cadastrado", "", ""},
        {"LOJ_CODIGO", 2, 9, "LOJA não cadastrada", "", ""},
        {"FPG_CODIGO", 2, 99, "FORMA DE PAGAMENTO não cadastrada", "", ""},
        {"USU_CODIGO", 7, 99, "USUÁRIO não cadastrado", "", ""},
        {"PRE_CODIGO", 3, 99, "COBRADOR não cadastrado", "", ""},
        {"VEI_PLACA", QVariant(), u"ZZZ9999"_s, "VEÍCULO não cadastrado", "", ""},
        {"BEM_NUMERO", QVariant(), 9, "BEM não cadastrado", "", ""},
        {"DES_CODIGO", 4, 9, "DESTINO não cadastrado", "DES_DESCRICAO", "COBRANCA"},
        {"MTC_CODIGO", 2, 9, "MOTIVO não cadastrado", "MTC_DESCRICAO", "DESISTENCIA"},
        {"CBA_CONTA", u"CH1"_s, u"XX"_s, "CONTA Não Cadastrada", "CBA_TITULAR", "FULANO"},
        {"BAN_CONTA", u"111"_s, u"XX"_s, "CONTA BANCÁRIA não cadastrada", "", ""},
        {"PCC_CODIGODVP", u"3.1"_s, u"X2"_s, "CONTA não cadastrada", "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.campo);
        if (k.bom.isValid()) {
            poe(ds, k.campo, k.bom);
            if (*k.copia)
                EXPECT_EQ(campo(ds, k.copia), QString::fromLatin1(k.copiado));
        }
        const QVariant antes = ds.fieldByName(QString::fromLatin1(k.campo)).value();
        EXPECT_EQ(thrownMessage([&] { poe(ds, k.campo, k.ruim); }), QString::fromUtf8(k.mensagem));
        EXPECT_EQ(ds.fieldByName(QString::fromLatin1(k.campo)).value(), antes);
    }
    // The customer's seller only when the customer has one; a cleared customer keeps the name.
    poe(ds, "FUN_CODIGO", QVariant());
    poe(ds, "CLI_CODIGO", 1);
    EXPECT_TRUE(ds.fieldByName(u"FUN_CODIGO"_s).isNull());
    EXPECT_EQ(campo(ds, "CLI_FONE"), u"8533"_s);
    poe(ds, "CLI_CODIGO", QVariant());
    EXPECT_EQ(campo(ds, "CLI_NOME"), u"ZECA"_s);
    poe(ds, "CLI_CODIGO", 2);
    EXPECT_EQ(ds.fieldByName(u"FUN_CODIGO"_s).asInteger(), 5);
    // Accounting-plan codes: found fills the description, blanks clear it, a missing one clears it
    // before it is refused.
    poe(ds, "PCC_CODIGOCDP", u"1.1.1"_s);
    EXPECT_EQ(campo(ds, "PC1_DESCRICAO"), u"CAIXA"_s);
    poe(ds, "PCC_CODIGOCDP", u"   "_s);
    EXPECT_TRUE(ds.fieldByName(u"PC1_DESCRICAO"_s).isNull());
    poe(ds, "PCC_CODIGOCDP", u"1.1.1"_s);
    EXPECT_EQ(thrownMessage([&] { poe(ds, "PCC_CODIGOCDP", u"X1"_s); }), u"CONTA não cadastrada"_s);
    EXPECT_TRUE(ds.fieldByName(u"PC1_DESCRICAO"_s).isNull());
    ds.cancel();
}

TEST_F(Receivables, TitleAmountDueInterestAndReferenceMonth)
{
    abreListas();
    Dataset& ds = novo(dmr->cdsRece(), u"REC_NUMERO"_s);
    poe(ds, "REC_SITUACAO", u"A"_s);
    poe(ds, "REC_VALOR", QVariant::fromValue(c("1000")));
    EXPECT_EQ(ds.fieldByName(u"REC_VALORPAGO"_s).asCurrency(), c("1000"));
    struct Case {
        QDate venc;
        const char* valor;
        const char* taxa;
        int dias;
        const char* juros;
    };
    const Case cases[] = {
        {kHoje, "1000", "3", 0, "0"},                        // due today
        {kHoje.addDays(-1), "1000", "3", 1, "1.00"},         // due yesterday
        {kHoje.addDays(-7), "123.45", "2.5", 7, "0.72"},     // 0.72012... cut
        {kHoje.addDays(-1), "59.99", "1", 1, "0.01"},        // cut, not rounded
        {kHoje.addDays(3), "100", "3", -3, "0"},             // not yet due
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.valor);
        poe(ds, "REC_VALORMULTA", QVariant::fromValue(c("2")));
        poe(ds, "REC_VALORDESC", QVariant::fromValue(c("1")));
        poe(ds, "REC_DATAVENC", k.venc);
        poe(ds, "REC_VALOR", QVariant::fromValue(c(k.valor)));
        poe(ds, "REC_JUROS", QVariant::fromValue(c(k.taxa)));
        EXPECT_EQ(ds.fieldByName(u"REC_DIASATRASO"_s).asInteger(), k.dias);
        EXPECT_EQ(ds.fieldByName(u"REC_VALORJUROS"_s).asCurrency(), c(k.juros));
        EXPECT_EQ(ds.fieldByName(u"REC_VALORPAGO"_s).asCurrency(), c(k.valor) + c(k.juros) + c("2") - c("1"));
    }
    // A discount above the rest gives a negative amount due; nobody refuses it.
    poe(ds, "REC_VALORDESC", QVariant::fromValue(c("500")));
    EXPECT_EQ(ds.fieldByName(u"REC_VALORPAGO"_s).asCurrency(), c("-398"));
    // A settled title's amount paid does not follow its value.
    poe(ds, "REC_SITUACAO", u"L"_s);
    poe(ds, "REC_VALOR", QVariant::fromValue(c("7")));
    EXPECT_EQ(ds.fieldByName(u"REC_VALORPAGO"_s).asCurrency(), c("-398"));
    // The payment date is typed through the date rule: an empty mask clears it.
    ds.fieldByName(u"REC_DATAPAG"_s).setAsString(u"05/03/2026"_s);
    EXPECT_EQ(ds.fieldByName(u"REC_DATAPAG"_s).asDate(), QDate(2026, 3, 5));
    ds.fieldByName(u"REC_DATAPAG"_s).setAsString(u"  /  /    "_s);
    EXPECT_TRUE(ds.fieldByName(u"REC_DATAPAG"_s).isNull());
    // The reference month is set on insert only.
    poe(ds, "REC_DATALANC", QDate(2026, 2, 14));
    EXPECT_EQ(campo(ds, "REC_MESREF"), u"02/2026"_s);
    ds.cancel();
    sql({"insert into contasreceber (rec_numero, cli_codigo, loj_codigo, rec_datalanc, rec_mesref, rec_situacao) "
         "values (50, 1, 1, '2026-01-05', '01/2026', 'A')"});
    ds.close();
    ds.setParam(u"REC_NUMERO"_s, 50);
    ds.open();
    ds.edit();
    poe(ds, "REC_DATALANC", QDate(2026, 2, 14));
    EXPECT_EQ(campo(ds, "REC_MESREF"), u"01/2026"_s);
    ds.cancel();
    // Renegotiation terms: the rest follows the entry, even below zero.
    Dataset& nego = dmr->cdsNego();
    nego.createDataSet();
    nego.append();
    poe(nego, "NEG_TOTAL", QVariant::fromValue(c("300")));
    poe(nego, "NEG_VLRENTRADA", QVariant::fromValue(c("100")));
    EXPECT_EQ(nego.fieldByName(u"NEG_VLRRESTANTE"_s).asCurrency(), c("200"));
    poe(nego, "NEG_VLRENTRADA", QVariant::fromValue(c("350")));
    EXPECT_EQ(nego.fieldByName(u"NEG_VLRRESTANTE"_s).asCurrency(), c("-50"));
    EXPECT_EQ(thrownMessage([&] { poe(nego, "COB_CODIGO", 9); }), u"COBRADOR não cadastrado"_s);
    nego.cancel();
}

// A settlement row of the grid: value, due date, the title's creation form and the settlement form.
struct Linha {
    const char* valor;
    QDate venc;
    int formaTitulo;
    int forma;
};

class Settlement : public Receivables {
protected:
    Settlement() { abreListas(); }

    Dataset& linha(const Linha& l, const char* taxa = "3")
    {
        Dataset& ds = dmr->cdsLiqu();
        if (!ds.active())
            ds.createDataSet();
        ds.cancel();
        ds.append();
        poe(ds, "LOJ_CODIGO", 1);
        poe(ds, "REC_VALOR", QVariant::fromValue(c(l.valor)));
        poe(ds, "REC_DATAVENC", l.venc);
        poe(ds, "FPG_CODIGOO", l.formaTitulo);
        poe(ds, "FPG_CODIGO", l.forma);
        poe(ds, "REC_JUROS", QVariant::fromValue(c(taxa)));
        return ds;
    }
    Currency de(const char* nome) { return dmr->cdsLiqu().fieldByName(QString::fromLatin1(nome)).asCurrency(); }
};

TEST_F(Settlement, PaymentDateRuleWithWeekendKindsAndTheWaiverOfParameter8)
{
    const QDate sabado(2026, 3, 7);
    struct Case {
        const char* behaviour;
        Linha l;
        QDate hoje;
        std::optional<int> p8;
        int dias;
        const char* juros;
        const char* desconto;
        const char* taxa = "3";
    };
    const Case cases[] = {
        {"the Part's example, interest kept beyond 5 days", {"250", kHoje.addDays(-13), 1, 2}, kHoje, 5, 13, "4.33", "0",
         "4"},
        {"due on the working date", {"250", kHoje, 1, 2}, kHoje, 5, 0, "0", "0"},
        {"Saturday, kind 7, paid Monday", {"100", sabado, 7, 2}, kHoje, 0, 2, "0", "0"},
        {"Saturday, kind 7, paid Tuesday", {"100", sabado, 7, 2}, kHoje.addDays(1), 0, 3, "0.30", "0"},
        {"Saturday, kind 1, paid Monday", {"100", sabado, 1, 2}, kHoje, 0, 2, "0.20", "0"},
        {"settled with kind 4", {"100", kHoje.addDays(-10), 1, 4}, kHoje, 0, 10, "0", "0"},
        {"settled with kind 6", {"100", kHoje.addDays(-10), 1, 6}, kHoje, 0, 10, "0", "0"},
        {"5 days within parameter 8 = 5: given back", {"100", kHoje.addDays(-5), 1, 2}, kHoje, 5, 5, "0.50", "0.50"},
        {"6 days beyond parameter 8 = 5: paid", {"100", kHoje.addDays(-6), 1, 2}, kHoje, 5, 6, "0.60", "0"},
        {"no parameter 8: always given back", {"100", kHoje.addDays(-30), 1, 2}, kHoje, std::nullopt, 30, "3.00",
         "3.00"},
        {"a form with its own discount keeps it", {"100", kHoje.addDays(-30), 1, 8}, kHoje, std::nullopt, 30, "3.00",
         "0"},
        {"four places to the nearest, then cut", {"59.99", kHoje.addDays(-1), 1, 2}, kHoje, 0, 1, "0.02", "0", "1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.behaviour);
        if (k.p8)
            parametro(1, 8, "", *k.p8);
        else
            semParametro(1, 8);
        dma->sessao().dataServidor = k.hoje;
        Dataset& ds = linha(k.l, k.taxa);
        poe(ds, "REC_VALORMULTA", QVariant::fromValue(c("1")));
        poe(ds, "REC_DATAPAG", k.hoje);
        EXPECT_EQ(ds.fieldByName(u"REC_DIAS"_s).asInteger(), k.dias);
        EXPECT_EQ(de("REC_VALORJUROS"), c(k.juros));
        EXPECT_EQ(de("REC_VALORDESC"), c(k.desconto));
        EXPECT_EQ(de("REC_VALORPAGO"), c(k.l.valor) + c(k.juros) + c("1") - c(k.desconto));
    }
}

TEST_F(Settlement, RateRuleWithTheGraceOfParameter84)
{
    struct Case {
        const char* behaviour;
        int atraso;
        std::optional<int> p84;
        std::optional<int> p8;
        int forma;
        const char* juros;
        const char* desconto;
    };
    const Case cases[] = {
        {"2 days within 3 days of grace: unchanged", 2, 3, std::nullopt, 2, "0", "0"},
        {"4 days beyond the grace: computed, given back", 4, 3, std::nullopt, 2, "0.40", "0.40"},
        {"beyond parameter 8: kept", 4, 3, 1, 2, "0.40", "0"},
        {"no parameter 84: unchanged", 4, std::nullopt, std::nullopt, 2, "0", "0"},
        {"kind 4: none", 4, 0, 1, 4, "0", "0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.behaviour);
        k.p84 ? parametro(1, 84, "", *k.p84) : semParametro(1, 84);
        k.p8 ? parametro(1, 8, "", *k.p8) : semParametro(1, 8);
        linha({"100", kHoje.addDays(-k.atraso), 1, k.forma});
        EXPECT_EQ(dmr->cdsLiqu().fieldByName(u"REC_DIAS"_s).asInteger(), k.atraso);
        EXPECT_EQ(de("REC_VALORJUROS"), c(k.juros));
        EXPECT_EQ(de("REC_VALORDESC"), c(k.desconto));
    }
}

TEST_F(Settlement, OnAccountFormAndBankAccount)
{
    // Paying on account a title not yet due loses the early-payment discount.
    dma->sessao().params[u"loj_descantmensal"_s] = QVariant::fromValue(c("2"));
    dma->sessao().params[u"loj_diasCarencia"_s] = QVariant::fromValue(Currency());
    dma->sessao().params[u"loj_dias_provisaodesconto"_s] = QVariant::fromValue(Currency());
    Dataset& ds = linha({"100", QDate::currentDate().addDays(5), 1, 2});
    poe(ds, "REC_VALORMULTA", QVariant::fromValue(c("1")));
    poe(ds, "REC_VALORDESC", QVariant::fromValue(c("5")));
    EXPECT_EQ(de("REC_VALORPAGO"), c("96"));
    poe(ds, "REC_PORCONTA", QVariant::fromValue(c("50")));
    EXPECT_EQ(de("REC_VALORDESC"), Currency());
    EXPECT_EQ(de("REC_VALORPAGO"), c("101"));
    dma->sessao().params[u"loj_diasCarencia"_s] = QVariant::fromValue(c("1"));
    poe(ds, "REC_VALORDESC", QVariant::fromValue(c("5")));
    poe(ds, "REC_PORCONTA", QVariant::fromValue(c("50")));
    EXPECT_EQ(de("REC_VALORPAGO"), c("96"));

    // The payment form: its financial discount, or the store's when parameter 291 is "2".
    EXPECT_EQ(thrownMessage([&] { poe(ds, "FPG_CODIGO", 99); }), u"FORMA DE PAGAMENTO Não Cadastrada"_s);
    EXPECT_EQ(dmr->nDescontoFinanceiro, Currency());
    poe(ds, "FPG_CODIGO", 1);
    EXPECT_EQ(dmr->nDescontoFinanceiro, c("2.5"));
    parametro(2, 291, "2", std::nullopt);
    poe(ds, "LOJ_CODIGO", 2);
    poe(ds, "FPG_CODIGO", 1);
    EXPECT_EQ(dmr->nDescontoFinanceiro, c("4"));
    // A form with a bank account fills it; one whose account is not in the list is refused.
    poe(ds, "FPG_CODIGO", 8);
    EXPECT_EQ(campo(ds, "BAN_CONTA"), u"111"_s);
    EXPECT_EQ(thrownMessage([&] { poe(ds, "FPG_CODIGO", 9); }), u"CONTA BANCÁRIA não cadastrada"_s);
    EXPECT_EQ(ds.fieldByName(u"FPG_CODIGO"_s).asInteger(), 8);
    EXPECT_EQ(thrownMessage([&] { poe(ds, "BAN_CONTA", u"333"_s); }), u"CONTA BANCÁRIA não cadastrada"_s);
    ds.cancel();
}

TEST_F(Receivables, CashDestinationHistoryAndCostCentre)
{
    abreListas();
    Dataset& ds = novo(dmr->cdsCaix(), u"CXA_NUMERO"_s);
    struct Case {
        const char* destino;
        const char* tipo;
        int forma;
        const char* historico;
    };
    const Case cases[] = {
        {"T", "D", 1, "SANGRIA DINH P/ TESOURARIA"},
        {"T", "D", 2, "SANGRIA CH. A VISTA P/ TESOURARIA"},
        {"T", "C", 3, "SUPRIMENTO CH. PRE P/ TESOURARIA"},
        {"B", "D", 3, "SANGRIA CH. PRE P/ DEPOSITO"},
        {"B", "C", 1, "SUPRIMENTO DINH P/ DEPOSITO"},
        {"O", "D", 3, "SANGRIA CH. PRE-DATADO"},
        {"O", "C", 2, "SUPRIMENTO CH. A VISTA"},
        {"T", "D", 7, "TYPED"},  // other forms keep what was typed
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.historico);
        poe(ds, "CXA_HISTORICO", u"TYPED"_s);
        poe(ds, "CXA_TIPO", QString::fromLatin1(k.tipo));
        poe(ds, "FPG_CODIGO", k.forma);
        poe(ds, "CXA_DESTINO", QString::fromLatin1(k.destino));
        EXPECT_EQ(campo(ds, "CXA_HISTORICO"), QString::fromLatin1(k.historico));
    }
    EXPECT_EQ(thrownMessage([&] { poe(ds, "CXA_DESTINO", u"X"_s); }), u"DESTIDO inválido"_s);
    EXPECT_EQ(campo(ds, "CXA_DESTINO"), u"T"_s);
    // A cost centre with a bank account sends the money to the bank.
    poe(ds, "FPG_CODIGO", 1);
    poe(ds, "CXA_TIPO", u"D"_s);
    poe(ds, "CEN_CODIGO", 1);
    EXPECT_EQ(campo(ds, "BAN_CONTA"), u"111"_s);
    EXPECT_EQ(campo(ds, "CXA_DESTINO"), u"B"_s);
    EXPECT_EQ(campo(ds, "CXA_HISTORICO"), u"SANGRIA DINH P/ DEPOSITO"_s);
    poe(ds, "CEN_CODIGO", 2);
    EXPECT_EQ(campo(ds, "CXA_DESTINO"), u"T"_s);
    EXPECT_EQ(thrownMessage([&] { poe(ds, "CEN_CODIGO", 9); }), u"CENTRO DE CUSTO não cadastrado ou inativo"_s);
    poe(ds, "USU_CODIGO", 7);
    EXPECT_EQ(campo(ds, "USU_APELIDO"), u"SETE"_s);
    ds.cancel();
    // The cash day and the boleto model check their codes with their own words.
    Dataset& dia = dmr->cdsCxdi();
    dia.setParam(u"CXD_DATAABERT"_s, kHoje);
    dia.setParam(u"LOJ_CODIGO"_s, 1);
    dia.setParam(u"USU_CODIGO"_s, 7);
    dia.setParam(u"TUR_CODIGO"_s, 1);
    dia.open();
    dia.append();
    EXPECT_EQ(thrownMessage([&] { poe(dia, "LOJ_CODIGO", 9); }), u"Loja não Cadastrada"_s);
    EXPECT_EQ(thrownMessage([&] { poe(dia, "USU_CODIGO", 99); }), u"Usuário não Cadastrado"_s);
    dia.cancel();
    Dataset& modelo = novo(dmr->cdsMbco(), u"MBC_NUMERO"_s);
    EXPECT_EQ(thrownMessage([&] { poe(modelo, "LOJ_CODIGO", 9); }), u"LOJA não cadastrada"_s);
    EXPECT_EQ(thrownMessage([&] { poe(modelo, "BAN_CONTA", u"9"_s); }), u"CONTA BANCÁRIA não cadastrada"_s);
    modelo.cancel();
    Dataset& csgl = dmr->cdsCsgl();
    csgl.createDataSet();
    csgl.append();
    EXPECT_EQ(thrownMessage([&] { poe(csgl, "FPG_CODIGO", 99); }), u"Forma de Pagamento não cadastrado"_s);
    EXPECT_EQ(thrownMessage([&] { poe(csgl, "BAN_CONTA", u"9"_s); }), u"Conta Bancária não cadastrada"_s);
    poe(csgl, "CBA_CONTA", u"CH1"_s);
    EXPECT_EQ(campo(csgl, "CBA_TITULAR"), u"FULANO"_s);
    EXPECT_EQ(thrownMessage([&] { poe(csgl, "CBA_CONTA", u"XX"_s); }), u"CONTA não cadastrada"_s);
    csgl.cancel();
    // The payment lines' total counts every line, an empty value as nothing.
    for (const char* valor : {"10.50", "", "4.25"}) {
        csgl.append();
        if (*valor)
            poe(csgl, "VCO_VALOR", QVariant::fromValue(c(valor)));
        poe(csgl, "VCO_DATAVENC", kHoje);
        poe(csgl, "FPG_CODIGO", 1);
        csgl.post();
    }
    EXPECT_EQ(dmr->agregado(u"VCO_TOTALGERAL"_s).value<Currency>(), c("14.75"));
    EXPECT_EQ(dmr->agregado(u"LOT_QTDREG"_s).toInt(), 0);
    EXPECT_EQ(thrownMessage([&] { dmr->agregado(u"XYZ"_s); }), u"Agregado XYZ inexistente no módulo de contas a receber"_s);
}

TEST_F(Receivables, DavInstalmentsByPlanCodeAndCancelsTogether)
{
    abreListas();
    sql({"insert into vendas (ven_numero, cli_codigo, loj_codigo) values (40, 1, 1)"});
    Dataset& venda = dmr->cdsVend();
    venda.setParam(u"VEN_NUMERO"_s, 40);
    venda.open();
    struct Case {
        const char* behaviour;
        const char* liquido;
        int plano;
        const char* total;
        const char* parcela;  // empty: nothing computed
        const char* acrescido;
    };
    const Case cases[] = {
        {"three instalments", "300", 3, "300", "100", "300"},
        {"plan 99: one", "300", 99, "300", "300", "300"},
        {"plan 105 of 10 instalments", "300", 105, "300", "30", "300"},
        {"plan 106 of 0 instalments", "300", 106, "300", "0", ""},
        {"net total 0: nothing", "0", 3, "300", "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.behaviour);
        venda.edit();
        poe(venda, "VEN_TOTALLIQUIDO", QVariant::fromValue(c(k.liquido)));
        poe(venda, "VEN_TOTALPP1", QVariant::fromValue(c(k.total)));
        poe(venda, "PP1_CODIGO", k.plano);
        const QVariant parcela = venda.fieldByName(u"VEN_P1"_s).value();
        if (*k.parcela)
            EXPECT_EQ(parcela.value<Currency>(), c(k.parcela));
        else
            EXPECT_TRUE(parcela.isNull());
        const QVariant acrescido = venda.fieldByName(u"VEN_TOTALCACRESC"_s).value();
        if (*k.acrescido)
            EXPECT_EQ(acrescido.value<Currency>(), c(k.acrescido));
        else
            EXPECT_TRUE(acrescido.isNull());
        venda.cancel();
    }
    // A cheque line: its form and account are checked; cancelling it cancels the DAV's edit.
    Dataset& cheques = dmr->cdsLchv();
    cheques.append();
    EXPECT_EQ(cheques.fieldByName(u"LCV_NUMERO"_s).asInteger(), -1);
    EXPECT_EQ(thrownMessage([&] { poe(cheques, "FPG_CODIGO", 99); }), u"FORMA DE PAGAMENTO não cadastrada"_s);
    EXPECT_EQ(thrownMessage([&] { poe(cheques, "CBA_CONTA", u"CH2"_s); }), u"CONTA BANCÁRIA não cadastrada"_s);
    poe(cheques, "CBA_CONTA", u"CH1"_s);
    EXPECT_EQ(campo(cheques, "CBA_TITULAR"), u"FULANO"_s);
    venda.edit();
    poe(venda, "VEN_TOTALLIQUIDO", QVariant::fromValue(c("10")));
    cheques.cancel();
    EXPECT_EQ(venda.state(), Dataset::State::Browse);
    EXPECT_TRUE(venda.fieldByName(u"VEN_TOTALLIQUIDO"_s).isNull());
}

TEST_F(Receivables, ReceiptsAndReschedulesReadTheCustomer)
{
    abreListas();
    sql({"insert into contasreceber (rec_numero, cli_codigo, loj_codigo, fpg_codigo, ven_numero, rec_datavenc, "
         "rec_situacao) values (60, 2, 1, 1, 77, '2026-04-01', 'A')"});
    Dataset& reci = novo(dmr->cdsReci(), u"REC_NUMERO"_s);
    EXPECT_EQ(thrownMessage([&] { poe(reci, "CLI_CODIGO", 99); }), u"CLIENTE não cadastrado"_s);
    EXPECT_EQ(thrownMessage([&] { poe(reci, "LOJ_CODIGO", 9); }), u"LOJA não cadastrada"_s);
    reci.cancel();
    Dataset& rema = novo(dmr->cdsRema(), u"REM_NUMERO"_s);
    poe(rema, "VEN_NUMERO", 3);
    poe(rema, "CLI_CODIGO", 1);  // no open title: the DAV stays
    EXPECT_EQ(rema.fieldByName(u"VEN_NUMERO"_s).asInteger(), 3);
    EXPECT_EQ(campo(rema, "CLI_ENDERECO"), u"RUA A"_s);
    poe(rema, "CLI_CODIGO", 2);
    EXPECT_EQ(rema.fieldByName(u"VEN_NUMERO"_s).asInteger(), 77);
    EXPECT_EQ(thrownMessage([&] { poe(rema, "CLI_CODIGO", 99); }), u"CLIENTE Não Cadastrado"_s);
    EXPECT_EQ(thrownMessage([&] { poe(rema, "PRE_CODIGO", 99); }), u"COBRADOR Não Cadastrado"_s);
    rema.cancel();
}

class Procedures : public Receivables {
protected:
    Procedures()
    {
        sql({"insert into contasreceber (rec_numero, cli_codigo, loj_codigo, fpg_codigo, usu_codigo, rec_doc, "
             "rec_datalanc, rec_datavenc, rec_valor, rec_valorpago, rec_situacao, ven_numero, rec_juros) "
             "values (70, 1, 1, 2, 7, 'D70', '2026-01-10', '2026-02-10', 100, 100, 'A', 9, 3)",
             "insert into contasreceber (rec_numero, cli_codigo, loj_codigo, fpg_codigo, rec_doc, rec_datavenc, "
             "rec_valor, rec_situacao, ven_numero) values (71, 1, 1, 4, 'D71', '2026-03-10', 50, 'L', 9)",
             "insert into contasreceber (rec_numero, cli_codigo, loj_codigo, fpg_codigo, rec_doc, rec_datavenc, "
             "rec_valor, rec_situacao, ven_numero) values (72, 2, 1, 4, 'D72', '2026-03-10', 50, 'A', 9)"});
    }

    // Runs the query in its own transaction, as the screens do; false when the database refused.
    bool executa(ProcedureQuery& q, QString* erro = nullptr)
    {
        try {
            Transaction tx(att());
            q.ExecSQL(tx);
            tx.commit();
            return true;
        } catch (const DbError& e) {
            if (erro)
                *erro = e.message();
        }
        return false;
    }

    void liquida(int numero, const char* porConta, const char* pago)
    {
        ProcedureQuery& q = dmr->qrLiq_Receber();
        q.close();
        const QList<QPair<const char*, QVariant>> valores = {
            {"REC_NUMERO", numero}, {"REC_DOC", u"D70"_s}, {"LOJ_CODIGO", 1}, {"USU_CODIGO", 7}, {"FPG_CODIGO", 1},
            {"REC_DATAPAG", QDateTime(kHoje, QTime(0, 0))}, {"REC_DATAVENC", QDate(2026, 2, 10)},
            {"REC_VALORDESC", QVariant::fromValue(Currency())}, {"REC_VALORJUROS", QVariant::fromValue(c("2.70"))},
            {"REC_VALORMULTA", QVariant::fromValue(c("0.30"))}, {"REC_PORCONTA", QVariant::fromValue(c(porConta))},
            {"REC_VALORPAGO", QVariant::fromValue(c(pago))}, {"REC_VALOR", QVariant::fromValue(c("100"))},
            {"BAN_CONTA", u"111"_s}, {"PRE_CODIGO", 3}, {"CLI_NOME", u"ZECA"_s}, {"REC_OBS", QString(700, u'x').left(600)}};
        for (const auto& [nome, v] : valores)
            q.setParam(QString::fromLatin1(nome), v);
    }

    QString linhas(const char* sql) { return rows(att(), QString::fromLatin1(sql)).join(u"; "_s); }
};

TEST_F(Procedures, FullAndPartialSettlementAndARefusedTitle)
{
    liquida(70, "0", "103");
    ASSERT_TRUE(executa(dmr->qrLiq_Receber()));
    {
        Transaction tx(att());
        EXPECT_EQ(dmr->qrConfLiquida(tx, 70), u"L"_s);
    }
    EXPECT_EQ(linhas("select rec_situacao || '|' || rec_valorpago || '|' || rec_valoracum || '|' || ban_conta || '|' || "
                     "fpg_codigo || '|' || fpg_codigoo from contasreceber where rec_numero = 70"),
              u"L|103.00|103.00|111|1|2"_s);
    EXPECT_EQ(value(att(), "select count(*) from contasreceber"), u"3"_s);

    // On account: settled for what came in, the rest reopened exactly.
    sql({"update contasreceber set rec_situacao = 'A', rec_valorpago = 100, rec_valoracum = null, fpg_codigo = 2, "
         "fpg_codigoo = null where rec_numero = 70"});
    liquida(70, "40", "103");
    ASSERT_TRUE(executa(dmr->qrLiq_Receber()));
    EXPECT_EQ(linhas("select rec_situacao || '|' || rec_valorpago || '|' || rec_porconta || '|' || rec_valoracum "
                     "from contasreceber where rec_numero = 70"),
              u"L|40.00|40.00|40.00"_s);
    EXPECT_EQ(linhas("select cli_codigo || '|' || loj_codigo || '|' || fpg_codigo || '|' || rec_doc || '|' || "
                     "rec_datavenc || '|' || rec_situacao || '|' || rec_valor || '|' || rec_valorpago || '|' || "
                     "rec_valororig || '|' || rec_datavencorig || '|' || rec_valoracum || '|' || ven_numero "
                     "from contasreceber where rec_numero not in (70, 71, 72)"),
              u"1|1|2|D70|2026-02-10|A|63.00|63.00|100.00|2026-02-10|40.00|9"_s);

    // A title that is not open is refused and nothing is written.
    const QString antes = linhas("select rec_numero || rec_situacao || coalesce(rec_valorpago, 0) from contasreceber");
    liquida(71, "0", "50");
    QString erro;
    EXPECT_FALSE(executa(dmr->qrLiq_Receber(), &erro));
    EXPECT_TRUE(erro.contains(u"não está em aberto"_s)) << erro.toStdString();
    EXPECT_EQ(linhas("select rec_numero || rec_situacao || coalesce(rec_valorpago, 0) from contasreceber"), antes);
}

TEST_F(Procedures, SelectedDocumentsTakeExactlyTheStatePassed)
{
    auto seleciona = [&](const char* doc, int cliente, const char* estado) {
        ProcedureQuery& q = dmr->qrLiqDoc_Sel();
        q.close();
        for (const auto& [nome, v] : QList<QPair<const char*, QVariant>>{
                 {"REC_DOC", QString::fromLatin1(doc)}, {"CLI_CODIGO", cliente}, {"PRE_CODIGO", 3}, {"LOJ_CODIGO", 1},
                 {"FPG_CODIGO", 1}, {"REC_DATAPAG", QDateTime(kHoje, QTime(0, 0))}, {"USU_CODIGO", 7},
                 {"REC_SITUACAO", QString::fromLatin1(estado)}})
            q.setParam(QString::fromLatin1(nome), v);
        return executa(q);
    };
    struct Case {
        const char* estado;
        const char* esperado;
    };
    for (const Case& k : {Case{"L", "L|2026-03-09"}, Case{"C", "C|"}, Case{"D", "D|"}}) {
        SCOPED_TRACE(k.estado);
        sql({"update contasreceber set rec_situacao = 'A', rec_datapag = null where rec_numero = 70"});
        ASSERT_TRUE(seleciona("D70", 1, k.estado));
        EXPECT_EQ(linhas("select rec_situacao || '|' || coalesce(cast(cast(rec_datapag as date) as varchar(10)), '') "
                         "from contasreceber where rec_numero = 70"),
                  QString::fromLatin1(k.esperado));
    }
    EXPECT_FALSE(seleciona("D72", 1, "L"));  // another customer's title
    EXPECT_FALSE(seleciona("D71", 1, "L"));  // settled already
    EXPECT_FALSE(seleciona("D72", 2, "X"));  // no such state
    EXPECT_EQ(value(att(), "select rec_situacao from contasreceber where rec_numero = 72"), u"A"_s);
}

TEST_F(Procedures, CashFormAndCardProcedures)
{
    ProcedureQuery& caixa = dmr->qrIAE_CAIXA();
    caixa.close();
    for (const auto& [nome, v] : QList<QPair<const char*, QVariant>>{
             {"FPG_CODIGO", 1}, {"LOJ_CODIGO", 1}, {"USU_CODIGO", 7}, {"CXA_DATAVENC", kHoje},
             {"CXA_VALOR", QVariant::fromValue(c("10"))}, {"CXA_VALORPAGO", QVariant::fromValue(c("10"))},
             {"CXA_JUROS", QVariant::fromValue(Currency())}, {"CXA_DESCONTO", QVariant::fromValue(Currency())},
             {"CXA_DOC", u"V9"_s}, {"BAN_CONTA", QString()}, {"CXA_HISTORICO", u"ESTORNO"_s}, {"TIPO", u"D"_s}})
        caixa.setParam(QString::fromLatin1(nome), v);
    ASSERT_TRUE(executa(caixa));
    EXPECT_EQ(linhas("select cxa_tipo || '|' || cxa_doc || '|' || cxa_valorpago || '|' || cxa_historico from caixas"),
              u"D|V9|10.00|ESTORNO"_s);
    sql({"update caixas set cxa_data = '2026-03-09'"});
    caixa.setParam(u"TIPO"_s, u"E"_s);
    ASSERT_TRUE(executa(caixa));
    EXPECT_EQ(value(att(), "select count(*) from caixas"), u"0"_s);

    ProcedureQuery& vco = dmr->qrBaixaParcialVCO();
    vco.close();
    for (const auto& [nome, v] : QList<QPair<const char*, QVariant>>{
             {"ven_numero", 9}, {"fpg_codigo", 1}, {"loj_codigo", 1}, {"usu_codigo", 7}, {"cen_codigo", QVariant()},
             {"cxa_datavenc", kHoje}, {"cxa_data", kHoje}, {"cxa_valor", QVariant::fromValue(c("30"))},
             {"cxa_valorpago", QVariant::fromValue(c("30"))}, {"cxa_historico", u"CONSIGNADO"_s},
             {"cxa_documento", u"9"_s}, {"cxa_tipodoc", u"R"_s}, {"cxa_juros", QVariant::fromValue(Currency())},
             {"cxa_desconto", QVariant::fromValue(Currency())}, {"tipo", u"C"_s}})
        vco.setParam(QString::fromLatin1(nome), v);
    ASSERT_TRUE(executa(vco));
    EXPECT_EQ(linhas("select ven_numero || '|' || cxa_tipo || '|' || cxa_tipodoc || '|' || cxa_valorpago from caixas"),
              u"9|C|R|30.00"_s);

    ProcedureQuery& forma = dmr->qrAlt_Forma_Pag();
    forma.close();
    forma.setParam(u"VEN_NUMERO"_s, 9);
    forma.setParam(u"FPG_CODIGO"_s, 7);
    forma.setParam(u"USU_CODIGO"_s, 7);
    ASSERT_TRUE(executa(forma));
    EXPECT_EQ(linhas("select rec_numero || ':' || fpg_codigo from contasreceber order by rec_numero"),
              u"70:7; 71:4; 72:7"_s);  // the settled title keeps its form

    ProcedureQuery& cartao = dmr->qrResumo_Cartao();
    for (const auto& [tipo, coluna] : {std::pair{"R", "rec_resumocartao"}, std::pair{"C", "rec_cartao"}}) {
        cartao.close();
        for (const auto& [nome, v] : QList<QPair<const char*, QVariant>>{{"VEN_NUMERO", 9}, {"REC_RESUMO_CARTAO", u"RV1"_s},
                                                                        {"FPG_CODIGO", 7}, {"USU_CODIGO", 7},
                                                                        {"TIPO", QString::fromLatin1(tipo)}})
            cartao.setParam(QString::fromLatin1(nome), v);
        ASSERT_TRUE(executa(cartao));
        EXPECT_EQ(value(att(), u"select count(*) from contasreceber where %1 = 'RV1'"_s.arg(QString::fromLatin1(coluna))),
                  u"2"_s);
    }
    // The bank and treasury items of a document: written, then removed.
    for (ProcedureQuery* q : {&dmr->qrInclusao_Ban(), &dmr->qrInclusao_Tes()}) {
        const bool banco = q == &dmr->qrInclusao_Ban();
        const QString p = banco ? u"ITB_"_s : u"TES_"_s;
        const char* tabela = banco ? "itensban" : "tesouraria";
        q->close();
        q->setParam(p + u"DOCUMENTO"_s, u"DOC1"_s);
        q->setParam(u"LOJ_CODIGO"_s, 1);
        q->setParam(u"FPG_CODIGO"_s, 1);
        q->setParam(p + u"VALOR"_s, QVariant::fromValue(c("15")));
        q->setParam(p + u"TIPO"_s, u"C"_s);
        q->setParam(p + u"HISTORICO"_s, u"DEPOSITO"_s);
        q->setParam(u"CEN_CODIGO"_s, 1);
        q->setParam(u"USU_CODIGO"_s, 7);
        q->setParam(p + u"DATA"_s, kHoje);
        q->setParam(u"TIPO"_s, u"I"_s);
        if (banco) {
            q->setParam(u"BAN_CONTA"_s, u"111"_s);
            q->setParam(u"HIS_CODIGO"_s, QVariant());
            q->setParam(u"ITB_CHEQUE"_s, QVariant());
        }
        ASSERT_TRUE(executa(*q)) << tabela;
        EXPECT_EQ(value(att(), u"select count(*) from %1 where %2documento = 'DOC1'"_s.arg(QString::fromLatin1(tabela), p)),
                  u"1"_s);
        q->setParam(u"TIPO"_s, u"E"_s);
        ASSERT_TRUE(executa(*q));
        EXPECT_EQ(value(att(), u"select count(*) from %1"_s.arg(QString::fromLatin1(tabela))), u"0"_s);
    }
    ProcedureQuery& rvd = dmr->qrRVD();
    rvd.close();
    for (const auto& [nome, v] : QList<QPair<const char*, QVariant>>{
             {"RV", u"R2"_s}, {"USU_CODIGO", 7}, {"FPG_CODIGO", 7}, {"LOJ_CODIGO", 1}, {"DATA", QDate(2026, 1, 10)}})
        rvd.setParam(QString::fromLatin1(nome), v);
    ASSERT_TRUE(executa(rvd));
    EXPECT_EQ(value(att(), "select rec_resumocartao from contasreceber where rec_numero = 70"), u"R2"_s);
    ProcedureQuery& cvd = dmr->qrCVD();
    cvd.close();
    for (const auto& [nome, v] : QList<QPair<const char*, QVariant>>{
             {"CV", u"C2"_s}, {"USU_CODIGO", 7}, {"FPG_CODIGO", 7}, {"VEN_NUMERO", 9}})
        cvd.setParam(QString::fromLatin1(nome), v);
    ASSERT_TRUE(executa(cvd));
    EXPECT_EQ(value(att(), "select count(*) from contasreceber where rec_cartao = 'C2'"), u"2"_s);
    // The titles a screen browses, on its own conditions.
    SqlFilter abertos(u"R"_s);
    abertos.add(u"REC.VEN_NUMERO = ?"_s, {9});
    abertos.add(u"REC.REC_SITUACAO = ?"_s, {u"A"_s});
    dmr->abreRece02(abertos, u"REC.REC_NUMERO"_s);
    EXPECT_EQ(dmr->cdsRece02().recordCount(), 2);
    EXPECT_EQ(dmr->cdsRece02().fieldByName(u"FPG_DESCRICAO"_s).asString(), u"BOLETO"_s);
    // The visit's statement is composed with bound values; one without a condition is refused.
    TitleUpdate& visita = dmr->qrAtual_Visita();
    SqlFilter campos(u"S"_s), condicoes(u"W"_s);
    campos.add(u"REC_DATAVISITA = ?"_s, {QDate(2026, 3, 20)});
    campos.add(u"PRE_CODIGO = ?"_s, {3});
    condicoes.add(u"CLI_CODIGO = ?"_s, {1});
    condicoes.add(u"REC_DOC = ?"_s, {u"x' or '1'='1"_s});
    visita.compose(campos, condicoes);
    {
        Transaction tx(att());
        visita.ExecSQL(tx);
        tx.commit();
    }
    EXPECT_EQ(value(att(), "select count(*) from contasreceber where rec_datavisita is not null"),
              u"0"_s);  // the odd text was only a value
    condicoes = SqlFilter(u"W"_s);
    condicoes.add(u"CLI_CODIGO = ?"_s, {1});
    condicoes.add(u"REC_SITUACAO = ?"_s, {u"A"_s});
    visita.compose(campos, condicoes);
    {
        Transaction tx(att());
        visita.ExecSQL(tx);
        tx.commit();
    }
    EXPECT_EQ(linhas("select rec_numero || ':' || rec_datavisita || ':' || pre_codigo from contasreceber "
                     "where rec_datavisita is not null"),
              u"70:2026-03-20:3"_s);
    EXPECT_EQ(thrownMessage([&] { dmr->qrConceder_data().compose(campos, SqlFilter()); }),
              u"qrConceder_data: atualização de títulos sem campos ou sem condição"_s);
    // A parameter the statement does not have is refused, not dropped.
    cvd.setParam(u"OUTRO"_s, 1);
    EXPECT_FALSE(executa(cvd));
}

TEST_F(Procedures, EachPostingKindLandsInTheEntryTables)
{
    abreListas();
    sql({"insert into eventoscontabil (evc_codigo, evc_descricao, pd1_codigo, pc1_codigo, evc_situacao) "
         "values (1, 'RECEBIMENTO', '1.1.1', '3.1', 'A')",
         "insert into eventoscontabil (evc_codigo, evc_descricao, pd1_codigo, pc1_codigo, evc_situacao) "
         "values (4, 'JUROS', '1.1.1', '3.2', 'A')",
         "insert into eventoscontabil (evc_codigo, evc_descricao, pd1_codigo, pc1_codigo, evc_situacao) "
         "values (5, 'DESCONTO', '4.1', '1.1.3', 'A')",
         "insert into eventoscontabil (evc_codigo, evc_descricao, pd1_codigo, pc1_codigo, evc_situacao) "
         "values (6, 'MULTA', '1.1.1', '3.3', 'I')",
         "update contasreceber set pcc_codigocdp = '1.1.3', ban_conta = '111', rec_datapag = '2026-03-05', "
         "rec_valormulta = 1.50 where rec_numero = 70"});
    Dataset& rece = dmr->cdsRece();
    rece.setParam(u"REC_NUMERO"_s, 70);
    rece.open();
    struct Case {
        const char* acao;
        int evento;
        const char* valor;
        bool ok;
        const char* itens;  // account:side:value of the entry's items after the posting
    };
    const Case cases[] = {
        {"CAIXAF1", 1, "103", true, "3.1:1:103.00; 1.1.3:2:103.00"},
        {"BANCOF1", 0, "100", true, "1.1.2:1:100.00; 1.1.3:2:100.00"},
        {"CAIXAF2", 1, "101", true, "1.1.2:1:100.00; 1.1.3:2:100.00; 1.1.1:1:101.00"},
        {"BANCOF2", 0, "103", true, "1.1.2:1:100.00; 1.1.3:2:100.00; 1.1.1:1:101.00; 1.1.2:1:103.00"},
        {"CLIENTE", 0, "7", true, "1.1.2:1:100.00; 1.1.3:2:100.00; 1.1.1:1:101.00; 1.1.2:1:103.00; 1.1.3:2:7.00"},
        {"JUROS", 4, "2.70", true,
         "1.1.2:1:100.00; 1.1.3:2:100.00; 1.1.1:1:101.00; 1.1.2:1:103.00; 1.1.3:2:7.00; 3.2:2:2.70"},
        {"DESCONTO", 5, "1", true,
         "1.1.2:1:100.00; 1.1.3:2:100.00; 1.1.1:1:101.00; 1.1.2:1:103.00; 1.1.3:2:7.00; 3.2:2:2.70; 4.1:1:1.00"},
        {"MULTA", 6, "9", false, ""},  // inactive event: no account
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.acao);
        dma->lResposta = !k.ok;
        dmr->CRUD_ProcessosContabeis(QString::fromLatin1(k.acao), u"I"_s, k.evento, 70, c(k.valor));
        EXPECT_EQ(dma->lResposta, k.ok) << dmr->ultimoErroContabil().toStdString();
        if (k.ok)
            EXPECT_EQ(linhas("select i.pcc_codigo || ':' || i.ilc_tipomov || ':' || i.ilc_valor from itenslanccontabil i "
                             "order by i.ilc_numero"),
                      QString::fromLatin1(k.itens));
        else
            EXPECT_EQ(dmr->ultimoErroContabil(), u"Contas Contábeis não informada"_s);
    }
    EXPECT_EQ(linhas("select lco_chave || '|' || lco_historico || '|' || lco_data || '|' || ter_codigo || '|' || "
                     "loj_codigo || '|' || coalesce(evc_codigo, 0) || '|' || usu_codigo || '|' || lco_totdev || '|' || "
                     "lco_totcre from lanccontabil"),
              u"RC70|REC. CONF. ZECA|2026-03-05|1|1|0|7|305.00|109.70"_s);
    // The fine is always the title's own, whatever value is passed.
    sql({"update eventoscontabil set evc_situacao = 'A' where evc_codigo = 6"});
    dmr->CRUD_ProcessosContabeis(u"MULTA"_s, u"I"_s, 6, 70, c("9"));
    EXPECT_TRUE(dma->lResposta);
    EXPECT_EQ(value(att(), "select ilc_valor from itenslanccontabil where pcc_codigo = '3.3'"), u"1.50"_s);
    // A bank account out of the list leaves the posting without an account.
    rece.close();
    sql({"update contasreceber set ban_conta = '222X' where rec_numero = 70"});
    rece.open();
    dmr->CRUD_ProcessosContabeis(u"BANCOF2"_s, u"I"_s, 0, 70, c("1"));
    EXPECT_FALSE(dma->lResposta);
    // No title at hand: nothing is posted.
    rece.close();
    dma->lResposta = true;
    dmr->CRUD_ProcessosContabeis(u"CLIENTE"_s, u"I"_s, 0, 70, c("1"));
    EXPECT_FALSE(dma->lResposta);
    rece.open();
    // No such kind: refused with a message, nothing written.
    const QString antes = value(att(), "select count(*) from itenslanccontabil");
    dma->lResposta = true;
    dmr->CRUD_ProcessosContabeis(u"PROVISAO"_s, u"I"_s, 0, 70, c("1"));
    EXPECT_FALSE(dma->lResposta);
    EXPECT_EQ(dialogs.lastMessage(), u"Tipo de lançamento contábil inválido: PROVISAO"_s);
    EXPECT_EQ(value(att(), "select count(*) from itenslanccontabil"), antes);
}

TEST_F(Receivables, BookletRowsFromTheMarkedTitlesAndStorageLocations)
{
    abreListas();
    Tdmc dmc;
    Dataset& clie = dmc.cdsClie();
    clie.close();
    clie.setParam(u"CLI_CODIGO"_s, 1);
    clie.open();
    ASSERT_EQ(clie.recordCount(), 1);
    Dataset& rene = dmr->cdsRene();
    rene.createDataSet();
    struct Titulo {
        int numero;
        const char* carne;
        const char* valor;
        const char* pago;
    };
    for (const Titulo& t : {Titulo{1, "S", "100", "103"}, Titulo{2, "N", "100", "100"}, Titulo{3, "S", "50", "51.5"},
                            Titulo{4, "s", "10", "10"}}) {
        rene.append();
        poe(rene, "REC_NUMERO", t.numero);
        poe(rene, "CARNE", QString::fromLatin1(t.carne));
        poe(rene, "REC_VALOR", QVariant::fromValue(c(t.valor)));
        poe(rene, "REC_VALORPAGO", QVariant::fromValue(c(t.pago)));
        poe(rene, "REC_DOC", u"D%1"_s.arg(t.numero));
        rene.post();
    }
    ASSERT_TRUE(dmr->CarregaCDScarne());
    Dataset& carn = dma->cdsCarn();
    ASSERT_EQ(carn.recordCount(), 2);
    carn.first();
    for (const Titulo& t : {Titulo{1, "S", "100", "103"}, Titulo{3, "S", "50", "51.5"}}) {
        EXPECT_EQ(carn.fieldByName(u"REC_NUMERO"_s).asInteger(), t.numero);
        EXPECT_EQ(carn.fieldByName(u"REC_VALOR"_s).asCurrency(), c(t.pago));
        EXPECT_EQ(carn.fieldByName(u"REC_VALORSEMJUROS"_s).asCurrency(), c(t.valor));
        EXPECT_EQ(campo(carn, "CLI_NOME"), u"ZECA"_s);
        EXPECT_EQ(campo(carn, "MUN_NOME"), u"FORTALEZA"_s);
        EXPECT_TRUE(carn.fieldByName(u"REC_DATAPAG"_s).isNull());
        carn.next();
    }
    EXPECT_TRUE(rene.eof());
    // A customer whose municipality is not in the list: the rows have no city.
    clie.close();
    clie.setParam(u"CLI_CODIGO"_s, 2);
    clie.open();
    ASSERT_TRUE(dmr->CarregaCDScarne());
    EXPECT_TRUE(carn.fieldByName(u"MUN_NOME"_s).isNull());
    // Nothing marked: the booklet empties and nothing prints.
    for (rene.first(); !rene.eof(); rene.next()) {
        rene.edit();
        poe(rene, "CARNE", u"N"_s);
        rene.post();
    }
    EXPECT_FALSE(dmr->CarregaCDScarne());
    EXPECT_TRUE(carn.isEmpty());

    // Storage locations of a DAV's items in the selling store's stock.
    sql({"insert into marcas (mar_codigo, mar_descricao) values (1, 'M')",
         "insert into produtos (pro_codigo, pro_descricao, mar_codigo) values ('P1', 'UM', 1)",
         "insert into produtos (pro_codigo, pro_descricao, mar_codigo) values ('P2', 'DOIS', 1)",
         "update or insert into estoque (pro_codigo, loj_codigo, pro_rua, pro_endereco) values ('P1', 1, 'R1', 'E1') "
         "matching (pro_codigo, loj_codigo)",
         "delete from estoque where pro_codigo = 'P2' and loj_codigo = 1",
         "insert into vendas (ven_numero, cli_codigo, loj_codigo, sit_codigo) values (9, 1, 1, 1)",
         "insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo) values (9, 1, 'P1', 1)",
         "insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo) values (9, 2, 'P1', 1)",
         "insert into itensven (ven_numero, ivd_numero, pro_codigo, loj_codigo) values (9, 3, 'P2', 1)"});
    dmr->CarregarRuaEnderecoProduto(9);
    Dataset& q = dmr->qrInfoRuaEnd();
    ASSERT_EQ(q.recordCount(), 2);  // one row per line of a stocked product; none for P2
    EXPECT_EQ(campo(q, "PRO_CODIGO") + campo(q, "PRO_RUA") + campo(q, "PRO_ENDERECO"), u"P1R1E1"_s);
}

class Rates : public Receivables {
protected:
    Rates() : basicos(con->conexao(), listasDoLogin(), contextoDoLogin())
    {
        abreListas();
        dma->sessao().dataServidor = QDate(2026, 3, 9);
    }

    void tecla(QWidget& w, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
    }
    QString estado(TfJurosMensais& f) { return f.findChild<QLabel*>(u"plEstado"_s)->text(); }
    QStringList perguntas()
    {
        QStringList l;
        for (const auto& q : dialogs.m_questions)
            l << q.text;
        return l;
    }

    RegistrosBasicos basicos;
};

TEST_F(Rates, AddChangeSearchAndTheQuestionAfterANewYear)
{
    TfJurosMensais form(basicos, con->conexao());
    form.show();
    EXPECT_EQ(form.windowTitle(), u"Dazuziv Ezirozired - Encargos e Abatimentos Mensais"_s);
    // Ins adds a year with its rates at 0; Del and Ins do nothing while it is edited.
    tecla(form, Qt::Key_Insert);
    EXPECT_EQ(estado(form), u"Inclusão"_s);
    EXPECT_EQ(form.cds().fieldByName(u"JME_MULTA"_s).asCurrency(), Currency());
    tecla(form, Qt::Key_Delete);
    tecla(form, Qt::Key_Insert);
    EXPECT_EQ(form.cds().changeCount(), 0);
    EXPECT_EQ(perguntas(), QStringList());
    form.cds().fieldByName(u"JME_ANO"_s).setValue(2026);
    form.cds().fieldByName(u"JME_JUROS"_s).setAsCurrency(c("2.5"));
    form.cds().fieldByName(u"JME_MULTA"_s).setAsCurrency(c("2"));
    dialogs.answer(MsgAnswer::Nao);
    form.btnGravarClick();
    EXPECT_EQ(estado(form), u"VISUALIZAÇÃO"_s);
    EXPECT_EQ(perguntas(), QStringList({u"Adiciona mais um Ano ?"_s}));
    EXPECT_EQ(value(att(), "select jme_juros || '|' || jme_multa from jurosmensal where jme_ano = 2026"), u"2.50|2.00"_s);
    // The working year's rates reach the login and its local file at once.
    EXPECT_EQ(dma->sessao().jmeJuros, c("2.5"));
    EXPECT_EQ(dma->sessao().jmeMulta, c("2"));
    EXPECT_TRUE(dma->cache(u"cdsJuro"_s).locate(u"JME_ANO"_s, {2026}));
    EXPECT_EQ(dma->cache(u"cdsJuro"_s).fieldByName(u"JME_JUROS"_s).asCurrency(), c("2.5"));

    // Sim starts another year; an older year leaves the login's rates alone.
    dialogs.answer(MsgAnswer::Sim);
    form.btnAdicionarClick();
    form.cds().fieldByName(u"JME_ANO"_s).setValue(2025);
    form.cds().fieldByName(u"JME_JUROS"_s).setAsCurrency(c("9"));
    form.btnGravarClick();
    EXPECT_EQ(estado(form), u"Inclusão"_s);
    form.btnDesfazerClick();
    EXPECT_EQ(dma->sessao().jmeJuros, c("2.5"));

    // A change asks nothing.
    dialogs.clear();
    dialogs.answerText(u"2026"_s);
    tecla(form, Qt::Key_F12);
    EXPECT_EQ(form.cds().fieldByName(u"JME_ANO"_s).asInteger(), 2026);
    form.btnAlterarClick();
    EXPECT_EQ(estado(form), u"Alteração"_s);
    form.cds().fieldByName(u"JME_JUROS"_s).setAsCurrency(c("3"));
    form.btnGravarClick();
    EXPECT_EQ(perguntas(), QStringList());
    EXPECT_EQ(dma->sessao().jmeJuros, c("3"));

    // The search: a year without a row, and a text that is no year.
    dialogs.answerText(u"1999"_s);
    tecla(form, Qt::Key_F12);
    EXPECT_EQ(dialogs.lastMessage(), u"Ano Não Localizado!!!"_s);
    EXPECT_TRUE(form.cds().isEmpty());
    EXPECT_EQ(dialogs.m_prompts.last().prompt, u"Informe o Ano:"_s);
    dialogs.answerText(u"20,5"_s);
    tecla(form, Qt::Key_F12);
    EXPECT_EQ(dialogs.lastMessage(), u"Ano inválido: informe o ano com números, sem casas decimais."_s);

    // Del asks twice and deletes the year shown.
    dialogs.answerText(u"2025"_s);
    tecla(form, Qt::Key_F12);
    dialogs.answer(MsgAnswer::Sim);
    dialogs.answer(MsgAnswer::Sim);
    tecla(form, Qt::Key_Delete);
    EXPECT_EQ(value(att(), "select count(*) from jurosmensal"), u"1"_s);
}

TEST_F(Rates, AYearTheDatabaseRefusesShowsItsMessageAndStaysTyped)
{
    sql({"insert into jurosmensal (jme_ano, jme_juros) values (2024, 1)"});
    TfJurosMensais form(basicos, con->conexao());
    form.btnAdicionarClick();
    form.cds().fieldByName(u"JME_ANO"_s).setValue(2024);
    form.cds().fieldByName(u"JME_JUROS"_s).setAsCurrency(c("2"));
    form.btnGravarClick();
    // One message, in Portuguese, with the database's text as the detail.
    ASSERT_EQ(dialogs.messageTexts().size(), 1) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(dialogs.lastMessage().contains(u"Já existe um registro com a mesma chave de JUROSMENSAL (JME_ANO = 2024)."_s))
        << dialogs.lastMessage().toStdString();
    EXPECT_TRUE(dialogs.lastMessage().contains(u"PRIMARY or UNIQUE KEY"_s));
    EXPECT_EQ(form.cds().fieldByName(u"JME_JUROS"_s).asCurrency(), c("2"));
    EXPECT_EQ(value(att(), "select jme_juros from jurosmensal"), u"1.00"_s);
}
}  // namespace
