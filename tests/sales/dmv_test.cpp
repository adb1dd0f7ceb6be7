#include "core/secrets.h"
#include "sales/dmv.h"
#include "sales/fdmcomum.h"
#include "sales/payment/paymentfactors.h"
#include "sales/registrosvendas.h"

#include "core/rounding.h"
#include "data/fb/statement.h"
#include "data/modules/dma.h"
#include "data/modules/dmp.h"
#include "data/operations/operationrunner.h"
#include "tests/registers/registersfixture.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/thrown.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

QVariant m(const char* text) { return QVariant::fromValue(money(text)); }

// A started sales module on a fresh database: stores 1 and 2, customer 1, seller 5, product
// "P1", the login's lists, user 1 of store 1 free to choose stores.
class Venda : public RegistersFixture {
public:
    Venda()
        : ops([this]() -> Attachment& { return db.attachment(); }),
          dmv(con, dma, resolver(), ops)
    {
        exec(db.attachment(), {
            u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO) "
            "VALUES ('P1', 'PRODUTO UM', 1, 1, 'A', 'P')"_s,
            u"INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_CCC, CLI_LIMITE, CLI_PRECO, CLI_FANTASIA, CLI_CELULAR) "
            "VALUES (2, 'CLIENTE DOIS', 'S', 500, '3', 'DOIS', '85999990000')"_s,
        });
        list(u"cdsFunc"_s, {{u"FUN_CODIGO"_s, FieldType::Integer}, {u"FUN_VENDA"_s, FieldType::String},
                             {u"LOJ_CODIGO"_s, FieldType::Integer}, {u"FUN_COMISSAO"_s, FieldType::Numeric},
                             {u"GER_CODIGO"_s, FieldType::Integer}, {u"FUN_COMISSAO_GERENTE"_s, FieldType::Numeric}},
             {{5, u"E"_s, 2, QVariant::fromValue(money("2.5")), 6, QVariant()},
              {6, QVariant(), 1, QVariant(), QVariant(), QVariant::fromValue(money("1.5"))}});
        list(u"cdsLoja"_s, {{u"LOJ_CODIGO"_s, FieldType::Integer}, {u"LOJ_PERCCOMISSAO"_s, FieldType::Numeric}},
             {{1, QVariant()}, {2, QVariant()}});
        list(u"cdsPlan"_s, {{u"PLP_CODIGO"_s, FieldType::Integer}, {u"PLP_SITUACAO"_s, FieldType::String},
                             {u"PLP_PARCELAS"_s, FieldType::Integer}, {u"PLP_DATABASE"_s, FieldType::Date}},
             {{3, u"A"_s, 3, QVariant()}, {99, u"A"_s, 1, QVariant()}, {120, u"A"_s, 4, QVariant()},
              {121, u"A"_s, 0, QVariant()}, {7, u"I"_s, 7, QVariant()}});
        list(u"cdsForm"_s, {{u"FPG_CODIGO"_s, FieldType::Integer}, {u"FPG_SITUACAO"_s, FieldType::String},
                             {u"FPG_ACRESCFINANCEIRO"_s, FieldType::Numeric}, {u"FPG_GERARRECLIQ"_s, FieldType::String},
                             {u"FPG_CODIGORES"_s, FieldType::String}, {u"CLI_CODIGO"_s, FieldType::Integer},
                             {u"FPG_DESCONTO"_s, FieldType::Numeric}, {u"FPG_DESCRICAO"_s, FieldType::String},
                             {u"FPG_DIASVENCIMENTO"_s, FieldType::Integer}},
             {{1, u"A"_s, QVariant(), u"S"_s, u"0"_s, 0, QVariant(), u"DINHEIRO"_s, 0},
              {5, u"A"_s, QVariant(), u"N"_s, u"1"_s, 0, QVariant(), u"CHEQUE"_s, 30},
              {9, u"I"_s, QVariant(), u"N"_s, u"1"_s, 0, QVariant(), u"CARTAO"_s, 0}});
        list(u"cdsFato"_s, {{u"FAT_CODIGO"_s, FieldType::Integer}, {u"LOJ_CODIGO"_s, FieldType::Integer},
                             {u"PLP_CODIGO"_s, FieldType::Integer}, {u"FPG_CODIGO"_s, FieldType::Integer}},
             {});
        list(u"cdsEsta"_s, {{u"EST_CODIGO"_s, FieldType::String}}, {{u"CE"_s}});
        dma.sessao().usuario = 1;
        dma.sessao().loja = 1;
        dma.sessao().user = {{u"USU_LIVRE"_s, u"S"_s}, {u"LOJ_CODIGO"_s, 1}, {u"FUN_CODIGO"_s, 5}};
        dma.DataServidor = QDate(2026, 3, 10);
        dma.lValidaPercDesc = true;
    }

    // A new DAV of store `loja` for customer 1 and seller 5, with one item of product P1.
    Dataset& novaVenda(int loja, bool comItem = true)
    {
        dmv.AbreVenda(QVariant());
        Dataset& vend = dmv.cdsVend();
        vend.append();
        vend.fieldByName(u"VEN_TIPO"_s).setValue(u"I"_s);
        vend.fieldByName(u"SIT_CODIGO"_s).setValue(1);
        vend.fieldByName(u"CLI_CODIGO"_s).setValue(1);
        vend.fieldByName(u"LOJ_CODIGO"_s).setValue(loja);
        vend.fieldByName(u"FUN_CODIGO"_s).setValue(5);
        vend.fieldByName(u"LOJ_CODIGO"_s).setValue(loja);
        vend.fieldByName(u"FEN_CODIGO"_s).setValue(u"S"_s);
        vend.fieldByName(u"VEN_DATA"_s).setValue(QDate(2026, 3, 10));
        if (comItem)
            item(u"P1"_s);
        return vend;
    }
    void item(const QString& produto)
    {
        Dataset& itve = dmv.cdsItve();
        itve.append();
        itve.fieldByName(u"PRO_CODIGO"_s).setValue(produto);
        itve.fieldByName(u"LOJ_CODIGO"_s).setValue(1);
        itve.fieldByName(u"IVD_QTDE"_s).setValue(1);
        itve.post();
    }
    void parametro(int loja, int numero, const QString& valor)
    {
        Dataset& p = listNamed(u"cdsCplo"_s);
        if (p.locate(u"LOJ_CODIGO;PFL_CODIGO"_s, {loja, numero})) {
            p.edit();
        } else {
            p.append();
            p.fieldByName(u"LOJ_CODIGO"_s).setValue(loja);
            p.fieldByName(u"PFL_CODIGO"_s).setValue(numero);
        }
        p.fieldByName(u"CPL_PERFIL"_s).setValue(valor);
        p.post();
    }
    qint64 conta(const QString& sql)
    {
        Transaction tx(db.attachment());
        Statement st(tx, sql);
        st.execute();
        st.fetch();
        return st.asInt64(0);
    }
    Currency c(const char* campo) { return dmv.cdsVend().fieldByName(QLatin1String(campo)).asCurrency(); }

    RecordingDialogs dialogs;
    Tdma dma;
    OperationEnvironment ops;
    Tdmv dmv;
};

}  // namespace

TEST(Venda, ANewDavIsNumberedInOneApplyWithTheStoresOwnSeriesAndItsItems)
{
    Venda f;
    Dataset& vend = f.novaVenda(2);
    ASSERT_EQ(vend.applyUpdates(0), 0) << f.dialogs.lastMessage().toStdString();
    const int primeiro = vend.fieldByName(u"VEN_NUMERO"_s).asInteger();
    EXPECT_GT(primeiro, 0);
    EXPECT_EQ(vend.fieldByName(u"VEN_NUMDAV"_s).asInteger(), 1);  // GEN_NUMDAV2, created with the store
    const int item = f.dmv.cdsItve().fieldByName(u"IVD_NUMERO"_s).asInteger();
    EXPECT_GT(item, 0);
    EXPECT_EQ(f.dma.UltimoNumeroItem, item);

    // Store 1 has a series of its own; VEN_NUMERO is one series for all stores.
    Dataset& outra = f.novaVenda(1, false);
    ASSERT_EQ(outra.applyUpdates(0), 0);
    EXPECT_EQ(outra.fieldByName(u"VEN_NUMDAV"_s).asInteger(), 1);
    EXPECT_GT(outra.fieldByName(u"VEN_NUMERO"_s).asInteger(), primeiro);

    // An unchanged header with one new item draws only the item's number.
    f.dmv.AbreVenda(primeiro);
    f.item(u"P1"_s);
    const qint64 davAntes = f.conta(u"SELECT GEN_ID(GEN_NUMDAV2, 0) FROM RDB$DATABASE"_s);
    const qint64 vendaAntes = f.conta(u"SELECT GEN_ID(GEN_NUMEROVEN, 0) FROM RDB$DATABASE"_s);
    ASSERT_EQ(f.dmv.cdsVend().applyUpdates(0), 0);
    EXPECT_EQ(f.conta(u"SELECT GEN_ID(GEN_NUMDAV2, 0) FROM RDB$DATABASE"_s), davAntes);
    EXPECT_EQ(f.conta(u"SELECT GEN_ID(GEN_NUMEROVEN, 0) FROM RDB$DATABASE"_s), vendaAntes);
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM ITENSVEN WHERE VEN_NUMERO = %1"_s.arg(primeiro)), 2);
    EXPECT_EQ(f.dmv.cdsVend().fieldByName(u"VEN_NUMDAV"_s).asInteger(), 1);
}

TEST(Venda, ACurrentAccountEntryRunsItsPostingsInTheSaveAndAFailedOneUndoesTheWholeSave)
{
    Venda f;
    f.parametro(2, 326, u"S"_s);
    auto lancamento = [&](const char* valor) {
        Dataset& vend = f.novaVenda(2, false);
        Dataset& ccc = f.dmv.cdsCccl();
        ccc.append();
        ccc.fieldByName(u"CLI_CODIGO"_s).setValue(1);
        ccc.fieldByName(u"LOJ_CODIGO"_s).setValue(2);
        ccc.fieldByName(u"FPG_CODIGO"_s).setValue(1);
        ccc.fieldByName(u"CCC_TIPO"_s).setValue(u"C"_s);
        ccc.fieldByName(u"CCC_TIPODOC"_s).setValue(u"R"_s);
        ccc.fieldByName(u"CCC_GERAR_RECEBER"_s).setValue(u"R"_s);
        ccc.fieldByName(u"CCC_VALOR"_s).setValue(m(valor));
        ccc.fieldByName(u"CCC_DATA"_s).setValue(QDate(2026, 3, 10));
        ccc.post();
        return vend.applyUpdates(0);
    };
    ASSERT_EQ(lancamento("120.00"), 0) << f.dialogs.lastMessage().toStdString();
    const int entrada = f.dmv.cdsCccl().fieldByName(u"CCC_NUMERO"_s).asInteger();
    EXPECT_EQ(CodigoRetorno(), entrada);
    EXPECT_EQ(f.dmv.cdsCccl().fieldByName(u"CCC_DOCUMENTO"_s).asString(), u"V/%1"_s.arg(entrada));
    EXPECT_TRUE(f.dma.lResposta);
    // Operation 143 (model "I", kind 1): the cash movement and the titles of the entry.
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM CAIXAS WHERE CCC_NUMERO = %1"_s.arg(entrada)), 1);
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM CONTASRECEBER WHERE CCC_NUMERO = %1"_s.arg(entrada)), 1);

    // A posting the database refuses fails the save: no DAV, no entry, no postings.
    exec(f.db.attachment(), {u"ALTER TABLE CAIXAS ADD CONSTRAINT CK_TESTE_CAIXA CHECK (CXA_VALORDOC < 1000)"_s});
    const qint64 vendas = f.conta(u"SELECT COUNT(*) FROM VENDAS"_s);
    const qint64 caixas = f.conta(u"SELECT COUNT(*) FROM CAIXAS"_s);
    f.dialogs.clear();
    EXPECT_EQ(lancamento("5000.00"), 1);
    EXPECT_TRUE(f.dialogs.lastMessage().startsWith(
        u"ATENÇÃO: Transações não efetivadas no banco de dados!\rMensagem Original "_s));
    EXPECT_FALSE(f.dma.cMensagemErro.isEmpty());
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM VENDAS"_s), vendas);
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM CAIXAS"_s), caixas);
    EXPECT_EQ(f.dmv.cdsVend().fieldByName(u"VEN_NUMERO"_s).asInteger(), -1);  // still pending
}

TEST(Venda, HeaderChecksRefuseTheValueAndKeepWhatTheirCascadeWrote)
{
    Venda f;
    Dataset& vend = f.novaVenda(1, false);
    auto set = [&](const char* campo, const QVariant& valor) {
        return thrownMessage([&] { vend.fieldByName(QLatin1String(campo)).setValue(valor); });
    };
    struct Caso { const char* behaviour; const char* campo; QVariant valor; QString mensagem; };
    const Caso casos[] = {
        {"an unknown customer", "CLI_CODIGO", 77, u"CLIENTE não cadastrado"_s},
        {"an unknown seller", "FUN_CODIGO", 99, u"VENDEDOR não cadastrado"_s},
        {"an unknown store", "LOJ_CODIGO", 9, u"LOJA não cadastrada"_s},
        {"sale type B is accepted", "VEN_TIPO", u"B"_s, u"(nothing thrown)"_s},
        {"sale type O", "VEN_TIPO", u"O"_s, u"Tipo de Venda Inválida! valores válidos (S,I,E,L,U,G,R,C,D,A,T,F,P)"_s},
        {"an unknown manager", "GER_CODIGO", 98, u"GERENTE não cadastrado"_s},
        {"an unknown factor", "FAT_CODIGO1", 4, u"FATOR não cadastrado"_s},
        {"factor 0 is no factor", "FAT_CODIGO2", 0, u"(nothing thrown)"_s},
        {"an unknown state", "VEN_UFCRM", u"XX"_s, u"UF não existe"_s},
        {"an unknown carrier", "TRA_CODIGO", 3, u"TRANSPORTADORA não cadastrada"_s},
        {"an unknown guarantor", "FIA_CODIGO", 88, u"CLIENTE AVALISTA não cadastrado"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.behaviour);
        const QVariant antes = vend.fieldByName(QLatin1String(k.campo)).value();
        const QString msg = set(k.campo, k.valor);
        EXPECT_EQ(msg, k.mensagem);
        if (msg != u"(nothing thrown)"_s)
            EXPECT_EQ(vend.fieldByName(QLatin1String(k.campo)).value(), antes);
    }
    EXPECT_EQ(vend.fieldByName(u"CLI_CODIGO"_s).asInteger(), 1);

    // A seller of another store, refused under parameter 363 for a user bound to his store: the
    // type, store, commission and manager the cascade set stay.
    f.parametro(1, 265, u"1"_s);
    f.parametro(2, 265, u"1"_s);
    f.parametro(2, 363, u"S"_s);
    f.dma.sessao().user.insert(u"USU_LIVRE"_s, u"X"_s);  // any store, but not free of parameter 363
    vend.fieldByName(u"VEN_TIPO"_s).setValue(u"I"_s);
    EXPECT_EQ(set("FUN_CODIGO", 6), u"(nothing thrown)"_s);
    f.dma.sessao().user.insert(u"LOJ_CODIGO"_s, 2);
    EXPECT_EQ(set("FUN_CODIGO", 6), u"VENDEDOR não pertence a esta loja"_s);
    EXPECT_EQ(vend.fieldByName(u"FUN_CODIGO"_s).asInteger(), 6);  // the first, accepted one
    EXPECT_EQ(vend.fieldByName(u"LOJ_CODIGO"_s).asInteger(), 2);
    EXPECT_EQ(vend.fieldByName(u"VEN_TIPO"_s).asString(), u"I"_s);  // an empty FUN_VENDA
    EXPECT_EQ(vend.fieldByName(u"GER_COMISSAO"_s).asCurrency(), Currency());

    // A DAV of type "C" only checks that the seller exists.
    vend.fieldByName(u"VEN_TIPO"_s).setValue(u"C"_s);
    EXPECT_EQ(set("FUN_CODIGO", 5), u"(nothing thrown)"_s);
    EXPECT_EQ(vend.fieldByName(u"VEN_TIPO"_s).asString(), u"C"_s);
}

TEST(Venda, ACustomerWithACurrentAccountIsToldItsBalanceAndAnExistingDavLosesItsLines)
{
    Venda f;
    exec(f.db.attachment(), {u"INSERT INTO CCC (CCC_NUMERO, CLI_CODIGO, CCC_TIPO, CCC_VALOR) VALUES (1, 2, 'D', 800)"_s});
    Dataset& vend = f.novaVenda(1, false);
    vend.fieldByName(u"CLI_CODIGO"_s).setValue(2);
    EXPECT_EQ(f.dialogs.lastMessage(), u"Vlr. Devedor Atual..: 800,00\rVlr em Limite.......: 500,00\r"
                                       u"Vlr. Disp. p/ Compra: -300,00"_s);
    EXPECT_EQ(vend.fieldByName(u"VEN_FANTCLI"_s).asString(), u"DOIS"_s);
    EXPECT_EQ(vend.fieldByName(u"VEN_CELCLI"_s).asString(), u"85999990000"_s);
    EXPECT_EQ(vend.fieldByName(u"VEN_PRECO"_s).asString(), u"3"_s);
    // A new DAV keeps its lines; an existing one clears all five.
    vend.fieldByName(u"VEN_TOTALPPA5"_s).setValue(m("10"));
    vend.fieldByName(u"CLI_CODIGO"_s).setValue(1);
    EXPECT_EQ(f.c("VEN_TOTALPPA5"), money("10"));
    ASSERT_EQ(vend.applyUpdates(0), 0);
    vend.edit();
    vend.fieldByName(u"CLI_CODIGO"_s).setValue(2);
    EXPECT_EQ(f.c("VEN_TOTALPPA5"), Currency());
}

TEST(Venda, APaymentLineSpillsTheRestOntoTheNextAndPlansAndFormsCheckThemselves)
{
    Venda f;
    Dataset& vend = f.novaVenda(1, false);
    vend.fieldByName(u"VEN_TOTALBRUTO"_s).setValue(m("1000"));
    vend.fieldByName(u"VEN_TOTALLIQUIDO"_s).setValue(m("1000"));
    auto set = [&](const QString& campo, const QVariant& valor) {
        return thrownMessage([&] { vend.fieldByName(campo).setValue(valor); });
    };
    set(u"VEN_TOTALPPA3"_s, m("50"));
    set(u"VEN_CARTAO4"_s, u"CARTAO"_s);
    set(u"VEN_TOTALPPA1"_s, m("300"));
    EXPECT_EQ(f.c("VEN_TOTALPP1"), money("300"));
    EXPECT_EQ(f.c("VEN_TOTALPPA2"), money("700"));
    EXPECT_EQ(f.c("VEN_TOTALPP2"), money("700"));
    EXPECT_EQ(f.c("VEN_TOTALPPA3"), Currency());  // line 2 covers the rest: line 3 held 50, emptied
    set(u"VEN_TOTALPPA2"_s, m("200"));
    EXPECT_EQ(f.c("VEN_TOTALPPA3"), money("500"));
    set(u"VEN_TOTALPPA1"_s, m("-5"));  // a negative amount changes nothing
    EXPECT_EQ(f.c("VEN_TOTALPP1"), money("300"));
    set(u"VEN_TOTALPPA1"_s, m("1000"));
    for (const char* campo : {"VEN_TOTALPPA2", "VEN_TOTALPP2", "VEN_TOTALPPA3", "VEN_TOTALPPA4", "VEN_TOTALPPA5"})
        EXPECT_EQ(f.c(campo), Currency()) << campo;
    EXPECT_TRUE(vend.fieldByName(u"VEN_CARTAO4"_s).isNull());

    struct Caso { const char* behaviour; QString campo; QVariant valor; QString mensagem; };
    const Caso casos[] = {
        {"an unknown plan", u"PP1_CODIGO"_s, 44, u"PLANO DE PAGAMENTO não cadastrado"_s},
        {"an inactive plan", u"PP1_CODIGO"_s, 7, u"PLANO DE PAGAMENTO Inativo"_s},
        {"an unknown form", u"FP1_CODIGO"_s, 44, u"Forma de Pagamento não cadastrada"_s},
        {"an inactive form", u"FP1_CODIGO"_s, 9, u"Forma de Pagamento Inativa"_s},
        {"customer credit without credit", u"FP1_CODIGO"_s, 99, u"Forma de Pagamento não cadastrada"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.behaviour);
        EXPECT_EQ(set(k.campo, k.valor), k.mensagem);
    }
    // Plan 120 on line 1 sets form 5 and leaves the base date; on line 2 it sets the date.
    EXPECT_EQ(set(u"PP1_CODIGO"_s, 120), u"(nothing thrown)"_s);
    EXPECT_EQ(vend.fieldByName(u"FP1_CODIGO"_s).asInteger(), 5);
    EXPECT_TRUE(vend.fieldByName(u"VEN_DATABASE1"_s).isNull());
    set(u"VEN_TOTALPPA1"_s, m("100"));
    EXPECT_EQ(set(u"PP2_CODIGO"_s, 120), u"(nothing thrown)"_s);
    EXPECT_EQ(vend.fieldByName(u"VEN_DATABASE2"_s).asDate(), QDate(2026, 3, 10));
    // A line of 100.00 over plan 3: 33.3333 per instalment, 99.9999 in all.
    vend.fieldByName(u"VEN_TOTALPPA1"_s).setValue(m("100"));
    vend.fieldByName(u"PP1_CODIGO"_s).setValue(3);
    vend.fieldByName(u"PP2_CODIGO"_s).setValue(QVariant());
    vend.fieldByName(u"VEN_TOTALPP2"_s).setValue(m("0"));
    EXPECT_EQ(f.c("VEN_P1"), money("33.3333"));
    EXPECT_EQ(f.c("VEN_TOTALCACRESC"), money("99.9999"));
    // A plan above 100 without instalments shows 0.
    vend.fieldByName(u"PP1_CODIGO"_s).setValue(121);
    EXPECT_EQ(f.c("VEN_P1"), Currency());
    // The line discount by percentage.
    vend.fieldByName(u"VEN_PERCDESC1"_s).setValue(m("10"));
    EXPECT_EQ(f.c("VEN_TOTALDESC1"), money("10"));
    EXPECT_EQ(f.c("VEN_TOTALPP1"), money("90"));
}

TEST(Venda, DiscountAndSurchargePairsGiveTheSameNetWhicheverIsTyped)
{
    Venda f;
    Dataset& vend = f.novaVenda(1, false);
    vend.fieldByName(u"VEN_TOTALBRUTO"_s).setValue(m("1000"));
    // Parameter 362: sold 1000, returns 200; 80 is 10 %, net 720, either way.
    f.parametro(1, 362, u"S"_s);
    f.dma.nTotalItensVenda = money("1000");
    f.dma.nTotalTrocas = money("200");
    vend.fieldByName(u"VEN_TOTALDESC"_s).setValue(m("80"));
    EXPECT_EQ(f.c("VEN_PERCDESC"), money("10"));
    EXPECT_EQ(f.c("VEN_TOTALLIQUIDO"), money("720"));
    EXPECT_EQ(f.c("VEN_TOTALPPA1"), money("720"));
    f.dma.lDesconto = true;
    vend.fieldByName(u"VEN_PERCDESC"_s).setValue(m("10"));
    EXPECT_EQ(f.c("VEN_TOTALDESC"), money("80"));
    EXPECT_EQ(f.c("VEN_TOTALLIQUIDO"), money("720"));
    f.dma.lDesconto = false;

    // Without it: the commercial value bounds the amount, and amount or percentage give one net.
    f.parametro(1, 362, u"N"_s);
    f.dma.nValorComercial = money("500");
    vend.fieldByName(u"VEN_PROMOCIONAL"_s).setValue(m("100"));
    EXPECT_EQ(thrownMessage([&] { vend.fieldByName(u"VEN_TOTALDESC"_s).setValue(m("600")); }),
              u"Total do Desconto não pode ser maior do que o valor Comercial"_s);
    EXPECT_EQ(f.c("VEN_TOTALDESC"), money("80"));
    vend.fieldByName(u"VEN_TOTALDESC"_s).setValue(m("50"));
    EXPECT_EQ(f.c("VEN_PERCDESC"), money("10"));
    const Currency liquidoPorValor = f.c("VEN_TOTALLIQUIDO");
    EXPECT_EQ(liquidoPorValor, money("550"));  // 100 + 500 - 50
    f.dma.lDesconto = true;
    vend.fieldByName(u"VEN_PERCDESC"_s).setValue(m("10"));
    EXPECT_EQ(f.c("VEN_TOTALDESC"), money("50"));
    EXPECT_EQ(f.c("VEN_TOTALLIQUIDO"), liquidoPorValor);
    f.dma.lDesconto = false;
    // Percentage handler with lDesconto down does nothing.
    vend.fieldByName(u"VEN_PERCDESC"_s).setValue(m("20"));
    EXPECT_EQ(f.c("VEN_TOTALDESC"), money("50"));

    // Surcharge 50 on a gross of 1000 with discount 100: 5.5556 %, kept at the column's two
    // places; net 950; 10 % gives 90, net 990.
    vend.fieldByName(u"VEN_TOTALDESC"_s).setValue(m("0"));
    f.dma.lDesconto = true;
    vend.fieldByName(u"VEN_TOTALDESC"_s).setValue(m("100"));
    f.dma.lDesconto = false;
    f.dma.sessao().params.insert(u"loj_perfil249"_s, u"1"_s);
    vend.fieldByName(u"VEN_TOTALACRESC"_s).setValue(m("50"));
    EXPECT_EQ(f.c("VEN_PERCACRESC"), money("5.56"));
    EXPECT_EQ(f.c("VEN_TOTALLIQUIDO"), money("950"));
    f.dma.sessao().params.insert(u"loj_perfil249"_s, u"2"_s);
    vend.fieldByName(u"VEN_PERCACRESC"_s).setValue(m("10"));
    EXPECT_EQ(f.c("VEN_TOTALACRESC"), money("90"));
    EXPECT_EQ(f.c("VEN_TOTALLIQUIDO"), money("990"));
    // On a gross equal to its discount a surcharge has a percentage of 0.
    vend.fieldByName(u"VEN_TOTALBRUTO"_s).setValue(m("100"));
    f.dma.sessao().params.insert(u"loj_perfil249"_s, u"1"_s);
    vend.fieldByName(u"VEN_TOTALACRESC"_s).setValue(m("5"));
    EXPECT_EQ(f.c("VEN_PERCACRESC"), Currency());

    // The environment discount: 25 on 200 is 12.5 %, net 175.
    f.dma.sessao().params.insert(u"loj_perfil61"_s, u"1"_s);
    Dataset& desc = f.dmv.cdsDesc();
    desc.append();
    desc.fieldByName(u"DES_TOTALBRT"_s).setValue(m("200"));
    desc.fieldByName(u"DES_TOTALDESC"_s).setValue(m("25"));
    EXPECT_EQ(desc.fieldByName(u"DES_PERCDESC"_s).asCurrency(), money("12.5"));
    EXPECT_EQ(desc.fieldByName(u"DES_TOTALLIQ"_s).asCurrency(), money("175"));
}

TEST(Venda, ReceivablesOfADavAddUpPerLineAndASecondRunReplacesThem)
{
    Venda f;
    exec(f.db.attachment(), {u"UPDATE OR INSERT INTO FORMASPAG (FPG_CODIGO, FPG_DESCRICAO) VALUES (5, 'CARNE') "
                             "MATCHING (FPG_CODIGO)"_s});
    f.list(u"cdsPlan"_s, {{u"PLP_CODIGO"_s, FieldType::Integer}, {u"PLP_SITUACAO"_s, FieldType::String},
                          {u"PLP_PARCELAS"_s, FieldType::Integer}, {u"PLP_DATABASE"_s, FieldType::Date}},
           {{99, u"A"_s, 1, QVariant()}, {3, u"A"_s, 3, QVariant()}, {12, u"A"_s, 12, QVariant()},
            {124, u"A"_s, 24, QVariant()}});
    Dataset& vend = f.novaVenda(1, false);
    ASSERT_EQ(vend.applyUpdates(0), 0);
    const int venda = vend.fieldByName(u"VEN_NUMERO"_s).asInteger();
    vend.edit();
    struct Linha { int forma; int plano; const char* valor; int parcelas; };
    const Linha linhas[] = {{1, 99, "100.01", 1}, {5, 3, "100.00", 3}, {5, 12, "1000.07", 12}, {5, 124, "999.99", 24}};
    int n = 1;
    for (const Linha& l : linhas) {
        vend.fieldByName(u"FP%1_CODIGO"_s.arg(n)).setValue(l.forma);
        vend.fieldByName(u"PP%1_CODIGO"_s.arg(n)).setValue(l.plano);
        vend.fieldByName(u"VEN_TOTALPP%1"_s.arg(n)).setValue(m(l.valor));
        vend.fieldByName(u"VEN_DATABASE%1"_s.arg(n)).setValue(QDate(2026, 4, 1));
        ++n;
    }
    ASSERT_TRUE(f.dmv.Gerar_Financeiro_Dav()) << f.dma.cMensagemErro.toStdString();
    EXPECT_TRUE(f.dma.lResposta);
    n = 1;
    int documentos = 0;
    for (const Linha& l : linhas) {
        SCOPED_TRACE(n);
        Transaction tx(f.db.attachment());
        Statement st(tx, u"SELECT COUNT(*), SUM(REC_VALOR), MIN(REC_DATAVENC), MAX(REC_DATAVENC), MIN(REC_SITUACAO) "
                         "FROM CONTASRECEBER WHERE VEN_NUMERO = :V AND FPG_CODIGO = :F AND REC_VALOR >= 0 "
                         "AND REC_ORIGEMDAV IS NOT NULL AND REC_DATAVENC >= '2026-04-01' "
                         "AND CAST(SUBSTRING(REC_DOC FROM POSITION('/' IN REC_DOC) + 1) AS INTEGER) BETWEEN :A AND :B"_s);
        st.bind("V", venda);
        st.bind("F", l.forma);
        st.bind("A", documentos + 1);
        st.bind("B", documentos + l.parcelas);
        st.execute();
        st.fetch();
        EXPECT_EQ(st.asInt(0), l.parcelas);
        EXPECT_EQ(st.asCurrency(1), money(l.valor));  // to the cent
        EXPECT_EQ(st.asString(2), u"2026-04-01"_s);
        EXPECT_EQ(st.value(3).toDate(), QDate(2026, 4, 1).addDays(30 * (l.parcelas - 1)));
        EXPECT_EQ(st.asString(4), l.forma == 1 ? u"L"_s : u"A"_s);
        documentos += l.parcelas;
        ++n;
    }
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM CONTASRECEBER WHERE VEN_NUMERO = %1 AND REC_DOC = '%1/40'"_s.arg(venda)), 1);
    // A second run replaces; a settled title stops a third one, which leaves everything as it was.
    ASSERT_TRUE(f.dmv.Gerar_Financeiro_Dav());
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM CONTASRECEBER WHERE VEN_NUMERO = %1"_s.arg(venda)), 40);
    exec(f.db.attachment(), {u"UPDATE CONTASRECEBER SET REC_SITUACAO = 'L' WHERE REC_DOC = '%1/02'"_s.arg(venda)});
    EXPECT_FALSE(f.dmv.Gerar_Financeiro_Dav());
    EXPECT_FALSE(f.dma.lResposta);
    EXPECT_TRUE(f.dma.cMensagemErro.contains(u"já foi baixado"_s)) << f.dma.cMensagemErro.toStdString();
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM CONTASRECEBER WHERE VEN_NUMERO = %1"_s.arg(venda)), 40);
}

TEST(Venda, SearchesBindWhatIsTypedAndEndOnTheLastRow)
{
    Venda f;
    exec(f.db.attachment(), {
        u"UPDATE OR INSERT INTO SITUACAO (SIT_CODIGO, SIT_DESCRICAO) VALUES (1, 'PENDENTE') MATCHING (SIT_CODIGO)"_s,
        u"INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_FANTASIA) VALUES (3, 'O''BRIEN; --', 'FANTASIA TRES')"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, FUN_CODIGO) "
        "VALUES (501, 1, 3, 1, '2026-03-01', 5)"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, SDA_NUMERO, VEN_FANTCLI) "
        "VALUES (502, 1, 3, 1, '2026-03-02', 7, 'DO DAV')"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA) VALUES (503, 1, 1, 1, '2026-03-03')"_s,
    });
    SearchFilter porNome;
    porNome.add(u"C.CLI_NOME = :NOME"_s, u"NOME"_s, u"O'BRIEN; --"_s);
    f.dmv.Pesquisa(true, porNome);
    Dataset& r = f.dmv.cdsPesqVend();
    ASSERT_EQ(r.recordCount(), 2);
    EXPECT_EQ(r.fieldByName(u"VEN_NUMERO"_s).asInteger(), 502);  // the last row
    EXPECT_EQ(r.fieldByName(u"VEN_GEROUDAF"_s).asString(), u"S"_s);
    EXPECT_EQ(r.fieldByName(u"VEN_FANTCLI"_s).asString(), u"DO DAV"_s);
    r.first();
    EXPECT_EQ(r.fieldByName(u"VEN_GEROUDAF"_s).asString(), u"N"_s);  // no fiscal exit
    EXPECT_EQ(r.fieldByName(u"VEN_FANTCLI"_s).asString(), u"FANTASIA TRES"_s);
    EXPECT_TRUE(f.dialogs.m_messages.isEmpty());

    // Quotes, -- and ; are text: nothing found, nothing changed; the message only when asked.
    SearchFilter malicioso;
    malicioso.add(u"C.CLI_NOME = :NOME"_s, u"NOME"_s, u"X'; DELETE FROM VENDAS; --"_s);
    f.dmv.Pesquisa(false, malicioso);
    EXPECT_TRUE(f.dialogs.m_messages.isEmpty());
    f.dmv.Pesquisa(true, malicioso);
    EXPECT_EQ(f.dialogs.messageTexts(), QStringList{u"Busca sem resultado!"_s});
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM VENDAS"_s), 3);

    // A DAV without seller is listed by the DAV search, not by the delivery search.
    SearchFilter todos;
    todos.add(u"V.VEN_NUMERO BETWEEN :A AND :B"_s, {{u"A"_s, 501}, {u"B"_s, 503}});
    f.dmv.Pesquisa(false, todos, Tdmv::Ordem::DataNumero);
    EXPECT_EQ(f.dmv.cdsPesqVend().recordCount(), 3);
    EXPECT_EQ(f.dmv.cdsPesqVend().fieldByName(u"VEN_NUMERO"_s).asInteger(), 503);
    exec(f.db.attachment(), {u"INSERT INTO ENTREGAS (ENT_NUMERO, VEN_NUMERO, SIT_CODIGO, ENT_DATA) VALUES (1, 501, 1, '2026-03-05')"_s,
                             u"INSERT INTO ENTREGAS (ENT_NUMERO, VEN_NUMERO, SIT_CODIGO, ENT_DATA) VALUES (2, 503, 1, '2026-03-05')"_s});
    f.dmv.PesquisaEntregas(false, todos);
    Dataset& e = f.dmv.cdsPesqEntr();
    ASSERT_EQ(e.recordCount(), 1);
    EXPECT_EQ(e.fieldByName(u"VEN_NUMERO"_s).asInteger(), 501);
    EXPECT_TRUE(e.fieldByName(u"AJUDANTE"_s).isNull());
    f.dmv.PesquisaAprovacao(false, todos);
    EXPECT_EQ(f.dmv.cdsPesqVdaa().recordCount(), 3);
}

namespace {

// Products of the item tests and their stock rows in store 1 (the product trigger made them).
void produtosDosItens(Venda& f)
{
    exec(f.db.attachment(), {
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO, PRO_UNIDMEDIDA) "
        "VALUES ('AREA', 'VIDRO', 1, 1, 'A', 'P', '2')"_s,
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO, PRO_UNIDMEDIDA) "
        "VALUES ('PERI', 'MOLDURA', 1, 1, 'A', 'P', '3')"_s,
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO, "
        "PRO_PRECOESCALONADO) VALUES ('ESCA', 'PARAFUSO', 1, 1, 'A', 'P', 'S')"_s,
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO) "
        "VALUES ('SERV', 'INSTALACAO', 1, 1, 'A', 'S')"_s,
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO, PRO_NS) "
        "VALUES ('LOTE', 'REMEDIO', 1, 1, 'A', 'P', 'L')"_s,
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO) "
        "VALUES ('INAT', 'PARADO', 1, 1, 'I', 'P')"_s,
        u"UPDATE ESTOQUE SET PRO_PRECO1 = 9.99, PRO_PRECO2 = 8, PRO_PRECOP1 = 7.5, PRO_DESCONTO1 = 0 WHERE LOJ_CODIGO = 1"_s,
        u"UPDATE ESTOQUE SET PRO_PRECO1 = 4, PRO_PRECO2 = 3.5, EST_QTDINI1 = 1, EST_QTDFIN1 = 9, EST_QTDINI2 = 10, "
        "EST_QTDFIN2 = 99 WHERE PRO_CODIGO = 'ESCA'"_s,
        u"DELETE FROM ESTOQUE WHERE PRO_CODIGO = 'P1' AND LOJ_CODIGO = 2"_s,
    });
}

}  // namespace

TEST(Venda, ItemArithmeticFollowsQuantityMeasuresPriceAndDiscount)
{
    Venda f;
    produtosDosItens(f);
    Dataset& vend = f.novaVenda(1, false);
    Dataset& itve = f.dmv.cdsItve();
    auto novo = [&](const char* produto) {
        itve.append();
        itve.fieldByName(u"PRO_CODIGO"_s).setValue(QString::fromLatin1(produto));
    };
    auto ci = [&](const char* campo) { return itve.fieldByName(QLatin1String(campo)).asCurrency(); };
    auto set = [&](const char* campo, const char* valor) { itve.fieldByName(QLatin1String(campo)).setValue(m(valor)); };
    ASSERT_EQ(vend.fieldByName(u"VEN_TIPO"_s).asString(), u"E"_s);  // the seller's own type

    // Quantity 3 at 9.99 on a DAV of type "E": total and net 29.97, no discount.
    novo("P1");
    EXPECT_EQ(ci("IVD_PRECO"), money("9.99"));
    EXPECT_EQ(ci("IVD_QTDE"), Currency(1));
    set("IVD_QTDE", "3");
    EXPECT_EQ(ci("IVD_TOTAL"), money("29.97"));
    EXPECT_EQ(ci("IVD_LIQUIDO"), money("29.97"));
    EXPECT_EQ(ci("IVD_DESCONTO"), Currency());
    itve.post();

    // Measures: area 2.50 x 1.20 x 3 is 9; perimeter (2 x 2.00 + 1.00) x 2 is 10; 0 changes nothing.
    struct Medida { const char* produto; const char* altura; const char* largura; const char* unidades; const char* qtde; };
    for (const Medida& k : {Medida{"AREA", "2.50", "1.20", "3", "9"}, Medida{"PERI", "2.00", "1.00", "2", "10"}}) {
        SCOPED_TRACE(k.produto);
        novo(k.produto);
        set("IVD_ALTURA", k.altura);
        set("IVD_LARGURA", k.largura);
        set("IVD_QTDEUNT", k.unidades);
        EXPECT_EQ(ci("IVD_QTDE"), money(k.qtde));
        set("IVD_ALTURA", "0");
        EXPECT_EQ(ci("IVD_QTDE"), money(k.qtde));
        itve.post();
    }

    // An escalated price on a DAV of type "I": 10 units take the band of table 2.
    vend.edit();
    vend.fieldByName(u"VEN_TIPO"_s).setValue(u"I"_s);
    novo("ESCA");
    set("IVD_QTDE", "10");
    EXPECT_EQ(ci("IVD_PRECO"), money("3.50"));
    itve.post();

    // Discount as an amount (parameter 61 "1"): 5.00 of 40.00 is 12.5 %, net 35.00.
    f.parametro(1, 61, u"1"_s);
    novo("P1");
    set("IVD_PRECO", "10");
    set("IVD_QTDE", "4");
    EXPECT_EQ(ci("IVD_TOTAL"), money("40"));
    set("IVD_DESCONTO", "5");
    EXPECT_EQ(ci("IVD_PERCDESCONTO"), money("12.5"));
    EXPECT_EQ(ci("IVD_LIQUIDO"), money("35"));
    // A price of 0 clears the totals and the amount discount.
    set("IVD_PRECO", "0");
    EXPECT_EQ(ci("IVD_TOTAL"), Currency());
    EXPECT_EQ(ci("IVD_LIQUIDO"), Currency());
    EXPECT_EQ(ci("IVD_DESCONTO"), Currency());
    itve.cancel();

    // As a percentage (61 "2", 248 "A"): 10 % of 33.33 is 3.3330, net 30.00.
    f.parametro(1, 61, u"2"_s);
    f.dma.sessao().params.insert(u"loj_perfil248"_s, u"A"_s);
    vend.edit();
    vend.fieldByName(u"VEN_TIPO"_s).setValue(u"E"_s);
    novo("P1");
    set("IVD_PRECO", "33.33");
    set("IVD_PERCDESCONTO", "10");
    EXPECT_EQ(ci("IVD_DESCONTO"), money("3.333"));
    EXPECT_EQ(ci("IVD_LIQUIDO"), money("30.00"));
}

TEST(Venda, ProductEntryRefusesWhatItMustAndTakesPricesPromotionsAndLabels)
{
    Venda f;
    produtosDosItens(f);
    Dataset& vend = f.novaVenda(1, false);
    Dataset& itve = f.dmv.cdsItve();
    auto produto = [&](const char* codigo) {
        return thrownMessage([&] { itve.fieldByName(u"PRO_CODIGO"_s).setValue(QString::fromLatin1(codigo)); });
    };
    auto ci = [&](const char* campo) { return itve.fieldByName(QLatin1String(campo)).asCurrency(); };
    const QString ok = u"(nothing thrown)"_s;

    itve.append();
    EXPECT_EQ(produto("NADA"), u"PRODUTO não cadastrado"_s);
    EXPECT_EQ(produto("INAT"), u"PRODUTO Inativo"_s);
    EXPECT_EQ(produto("SERV"), ok);
    EXPECT_EQ(itve.fieldByName(u"IVD_OPERACAO"_s).asString(), u"S"_s);  // a service, whatever was typed
    EXPECT_EQ(produto("LOTE"), ok);  // no batch in stock: nothing opened, no batch
    EXPECT_TRUE(itve.fieldByName(u"LOT_NUMERO"_s).isNull());
    itve.cancel();

    // A repeated product with loj_itensrepetidosvenda "N": refused on another row, accepted on its own.
    f.dma.sessao().params.insert(u"loj_itensrepetidosvenda"_s, u"N"_s);
    itve.append();
    EXPECT_EQ(produto("P1"), ok);
    itve.post();
    itve.append();
    EXPECT_EQ(produto("P1"), u"PRODUTO já existente neste DAV"_s);
    itve.cancel();
    vend.edit();
    itve.first();
    itve.edit();
    EXPECT_EQ(produto("P1"), ok);
    itve.post();
    vend.edit();
    vend.fieldByName(u"VEN_TIPO"_s).setValue(u"C"_s);
    itve.append();
    EXPECT_EQ(produto("P1"), ok);  // a consigned DAV takes it twice
    itve.cancel();
    f.dma.sessao().params.insert(u"loj_itensrepetidosvenda"_s, u"S"_s);

    // Parameter 114 "1": a customer table that is no number is table 1; one outside 1..12 is refused.
    f.dma.sessao().params.insert(u"loj_perfil114"_s, u"1"_s);
    vend.edit();
    vend.fieldByName(u"CLI_PRECO"_s).setValue(u"X"_s);
    itve.append();
    EXPECT_EQ(produto("P1"), ok);
    EXPECT_EQ(ci("IVD_PRECO"), money("9.99"));
    itve.cancel();
    vend.edit();
    vend.fieldByName(u"CLI_PRECO"_s).setValue(u"15"_s);
    itve.append();
    EXPECT_EQ(produto("P1"), u"Tabela de preço 15 inválida (tabela do cliente): as tabelas vão de 1 a 12."_s);
    itve.cancel();
    vend.edit();
    vend.fieldByName(u"CLI_PRECO"_s).setValue(u"2"_s);
    itve.append();
    EXPECT_EQ(produto("P1"), ok);
    EXPECT_EQ(ci("IVD_PRECO"), money("8"));
    itve.cancel();

    // A promotion (mode "O") ending today applies its price; one that ended yesterday does not.
    f.dma.sessao().params.insert(u"loj_perfil114"_s, u"0"_s);
    f.dma.sessao().params.insert(u"loj_perfil108"_s, u"O"_s);
    for (const auto& [fim, preco] : {std::pair{QDate(2026, 3, 10), "7.5"}, std::pair{QDate(2026, 3, 9), "9.99"}}) {
        SCOPED_TRACE(fim.toString().toStdString());
        Transaction tx(f.db.attachment());
        Statement st(tx, u"UPDATE ESTOQUE SET EST_DTINIPROMOCAO = '2026-03-01', EST_DTFINPROMOCAO = :FIM "
                         "WHERE PRO_CODIGO = 'P1'"_s);
        st.bind("FIM", fim);
        st.execute();
        tx.commit();
        vend.edit();
        itve.append();
        EXPECT_EQ(produto("P1"), ok);
        EXPECT_EQ(ci("IVD_PRECO"), money(preco));
        itve.cancel();
    }

    // A scale label of 12.34 on a unit price of 4.00 gives 3.0850.
    f.dma.sessao().params.insert(u"loj_perfil108"_s, u"N"_s);
    exec(f.db.attachment(), {u"UPDATE ESTOQUE SET PRO_PRECO1 = 4 WHERE PRO_CODIGO = 'P1'"_s});
    f.dmv.sCodigoEtiquetaBalanca = u"200000101234"_s;
    f.dmv.nValorEtiquetaBalanca = money("12.34");
    vend.edit();
    itve.append();
    EXPECT_EQ(produto("P1"), ok);
    EXPECT_EQ(ci("IVD_QTDE"), money("3.085"));
    itve.cancel();

    // A product without a stock row in the DAV's store names the store.
    f.dmv.sCodigoEtiquetaBalanca.clear();
    vend.edit();
    vend.fieldByName(u"LOJ_CODIGO"_s).setValue(2);
    itve.append();
    EXPECT_EQ(produto("P1"), u"PRODUTO sem Loja Cadastrada. Para resolver vá até ADM,Parâmetros de Produtos,Gerações "
                             u"e gere o estoque da loja: 2"_s);
}

TEST(Venda, EveryDocumentTreeOfTheModuleOpensOnTheSchema)
{
    Venda f;
    RegistrosVendas& r = f.dmv.registros();
    for (const QString& stem : r.stems()) {
        SCOPED_TRACE(stem.toStdString());
        EXPECT_EQ(thrownMessage([&] { r.registro(stem).openOn(QVariant()); }), u"(nothing thrown)"_s);
        EXPECT_TRUE(r.cds(stem).active());
    }
    EXPECT_EQ(r.stems(), (QStringList{u"Vend"_s, u"Saia"_s, u"Prop"_s, u"Simu"_s, u"Func"_s, u"Fcao"_s, u"Cgop"_s,
                                      u"Redr"_s, u"Medi"_s}));
    // Cancelling the header of a DAV that has a current record leaves its seven details open.
    Dataset& vend = f.novaVenda(1);
    vend.post();
    vend.edit();
    vend.cancel();
    for (Dataset* d : {&f.dmv.cdsItve(), &f.dmv.cdsMont(), &f.dmv.cdsEntr(), &f.dmv.cdsProj(), &f.dmv.cdsSegu(),
                       &f.dmv.cdsCons(), &f.dmv.cdsCccl()})
        EXPECT_TRUE(d->active()) << d->objectName().toStdString();
    // A provisional key shows blank.
    EXPECT_EQ(vend.fieldByName(u"VEN_NUMERO"_s).displayText(), QString());
}

TEST(Venda, SimulatorReadsThePaymentRuleOfItsCurrentRow)
{
    Venda f;
    Tdmv& dmv = f.dmv;
    dmv.registros().registro(QStringLiteral("Simu")).openOn(QVariant());
    dmv.cdsSimu().append();
    dmv.cdsSimu().fieldByName(QStringLiteral("RPG_CODIGO")).setValue(QStringLiteral("4"));
    dmv.cdsSimu().post();
    PaymentFactors::Tables t;
    t.method82 = QStringLiteral("R");
    PaymentFactors::FactorRow plano;
    plano.plan = 3;
    plano.form = 4;
    plano.increase = Decimal(2);
    t.factors << plano;
    t.forms << PaymentFactors::PaymentForm{4, QStringLiteral("2"), QStringLiteral("D"), QString()};
    EXPECT_EQ(dmv.CalculaValorFatorPlano(t, 3, 4, QStringLiteral("D"), Currency(150)), Currency(150));
    dmv.cdsSimu().edit();
    dmv.cdsSimu().fieldByName(QStringLiteral("RPG_CODIGO")).setValue(QStringLiteral("5"));
    dmv.cdsSimu().post();
    EXPECT_EQ(dmv.CalculaValorFatorPlano(t, 3, 4, QStringLiteral("D"), Currency(150)), Currency(300));  // the plan's factor
}

TEST(Venda, PaymentFormsApplyFactorsSurchargesCreditAndPlanDiscounts)
{
    Venda f;
    exec(f.db.attachment(), {u"INSERT INTO PLANOSPAG_FORMASPAGAMENTOS (PLP_CODIGO, FPG_CODIGO, PPF_VALOR, PPF_PERCDESC) "
                             "VALUES (3, 5, 500, 4)"_s});
    f.list(u"cdsForm"_s, {{u"FPG_CODIGO"_s, FieldType::Integer}, {u"FPG_SITUACAO"_s, FieldType::String},
                          {u"FPG_ACRESCFINANCEIRO"_s, FieldType::Numeric}, {u"FPG_GERARRECLIQ"_s, FieldType::String}},
           {{1, u"A"_s, QVariant(), u"S"_s}, {2, u"A"_s, QVariant(), u"N"_s},
            {5, u"A"_s, QVariant::fromValue(money("2.5")), u"N"_s}, {88, u"A"_s, QVariant(), u"N"_s},
            {99, u"A"_s, QVariant(), u"N"_s}});
    f.list(u"cdsFato"_s, {{u"FAT_CODIGO"_s, FieldType::Integer}, {u"LOJ_CODIGO"_s, FieldType::Integer},
                          {u"PLP_CODIGO"_s, FieldType::Integer}, {u"FPG_CODIGO"_s, FieldType::Integer},
                          {u"FAT_INDICEACRESC"_s, FieldType::Numeric}, {u"FAT_PRAZOMEDIO"_s, FieldType::String}},
           {{31, 1, 3, 5, QVariant::fromValue(money("1.10")), u"N"_s},
            {32, 1, 3, 2, QVariant::fromValue(money("1.10")), u"N"_s}});
    Dataset& vend = f.novaVenda(1, false);
    auto linha1 = [&](const char* valor, int plano, int forma) {
        vend.fieldByName(u"VEN_TOTALPPA1"_s).setValue(m(valor));
        vend.fieldByName(u"PP1_CODIGO"_s).setValue(plano);
        return thrownMessage([&] { vend.fieldByName(u"FP1_CODIGO"_s).setValue(forma); });
    };
    vend.fieldByName(u"VEN_TOTALBRUTO"_s).setValue(m("1000"));
    vend.fieldByName(u"VEN_TOTALLIQUIDO"_s).setValue(m("1000"));
    const QString ok = u"(nothing thrown)"_s;

    // Method "P" while the form edits: 1000 x 1.10 with factor row 31; form 2 never takes one.
    f.dma.sessao().params.insert(u"Loj_perfil81"_s, u"P"_s);
    f.dma.lEmEdicao = true;
    EXPECT_EQ(linha1("1000", 3, 5), ok);
    EXPECT_EQ(f.c("VEN_TOTALPP1"), money("1100"));
    EXPECT_EQ(vend.fieldByName(u"FAT_CODIGO1"_s).asInteger(), 31);
    EXPECT_EQ(linha1("1000", 3, 2), ok);
    EXPECT_EQ(f.c("VEN_TOTALPP1"), money("1000"));
    // Not editing: no factor; the plan-and-form discount of parameter 419 from a net of 500 on.
    f.dma.lEmEdicao = false;
    f.parametro(1, 419, u"S"_s);
    for (const auto& [liquido, desconto] : {std::pair{"499.99", "0"}, std::pair{"500", "40"}}) {
        SCOPED_TRACE(liquido);
        vend.fieldByName(u"VEN_TOTALLIQUIDO"_s).setValue(m(liquido));
        EXPECT_EQ(linha1("1000", 3, 5), ok);
        EXPECT_EQ(f.c("VEN_TOTALDESC1"), money(desconto));
        EXPECT_EQ(f.c("VEN_TOTALPP1"), money("1000") - money(desconto));
    }
    vend.fieldByName(u"VEN_TOTALLIQUIDO"_s).setValue(m("1000"));
    f.parametro(1, 419, u"N"_s);
    // Method "F": the form's financial surcharge, 2.5 % of 1000.
    f.dma.sessao().params.insert(u"Loj_perfil81"_s, u"F"_s);
    f.dma.lEmEdicao = true;
    EXPECT_EQ(linha1("1000", 3, 5), ok);
    EXPECT_EQ(f.c("VEN_TOTALPP1"), money("1025"));
    // Pending (88) and customer credit (99).
    EXPECT_EQ(linha1("400", 3, 88), ok);
    EXPECT_EQ(f.c("VEN_VALORPENDENTE"), money("400"));
    EXPECT_EQ(linha1("400", 3, 99), u"CLIENTE não possui crédito"_s);
    vend.fieldByName(u"CLI_VLRCREDITO"_s).setValue(m("150"));
    EXPECT_EQ(linha1("200", 3, 99), ok);
    EXPECT_EQ(f.c("VEN_TOTALPPA1"), money("150"));
    EXPECT_EQ(f.c("VEN_TOTALPP1"), money("150"));
    vend.fieldByName(u"CLI_VLRCREDITO"_s).setValue(m("500"));
    vend.fieldByName(u"VEN_TOTALLIQUIDO"_s).setValue(m("300"));
    EXPECT_EQ(linha1("100", 3, 99), ok);
    EXPECT_EQ(f.c("VEN_TOTALPP1"), money("100"));
    // Plan 99 under method "N" sets form 1; a plan whose base date is tomorrow gives that date.
    f.dma.sessao().params.insert(u"Loj_perfil81"_s, u"N"_s);
    vend.fieldByName(u"PP1_CODIGO"_s).setValue(99);
    EXPECT_EQ(vend.fieldByName(u"FP1_CODIGO"_s).asInteger(), 1);
    EXPECT_EQ(vend.fieldByName(u"VEN_DATABASE1"_s).asDate(), QDate(2026, 3, 10));
    f.listNamed(u"cdsPlan"_s).locate(u"PLP_CODIGO"_s, {3});
    f.listNamed(u"cdsPlan"_s).edit();
    f.listNamed(u"cdsPlan"_s).fieldByName(u"PLP_DATABASE"_s).setValue(QDate(2026, 3, 11));
    f.listNamed(u"cdsPlan"_s).post();
    vend.fieldByName(u"PP2_CODIGO"_s).setValue(3);
    EXPECT_EQ(vend.fieldByName(u"VEN_DATABASE2"_s).asDate(), QDate(2026, 3, 11));
    EXPECT_EQ(vend.fieldByName(u"FP2_CODIGO"_s).asInteger(), 5);
    // A new entry form asks for the forms and plans again; the amounts stay.
    vend.fieldByName(u"FEN_CODIGO"_s).setValue(u"C"_s);
    EXPECT_TRUE(vend.fieldByName(u"FP1_CODIGO"_s).isNull());
    EXPECT_TRUE(vend.fieldByName(u"PP2_CODIGO"_s).isNull());
    EXPECT_EQ(f.c("VEN_TOTALPP1"), money("100"));
}

TEST(Venda, CustomerChecksRemindSuggestTheSellerAndFindByCpf)
{
    Venda f;
    exec(f.db.attachment(), {u"UPDATE CLIENTES SET CLI_DATAALTERACAO = '2025-09-11', FUN_CODIGO = 6 WHERE CLI_CODIGO = 2"_s});
    Dataset& vend = f.novaVenda(1, false);
    Dataset& cplo = f.listNamed(u"cdsCplo"_s);
    f.parametro(1, 228, QString());
    cplo.locate(u"LOJ_CODIGO;PFL_CODIGO"_s, {1, 228});
    cplo.edit();
    cplo.fieldByName(u"CPL_VALOR"_s).setValue(m("180"));
    cplo.post();
    f.parametro(1, 157, u"2"_s);
    // Changed 180 days ago: asked (and told Não); 179 days: not asked. Customer 1 never.
    for (const auto& [data, perguntas] : {std::pair{"2025-09-11", 1}, std::pair{"2025-09-12", 0}}) {
        SCOPED_TRACE(data);
        exec(f.db.attachment(), {u"UPDATE CLIENTES SET CLI_DATAALTERACAO = '%1' WHERE CLI_CODIGO = 2"_s.arg(QLatin1String(data))});
        f.dialogs.clear();
        f.dialogs.answer(MsgAnswer::Nao);
        vend.fieldByName(u"CLI_CODIGO"_s).setValue(2);
        EXPECT_EQ(f.dialogs.m_questions.size(), perguntas);
        if (perguntas)
            EXPECT_EQ(f.dialogs.m_questions.first().text,
                      u"Atualiza Cadastro Agora? Data Última Atualização: 11/09/2025"_s);
    }
    EXPECT_EQ(vend.fieldByName(u"FUN_CODIGO"_s).asInteger(), 6);  // the customer's seller
    // A CPF of 11 digits nobody has keeps the customer; one a customer has brings that customer.
    f.dialogs.clear();
    vend.fieldByName(u"VEN_CPFCNPJ"_s).setValue(u"11144477735"_s);
    EXPECT_EQ(f.dialogs.lastMessage(), u"Cliente Não Cadastrado."_s);
    EXPECT_EQ(vend.fieldByName(u"CLI_CODIGO"_s).asInteger(), 2);
    EXPECT_EQ(f.dma.cCpfCnpjDav, u"11144477735"_s);
    vend.fieldByName(u"VEN_CPFCNPJ"_s).setValue(u"52998224725"_s);
    EXPECT_EQ(vend.fieldByName(u"CLI_CODIGO"_s).asInteger(), 1);
    vend.fieldByName(u"VEN_CPFCNPJ"_s).setValue(u"5299822472"_s);  // ten digits: nothing
    EXPECT_EQ(f.dma.cCpfCnpjDav, u"52998224725"_s);
    // A user bound to his store cannot set another.
    f.dma.sessao().user.insert(u"USU_LIVRE"_s, u"N"_s);
    EXPECT_EQ(thrownMessage([&] { vend.fieldByName(u"LOJ_CODIGO"_s).setValue(2); }),
              u"LOJA estabelecida no DAV difere da loja do usuário/vendedor"_s);
}

TEST(Venda, ACardFormWithItsAdministratorPostsTheTitleToItLessItsFee)
{
    Venda f;
    exec(f.db.attachment(), {u"INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME) VALUES (40, 'ADMINISTRADORA')"_s,
                             u"UPDATE OR INSERT INTO FORMASPAG (FPG_CODIGO, FPG_DESCRICAO) VALUES (7, 'CARTAO') "
                             "MATCHING (FPG_CODIGO)"_s});
    f.list(u"cdsForm"_s, {{u"FPG_CODIGO"_s, FieldType::Integer}, {u"FPG_CODIGORES"_s, FieldType::String},
                          {u"CLI_CODIGO"_s, FieldType::Integer}, {u"FPG_DESCONTO"_s, FieldType::Numeric},
                          {u"FPG_DESCRICAO"_s, FieldType::String}, {u"FPG_DIASVENCIMENTO"_s, FieldType::Integer}},
           {{7, u"4"_s, 40, QVariant::fromValue(money("3")), u"CARTAO"_s, 30}});
    f.parametro(1, 326, u"S"_s);
    Dataset& vend = f.novaVenda(1, false);
    Dataset& ccc = f.dmv.cdsCccl();
    ccc.append();
    for (const auto& [campo, valor] : {std::pair{"CLI_CODIGO", QVariant(1)}, std::pair{"LOJ_CODIGO", QVariant(1)},
                                       std::pair{"FPG_CODIGO", QVariant(7)}, std::pair{"CCC_TIPO", QVariant(u"C"_s)},
                                       std::pair{"CCC_TIPODOC", QVariant(u"R"_s)},
                                       std::pair{"CCC_GERAR_RECEBER", QVariant(u"R"_s)},
                                       std::pair{"CCC_DOCUMENTO", QVariant(u"DOC-1"_s)},
                                       std::pair{"CCC_VALOR", m("200")}})
        ccc.fieldByName(QLatin1String(campo)).setValue(valor);
    ccc.post();
    ASSERT_EQ(vend.applyUpdates(0), 0) << f.dialogs.lastMessage().toStdString();
    const int entrada = ccc.fieldByName(u"CCC_NUMERO"_s).asInteger();
    EXPECT_EQ(ccc.fieldByName(u"CCC_DOCUMENTO"_s).asString(), u"DOC-1"_s);  // a filled document stays
    EXPECT_EQ(ccc.fieldByName(u"CCC_NUMERO"_s).displayText(), QString::number(entrada));
    EXPECT_EQ(f.conta(u"SELECT CLI_CODIGO FROM CONTASRECEBER WHERE CCC_NUMERO = %1"_s.arg(entrada)), 40);
    Transaction tx(f.db.attachment());
    Statement st(tx, u"SELECT REC_VALORDESC FROM CONTASRECEBER WHERE CCC_NUMERO = :N"_s);
    st.bind("N", entrada);
    st.execute();
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.asCurrency(0), money("6"));
}

TEST(Venda, AnEnvironmentDiscountSpreadsToTheCentAndATableRepricesSaleItems)
{
    Venda f;
    exec(f.db.attachment(), {
        u"INSERT INTO AMBIENTES (AMB_CODIGO, AMB_DESCRICAO) VALUES (1, 'SALA')"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO) VALUES (900, 1, 1, 1)"_s,
        u"INSERT INTO ITENSVEN (VEN_NUMERO, IVD_NUMERO, PRO_CODIGO, AMB_CODIGO, IVD_QTDE, IVD_TOTAL, IVD_OPERACAO) "
        "VALUES (900, 1, 'P1', 1, 1, 100, 'V')"_s,
        u"INSERT INTO ITENSVEN (VEN_NUMERO, IVD_NUMERO, PRO_CODIGO, AMB_CODIGO, IVD_QTDE, IVD_TOTAL, IVD_OPERACAO) "
        "VALUES (900, 2, 'P1', 1, 1, 100, 'V')"_s,
        u"INSERT INTO ITENSVEN (VEN_NUMERO, IVD_NUMERO, PRO_CODIGO, AMB_CODIGO, IVD_QTDE, IVD_TOTAL, IVD_OPERACAO) "
        "VALUES (900, 3, 'P1', 1, 2, 100, 'T')"_s,
        u"UPDATE ESTOQUE SET PRO_PRECO3 = 12, PRO_DESCONTO3 = 2 WHERE PRO_CODIGO = 'P1' AND LOJ_CODIGO = 1"_s,
    });
    f.dma.sessao().params.insert(u"loj_perfil61"_s, u"1"_s);
    Dataset& desc = f.dmv.cdsDesc();
    desc.append();
    desc.fieldByName(u"DES_TOTALBRT"_s).setValue(m("300"));
    desc.fieldByName(u"DES_TOTALDESC"_s).setValue(m("10"));
    f.dmv.GDescontoAmbiente(900, 1, 1, u"D"_s);
    EXPECT_EQ(f.conta(u"SELECT SUM(IVD_DESCONTO * 100) FROM ITENSVEN WHERE VEN_NUMERO = 900"_s), 1000);  // 3.33+3.33+3.34
    EXPECT_EQ(f.conta(u"SELECT IVD_DESCONTO * 100 FROM ITENSVEN WHERE VEN_NUMERO = 900 AND IVD_NUMERO = 3"_s), 334);
    EXPECT_EQ(thrownMessage([&] { f.dmv.AtualizarPrecoTabelaDav(900, u"13"_s); }),
              u"Tabela de preço do DAV inválida: \"13\" (de 1 a 12)."_s);
    f.dmv.AtualizarPrecoTabelaDav(900, u"3"_s);
    EXPECT_EQ(f.conta(u"SELECT IVD_PRECO FROM ITENSVEN WHERE VEN_NUMERO = 900 AND IVD_NUMERO = 1"_s), 10);
    EXPECT_EQ(f.conta(u"SELECT COALESCE(IVD_PRECO, 0) FROM ITENSVEN WHERE VEN_NUMERO = 900 AND IVD_NUMERO = 3"_s), 0);
}

namespace {

// The registers the DAV's detail rows point to: sizes, colours, batches, serials, statuses,
// providers, ambients, pickup terms, situations and a bank account.
void cadastrosDosDetalhes(Venda& f)
{
    exec(f.db.attachment(), {
        u"INSERT INTO TAMANHOS (TAM_CODIGO, TAM_DESCRICAO) VALUES ('40', 'QUARENTA')"_s,
        u"INSERT INTO CORES (COR_CODIGO, COR_DESCRICAO) VALUES (7, 'AZUL')"_s,
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO, PRO_NS) "
        "VALUES ('MOTO', 'MOTO', 1, 1, 'A', 'P', 'C')"_s,
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO, CLT_CODIGO) "
        "VALUES ('AMOX', 'ANTIBIOTICO', 1, 1, 'A', 'P', 1)"_s,
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO, PRO_MONTAGEM) "
        "VALUES ('SOFA', 'SOFA', 1, 1, 'A', 'P', 'S')"_s,
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO, PRO_MONTAGEM) "
        "VALUES ('VASO', 'VASO', 1, 1, 'A', 'P', 'N')"_s,
        u"INSERT INTO LOTESPRO (PRO_CODIGO, LOT_NUMERO) VALUES ('P1', 'L1')"_s,
        u"INSERT INTO LOTESPRO (PRO_CODIGO, LOT_NUMERO) VALUES ('AMOX', 'A9')"_s,
        u"INSERT INTO SERIAIS (PRO_CODIGO, SER_NUMERO, SER_SITUACAO, LOJ_CODIGO) VALUES ('MOTO', 'CH1', 'P', 1)"_s,
        u"INSERT INTO SERIAIS (PRO_CODIGO, SER_NUMERO, SER_SITUACAO, LOJ_CODIGO) VALUES ('MOTO', 'CH2', 'P', 2)"_s,
        u"INSERT INTO SERIAIS (PRO_CODIGO, SER_NUMERO, SER_SITUACAO, LOJ_CODIGO) VALUES ('MOTO', 'CH3', 'V', 2)"_s,
        u"INSERT INTO TABELA_STATUS (TBS_CODIGO, TBS_DESCRICAO) VALUES (4, 'AGENDADA')"_s,
        u"INSERT INTO CONTAS_BANC (CBA_CONTA, CBA_TITULAR) VALUES ('001-9', 'LOJA UM LTDA')"_s,
        u"UPDATE ESTOQUE SET PRO_RUA = 'R2', PRO_ENDERECO = 'E15' WHERE PRO_CODIGO = 'P1' AND LOJ_CODIGO = 1"_s,
    });
    f.list(u"cdsAmbi"_s, {{u"AMB_CODIGO"_s, FieldType::Integer}}, {{1}});
    f.list(u"cdsTbrm"_s, {{u"TRM_CODIGO"_s, FieldType::Integer}}, {{1}, {2}, {3}});
    f.list(u"cdsPres"_s, {{u"PRE_CODIGO"_s, FieldType::Integer}, {u"PRE_COMISSAO"_s, FieldType::Numeric}},
           {{8, QVariant::fromValue(money("3.5"))}, {9, QVariant()}});
    f.list(u"cdsSitu"_s, {{u"SIT_CODIGO"_s, FieldType::Integer}, {u"SIT_DESCRICAO"_s, FieldType::String}},
           {{1, u"ABERTO"_s}, {3, u"CANCELADO"_s}});
    Dataset& func = f.listNamed(u"cdsFunc"_s);  // a seller of store 2 besides the DAV's own
    func.append();
    func.fieldByName(u"FUN_CODIGO"_s).setValue(7);
    func.fieldByName(u"LOJ_CODIGO"_s).setValue(2);
    func.post();
}

}  // namespace

TEST(Venda, ItemAttributesCheckTheirCodesAndFillWhatTheyShow)
{
    Venda f;
    cadastrosDosDetalhes(f);
    f.novaVenda(1);
    Dataset& itve = f.dmv.cdsItve();
    itve.edit();
    struct Caso {
        const char* campo;
        QVariant valor;
        QString mensagem;
    };
    const Caso casos[] = {
        {"TAM_CODIGO", 41, u"TAMANHO não cadastrado"_s},
        {"TAM_CODIGO", 40, u"(nothing thrown)"_s},
        {"COR_CODIGO", 8, u"COR não cadastrada"_s},
        {"COR_CODIGO", 7, u"(nothing thrown)"_s},
        {"AMB_CODIGO", 2, u"AMBIENTE não cadastrado"_s},
        {"AMB_CODIGO", 1, u"(nothing thrown)"_s},
        {"TRM_CODIGO", 4, u"Código de Retirada não cadastrado"_s},
        {"TRM_CODIGO", 3, u"(nothing thrown)"_s},
        {"LOJ_CODIGO", 3, u"LOJA não cadastrada"_s},
        {"LOJ_CODIGO", 2, u"(nothing thrown)"_s},
        {"FUN_CODIGO", 77, u"VENDEDOR não cadastrado"_s},
        {"FUN_CODIGO", 7, u"(nothing thrown)"_s},  // another store, but the user is free
        {"LOT_NUMERO", u"L2"_s, u"LOTE não cadastrado"_s},
        {"LOT_NUMERO", u"L1"_s, u"(nothing thrown)"_s},
        {"LOT_NUMERO", u""_s, u"(nothing thrown)"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(thrownMessage([&] { itve.fieldByName(QLatin1String(c.campo)).setValue(c.valor); }), c.mensagem);
    }
    EXPECT_EQ(itve.fieldByName(u"PRO_TAM"_s).asString(), u"40"_s);  // the code, not the description
    EXPECT_EQ(itve.fieldByName(u"PRO_COR"_s).asString(), u"AZUL"_s);
    EXPECT_EQ(itve.fieldByName(u"COR_CODIGO"_s).asInteger(), 7);

    // A seller of another store: refused for a bound user unless he is the DAV's own seller.
    f.dma.sessao().user.insert(u"USU_LIVRE"_s, u"N"_s);
    EXPECT_EQ(thrownMessage([&] { itve.fieldByName(u"FUN_CODIGO"_s).setValue(7); }),
              u"VENDEDOR não está cadastrado na loja: 2"_s);
    EXPECT_EQ(thrownMessage([&] { itve.fieldByName(u"FUN_CODIGO"_s).setValue(5); }), u"(nothing thrown)"_s);

    // Operation texts, and the barter and exchange resets.
    const QPair<QString, QString> textos[] = {{u"V"_s, u"VENDA"_s}, {u"T"_s, u"TROCA"_s}, {u"D"_s, u"DEVOL"_s},
                                              {u"S"_s, u"SERV"_s},  {u"P"_s, u"PERMUTA"_s}, {u"X"_s, QString()}};
    for (const auto& [codigo, texto] : textos)
        EXPECT_EQ(Tdmv::TextoOperacao(codigo), texto);
    itve.fieldByName(u"IVD_OPERACAO"_s).setValue(u"D"_s);
    EXPECT_EQ(itve.fieldByName(u"IVD_OPERACAO"_s).displayText(), u"DEVOL"_s);
    itve.fieldByName(u"IVD_PRECO"_s).setValue(m("10"));
    f.parametro(1, 193, u"S"_s);
    itve.fieldByName(u"IVD_OPERACAO"_s).setValue(u"P"_s);
    EXPECT_EQ(itve.fieldByName(u"IVD_PRECO"_s).asCurrency(), Currency());
    EXPECT_EQ(itve.fieldByName(u"IVD_DESCONTO"_s).asCurrency(), Currency());
    itve.post();
}

TEST(Venda, AdditionalInformationChecksSerialsChassisAndControlledBatches)
{
    Venda f;
    cadastrosDosDetalhes(f);
    f.novaVenda(1, false);
    Dataset& itve = f.dmv.cdsItve();
    struct Caso {
        const char* produto;
        const char* operacao;
        QString texto;
        QString mensagem;
    };
    const Caso casos[] = {
        {"MOTO", "V", u"CH9"_s, u"CHASSI não cadastrado"_s},
        {"MOTO", "V", u"CH2"_s, u"CHASSI não pertence a loja: 1"_s},
        {"MOTO", "V", u"CH3"_s, u"CHASSI já vendido"_s},
        {"MOTO", "T", u"CH3"_s, u"(nothing thrown)"_s},  // an exchange may bring a sold one back
        {"MOTO", "V", u"CH1"_s, u"(nothing thrown)"_s},
        {"MOTO", "V", u"=LIVRE"_s, u"(nothing thrown)"_s},
        {"AMOX", "V", u"A0"_s, u"LOTE não cadastrado"_s},
        {"AMOX", "V", u""_s, u"LOTE não cadastrado"_s},
        {"AMOX", "V", u"A9"_s, u"(nothing thrown)"_s},
        {"P1", "V", u"QUALQUER"_s, u"(nothing thrown)"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        itve.append();
        itve.fieldByName(u"PRO_CODIGO"_s).setValue(QString::fromLatin1(c.produto));
        itve.fieldByName(u"IVD_OPERACAO"_s).setValue(QString::fromLatin1(c.operacao));
        EXPECT_EQ(thrownMessage([&] { itve.fieldByName(u"IVD_INFADICIONAIS"_s).setValue(c.texto); }), c.mensagem);
        itve.cancel();
    }
}

TEST(Venda, DeliveryAndAssemblyRowsCheckTheirCodesAndPriceTheAssembly)
{
    Venda f;
    cadastrosDosDetalhes(f);
    f.parametro(1, 61, u"1"_s);  // item discounts typed as values
    Dataset& vend = f.novaVenda(1, false);
    Dataset& itve = f.dmv.cdsItve();
    // 3 sofas at 100.00 less 3.00, and a vase.
    itve.append();
    itve.fieldByName(u"PRO_CODIGO"_s).setValue(u"SOFA"_s);
    itve.fieldByName(u"IVD_QTDE"_s).setValue(m("3"));
    itve.fieldByName(u"IVD_PRECO"_s).setValue(m("100"));
    itve.fieldByName(u"IVD_DESCONTO"_s).setValue(m("3"));
    itve.fieldByName(u"IVD_MONTAGEM"_s).setValue(u"S"_s);
    itve.post();
    const Currency liquido = itve.fieldByName(u"IVD_LIQUIDO"_s).asCurrency();
    ASSERT_EQ(liquido, money("297"));
    f.item(u"P1"_s);

    Dataset& entr = f.dmv.cdsEntr();
    entr.append();
    EXPECT_EQ(thrownMessage([&] { entr.fieldByName(u"PRE_CODIGO"_s).setValue(7); }), u"ENTREGADOR Não Cadastrado"_s);
    EXPECT_EQ(thrownMessage([&] { entr.fieldByName(u"AJU_CODIGO"_s).setValue(7); }), u"AJUDANTE não cadastrado"_s);
    EXPECT_EQ(thrownMessage([&] { entr.fieldByName(u"TBS_CODIGO"_s).setValue(5); }),
              u"TABELA DE STATUS não cadastrada"_s);
    entr.fieldByName(u"PRE_CODIGO"_s).setValue(8);
    entr.fieldByName(u"AJU_CODIGO"_s).setValue(9);
    entr.fieldByName(u"TBS_CODIGO"_s).setValue(4);
    EXPECT_EQ(entr.fieldByName(u"TBS_DESCRICAO"_s).asString(), u"AGENDADA"_s);
    for (const char* campo : {"SIT_CODIGO", "USU_CODIGO"})
        entr.fieldByName(QLatin1String(campo)).setValue(1);
    entr.fieldByName(u"ENT_DATA"_s).setValue(QDate(2026, 3, 12));
    entr.fieldByName(u"ENT_KILOMETRAGEM"_s).setValue(m("12.5"));
    entr.post();
    EXPECT_EQ(entr.fieldByName(u"ENT_NUMERO"_s).displayText(), QString());  // provisional

    Dataset& mont = f.dmv.cdsMont();
    mont.append();
    EXPECT_EQ(thrownMessage([&] { mont.fieldByName(u"PRE_CODIGO"_s).setValue(7); }), u"MONTADOR não cadastrado"_s);
    mont.fieldByName(u"PRE_CODIGO"_s).setValue(8);
    EXPECT_EQ(mont.fieldByName(u"MON_COMISSAO"_s).asCurrency(), money("3.5"));
    // The item current in the list decides the operation, before any look-up.
    itve.locate(u"PRO_CODIGO"_s, {u"P1"_s});
    itve.edit();
    itve.fieldByName(u"IVD_OPERACAO"_s).setValue(u"T"_s);
    itve.post();
    EXPECT_EQ(thrownMessage([&] { mont.fieldByName(u"PRO_CODIGO"_s).setValue(u"NADA"_s); }),
              u"Operação deve ser de venda"_s);
    itve.locate(u"PRO_CODIGO"_s, {u"SOFA"_s});
    const QPair<QString, QString> recusas[] = {
        {u"NADA"_s, u"PRODUTO não cadastrado"_s},
        {u"VASO"_s, u"PRODUTO não é de montagem"_s},
        {u"MOTO"_s, u"PRODUTO não localizado no DAV"_s},
    };
    for (const auto& [produto, mensagem] : recusas) {
        exec(f.db.attachment(), {u"UPDATE PRODUTOS SET PRO_MONTAGEM = 'S' WHERE PRO_CODIGO = 'MOTO'"_s});
        itve.locate(u"PRO_CODIGO"_s, {u"SOFA"_s});
        EXPECT_EQ(thrownMessage([&] { mont.fieldByName(u"PRO_CODIGO"_s).setValue(produto); }), mensagem);
    }
    mont.fieldByName(u"PRO_CODIGO"_s).setValue(u"SOFA"_s);
    const Currency qtde = money("3");
    EXPECT_EQ(mont.fieldByName(u"MON_VALORVENDA"_s).asCurrency(), ArredondaValor(2, liquido / qtde));
    EXPECT_EQ(mont.fieldByName(u"MON_VALORVENDA"_s).asCurrency(), money("99"));
    EXPECT_EQ(mont.fieldByName(u"PRO_DESCRICAO"_s).asString(), u"SOFA"_s);
    mont.fieldByName(u"PRO_CODIGO"_s).setValue(u"SOFA"_s);  // its own product again
    for (const char* campo : {"SIT_CODIGO", "USU_CODIGO"})
        mont.fieldByName(QLatin1String(campo)).setValue(1);
    mont.fieldByName(u"MON_DATA"_s).setValue(QDate(2026, 3, 12));
    mont.post();
    mont.append();
    EXPECT_EQ(thrownMessage([&] { mont.fieldByName(u"PRO_CODIGO"_s).setValue(u"SOFA"_s); }),
              u"PRODUTO já existente na Montagem"_s);
    mont.cancel();

    // Saved with the DAV, each numbered from its generator.
    ASSERT_EQ(vend.applyUpdates(0), 0) << f.dialogs.lastMessage().toStdString();
    const int dav = vend.fieldByName(u"VEN_NUMERO"_s).asInteger();
    EXPECT_GT(f.dmv.cdsEntr().fieldByName(u"ENT_NUMERO"_s).asInteger(), 0);
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM ENTREGAS WHERE VEN_NUMERO = %1 AND ENT_KILOMETRAGEM = 12.5"_s.arg(dav)), 1);
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM MONTAGENS WHERE VEN_NUMERO = %1 AND PRO_CODIGO = 'SOFA' "
                      u"AND MON_VALORVENDA = 99 AND MON_COMISSAO = 3.5"_s.arg(dav)),
              1);
    f.dmv.AbreVenda(dav);
    EXPECT_EQ(f.dmv.cdsEntr().fieldByName(u"TBS_DESCRICAO"_s).asString(), u"AGENDADA"_s);
    EXPECT_EQ(f.dmv.cdsMont().fieldByName(u"PRO_DESCRICAO"_s).asString(), u"SOFA"_s);
    Dataset& ruas = f.dmv.CarregarRuaEnderecoProduto(dav);
    ASSERT_TRUE(ruas.locate(u"PRO_CODIGO"_s, {u"P1"_s}));
    EXPECT_EQ(ruas.fieldByName(u"PRO_RUA"_s).asString(), u"R2"_s);
    EXPECT_EQ(ruas.fieldByName(u"PRO_ENDERECO"_s).asString(), u"E15"_s);
    // No item discount, a DAV discount of 10 %: the price less 10 %.
    exec(f.db.attachment(), {u"UPDATE ITENSVEN SET IVD_DESCONTO = 0, IVD_PRECO = 200, IVD_TOTAL = 600, IVD_LIQUIDO = 600 "
                             u"WHERE PRO_CODIGO = 'SOFA'"_s,
                             u"UPDATE VENDAS SET VEN_TOTALBRUTO = 609.99 WHERE VEN_NUMERO = %1"_s.arg(dav)});
    f.dmv.AbreVenda(dav);
    f.dma.lDesconto = true;
    f.dma.nValorComercial = money("609.99");
    f.dmv.cdsVend().edit();
    f.dmv.cdsVend().fieldByName(u"VEN_PERCDESC"_s).setValue(m("10"));
    ASSERT_GT(f.c("VEN_TOTALDESC"), Currency());
    f.dmv.cdsItve().locate(u"PRO_CODIGO"_s, {u"SOFA"_s});
    Dataset& montagem = f.dmv.cdsMont();
    montagem.edit();
    montagem.fieldByName(u"PRO_CODIGO"_s).setValue(u"SOFA"_s);
    const Currency preco = money("200");
    EXPECT_EQ(montagem.fieldByName(u"MON_VALORVENDA"_s).asCurrency(),
              ArredondaValor(2, preco - preco * money("10") / Currency(100)));
    EXPECT_EQ(montagem.fieldByName(u"MON_VALORVENDA"_s).asCurrency(), money("180"));
    montagem.post();
    // Deleted rows leave with the next save.
    f.dmv.cdsEntr().remove();
    ASSERT_EQ(f.dmv.cdsVend().applyUpdates(0), 0);
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM ENTREGAS WHERE VEN_NUMERO = %1"_s.arg(dav)), 0);
}

TEST(Venda, AccountEntriesAndConsignmentsCheckTheirCodesAndAddUp)
{
    Venda f;
    cadastrosDosDetalhes(f);
    Dataset& vend = f.novaVenda(1);
    Dataset& cccl = f.dmv.cdsCccl();
    auto lancamento = [&](const char* valor) {
        cccl.append();
        cccl.fieldByName(u"CLI_CODIGO"_s).setValue(1);
        cccl.fieldByName(u"LOJ_CODIGO"_s).setValue(1);
        cccl.fieldByName(u"FPG_CODIGO"_s).setValue(5);
        cccl.fieldByName(u"CCC_VALOR"_s).setValue(m(valor));
        cccl.fieldByName(u"CCC_TIPO"_s).setValue(u"D"_s);
        cccl.fieldByName(u"CCC_HISTORICO"_s).setValue(u"COMPRA"_s);
        cccl.fieldByName(u"CCC_DATA"_s).setValue(QDate(2026, 3, 10));
        cccl.fieldByName(u"CCC_TIPODOC"_s).setValue(u"R"_s);
    };
    lancamento("100");
    EXPECT_EQ(cccl.fieldByName(u"FPG_DESCRICAO"_s).asString(), u"CHEQUE"_s);
    EXPECT_EQ(cccl.fieldByName(u"CCC_DIASVENCIMENTO"_s).asInteger(), 30);
    const QPair<const char*, QPair<QVariant, QString>> recusas[] = {
        {"FPG_CODIGO", {4, u"FORMA DE PAGAMENTO não cadastrada"_s}},
        {"CBA_CONTA", {u"999' OR ''='"_s, u"C\\B não Cadastrada"_s}},  // typed text stays a value
    };
    for (const auto& [campo, caso] : recusas)
        EXPECT_EQ(thrownMessage([&] { cccl.fieldByName(QLatin1String(campo)).setValue(caso.first); }), caso.second);
    cccl.fieldByName(u"CBA_CONTA"_s).setValue(u"001-9"_s);
    EXPECT_EQ(cccl.fieldByName(u"CBA_TITULAR"_s).asString(), u"LOJA UM LTDA"_s);
    cccl.fieldByName(u"CCC_CHEQUE"_s).setValue(u"000123"_s);
    EXPECT_EQ(cccl.fieldByName(u"CCC_SITUACAO"_s).asString(), u"A"_s);
    cccl.fieldByName(u"CCC_CHEQUE"_s).setValue(QVariant());
    EXPECT_TRUE(cccl.fieldByName(u"CCC_SITUACAO"_s).isNull());
    cccl.post();
    lancamento("50.50");
    cccl.post();
    EXPECT_EQ(f.dmv.CCL_VALORTOTAL(), money("150.50"));

    Dataset& cons = f.dmv.cdsCons();
    cons.append();
    EXPECT_EQ(thrownMessage([&] { cons.fieldByName(u"SIT_CODIGO"_s).setValue(2); }), u"SITUAÇÃO não cadastrada"_s);
    cons.fieldByName(u"SIT_CODIGO"_s).setValue(1);
    EXPECT_EQ(cons.fieldByName(u"SIT_DESCRICAO"_s).asString(), u"ABERTO"_s);
    cons.fieldByName(u"VCO_DATA"_s).setValue(QDate(2026, 3, 10));
    cons.fieldByName(u"USU_CODIGO"_s).setValue(1);
    cons.fieldByName(u"VCO_TOTAL"_s).setValue(m("80"));
    cons.fieldByName(u"FUN_CODIGO"_s).setValue(5);
    cons.post();
    EXPECT_EQ(f.dmv.VCO_QTDREG(), 1);
    EXPECT_EQ(f.dmv.VCO_TOTALGER(), money("80"));

    ASSERT_EQ(vend.applyUpdates(0), 0) << f.dialogs.lastMessage().toStdString();
    const int dav = vend.fieldByName(u"VEN_NUMERO"_s).asInteger();
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM CCC WHERE VEN_NUMERO = %1 AND CCC_DOCUMENTO STARTING WITH 'V/'"_s.arg(dav)), 2);
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM VENDAS_CONSIGNADAS WHERE VEN_NUMERO = %1 AND VCO_NUMERO > 0 "
                      u"AND FUN_CODIGO = 5"_s.arg(dav)),
              1);
    EXPECT_EQ(f.dmv.SaldoContaCorrente(1), money("-150.50"));
    f.dmv.AbreVenda(dav);
    EXPECT_EQ(f.dmv.CCL_VALORTOTAL(), money("150.50"));
    EXPECT_EQ(f.dmv.cdsCccl().fieldByName(u"CBA_TITULAR"_s).asString(), u"LOJA UM LTDA"_s);
    EXPECT_EQ(f.dmv.cdsCons().fieldByName(u"VCO_TOTAL"_s).asCurrency(), money("80"));
}

TEST(Venda, ALoadOrderRefusesACancelledDavOrOneAlreadyLoaded)
{
    Venda f;
    cadastrosDosDetalhes(f);
    Dataset& vend = f.novaVenda(1);
    ASSERT_EQ(vend.applyUpdates(0), 0);
    const int dav = vend.fieldByName(u"VEN_NUMERO"_s).asInteger();
    Dataset& cancelada = f.novaVenda(1, false);
    cancelada.fieldByName(u"SIT_CODIGO"_s).setValue(3);
    ASSERT_EQ(cancelada.applyUpdates(0), 0);
    const int canc = cancelada.fieldByName(u"VEN_NUMERO"_s).asInteger();
    exec(f.db.attachment(), {u"UPDATE VENDAS SET VEN_QUANT = 2, VEN_TOTALLIQUIDO = 19.98 WHERE VEN_NUMERO = %1"_s.arg(dav)});

    f.dmv.registros().registro(u"Cgop"_s).openOn(QVariant());
    Dataset& cgop = f.dmv.cdsCgop();
    cgop.append();
    EXPECT_EQ(thrownMessage([&] { cgop.fieldByName(u"LOJ_CODIGO"_s).setValue(9); }), u"LOJA não cadastrada"_s);
    cgop.fieldByName(u"LOJ_CODIGO"_s).setValue(1);
    cgop.fieldByName(u"COP_DATA"_s).setValue(QDate(2026, 3, 10));
    cgop.fieldByName(u"USU_CODIGO"_s).setValue(1);
    cgop.fieldByName(u"SIT_CODIGO"_s).setValue(1);
    Dataset& icop = f.dmv.cdsIcop();
    icop.append();
    EXPECT_EQ(thrownMessage([&] { icop.fieldByName(u"VEN_NUMERO"_s).setValue(999999); }), u"DAV não cadastrado"_s);
    EXPECT_EQ(thrownMessage([&] { icop.fieldByName(u"VEN_NUMERO"_s).setValue(canc); }), u"DAV Está cancelada"_s);
    icop.fieldByName(u"VEN_NUMERO"_s).setValue(dav);
    EXPECT_EQ(icop.fieldByName(u"CLI_NOME"_s).asString(), u"CLIENTE UM"_s);
    EXPECT_EQ(icop.fieldByName(u"VEN_TOTALLIQUIDO"_s).asCurrency(), money("19.98"));
    icop.post();
    icop.append();
    EXPECT_EQ(thrownMessage([&] { icop.fieldByName(u"VEN_NUMERO"_s).setValue(dav); }), u"DAV já existente nesta Carga"_s);
    icop.cancel();
    ASSERT_EQ(cgop.applyUpdates(0), 0) << f.dialogs.lastMessage().toStdString();
    const int carga = cgop.fieldByName(u"COP_NUMERO"_s).asInteger();
    EXPECT_GT(carga, 0);
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM CARGAORDEMPRODUCAOITENS WHERE COP_NUMERO = %1 AND VEN_NUMERO = %2"_s.arg(carga).arg(dav)), 1);

    // A new load: the DAV is already in the first one.
    f.dmv.registros().registro(u"Cgop"_s).openOn(QVariant());
    cgop.append();
    for (const char* campo : {"LOJ_CODIGO", "USU_CODIGO", "SIT_CODIGO"})
        cgop.fieldByName(QLatin1String(campo)).setValue(1);
    cgop.fieldByName(u"COP_DATA"_s).setValue(QDate(2026, 3, 11));
    f.dmv.cdsIcop().append();
    EXPECT_EQ(thrownMessage([&] { f.dmv.cdsIcop().fieldByName(u"VEN_NUMERO"_s).setValue(dav); }),
              u"DAV já está na carga de ordem de produção: %1"_s.arg(carga));
}

TEST(Venda, AnEmployeesAdmissionGivesHisHolidayDatesAndRepeatsOnlyWarn)
{
    Venda f;
    exec(f.db.attachment(), {u"INSERT INTO FUNCIONARIOS (FUN_CODIGO, FUN_NOME, FUN_APELIDO, FUN_CPF, LOJ_CODIGO) "
                             "VALUES (40, 'ANA SOUZA', 'ANINHA', '52998224725', 1)"_s});
    // The moved month decides: February gives the 28th, any other month day 30.
    struct Caso {
        QDate admissao, finalVenc, limite;
    };
    const Caso casos[] = {
        {QDate(2024, 3, 15), QDate(2025, 2, 28), QDate(2026, 2, 28)},
        {QDate(2024, 5, 10), QDate(2025, 4, 30), QDate(2026, 4, 30)},
        {QDate(2024, 12, 31), QDate(2025, 11, 30), QDate(2026, 11, 30)},  // through a year end
        {QDate(2023, 2, 1), QDate(2024, 1, 30), QDate(2025, 1, 30)},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Tdmv::FimPeriodoFerias(c.admissao, 11), c.finalVenc) << c.admissao.toString().toStdString();

    f.dmv.registros().registro(u"Func"_s).openOn(QVariant());
    Dataset& func = f.dmv.cdsFunc();
    func.append();
    for (const Caso& c : casos) {
        func.fieldByName(u"FUN_DATAADMISSAO"_s).setValue(c.admissao);
        EXPECT_EQ(func.fieldByName(u"FUN_DTINICIO_VENC"_s).asDate(), c.admissao);
        EXPECT_EQ(func.fieldByName(u"FUN_DTFINAL_VENC"_s).asDate(), c.finalVenc);
        EXPECT_EQ(func.fieldByName(u"FUN_DTLIMITE_FERIAS"_s).asDate(), c.limite);
    }

    // Contract days from the system date; 0 clears the end, a negative value changes nothing.
    f.dma.DataServidor = QDate(2025, 1, 1);
    func.fieldByName(u"FUN_NUMDIASCONTRATOTRAB"_s).setValue(90);
    EXPECT_EQ(func.fieldByName(u"FUN_DTFINCONTRATOTRAB"_s).asDate(), QDate(2025, 4, 1));
    func.fieldByName(u"FUN_NUMDIASCONTRATOTRAB"_s).setValue(-1);
    EXPECT_EQ(func.fieldByName(u"FUN_DTFINCONTRATOTRAB"_s).asDate(), QDate(2025, 4, 1));
    func.fieldByName(u"FUN_NUMDIASCONTRATOTRAB"_s).setValue(0);
    EXPECT_TRUE(func.fieldByName(u"FUN_DTFINCONTRATOTRAB"_s).isNull());

    // The three repeats warn with the other employee's code and keep what was typed.
    const QPair<const char*, QString> avisos[] = {
        {"FUN_NOME", u"Já existe um funcionário com este nome. Código: 40"_s},
        {"FUN_APELIDO", u"Já existe um funcionário com este apelido. Código: 40"_s},
        {"FUN_CPF", u"Já existe um funcionário com este CPF. Código: 40"_s},
    };
    const QString valores[] = {u"ANA SOUZA"_s, u"ANINHA"_s, u"52998224725"_s};
    for (int i = 0; i < 3; ++i) {
        const auto antes = f.dialogs.m_messages.size();
        func.fieldByName(QLatin1String(avisos[i].first)).setValue(valores[i]);
        ASSERT_EQ(f.dialogs.m_messages.size(), antes + 1) << avisos[i].first;
        EXPECT_EQ(f.dialogs.lastMessage(), avisos[i].second);
        EXPECT_EQ(func.fieldByName(QLatin1String(avisos[i].first)).asString(), valores[i]);
    }
    // A name typed while editing, not inserting, is not looked up.
    func.cancel();
    f.dmv.registros().registro(u"Func"_s).openOn(40);
    func.edit();
    const auto antes = f.dialogs.m_messages.size();
    func.fieldByName(u"FUN_NOME"_s).setValue(u"ANA SOUZA"_s);
    EXPECT_EQ(f.dialogs.m_messages.size(), antes);
}

namespace {

// A new fiscal exit of store 1 and customer 1 with what it requires, before its details.
Dataset& novaSaida(Venda& f)
{
    Dataset& saia = f.dmv.cdsSaia();
    if (!saia.active())
        f.dmv.registros().registro(u"Saia"_s).openOn(QVariant());
    saia.append();
    saia.fieldByName(u"LOJ_CODIGO"_s).setValue(1);
    saia.fieldByName(u"CLI_CODIGO"_s).setValue(1);
    saia.fieldByName(u"SIT_CODIGO"_s).setValue(1);
    saia.fieldByName(u"SDA_DATA"_s).setValue(QDate(2026, 3, 10));
    saia.fieldByName(u"SDA_TIPOMOV"_s).setValue(u"S"_s);
    return saia;
}

}  // namespace

TEST(Venda, ExitPaymentLinesPairPlansWithFormsAndAZReductionNeedsAKnownPrinter)
{
    Venda f;
    novaSaida(f);
    Dataset& fisa = f.dmv.cdsFisa();
    fisa.append();
    EXPECT_EQ(thrownMessage([&] { fisa.fieldByName(u"FPG_CODIGO"_s).setValue(4); }),
              u"Forma de Pagamento não cadastrada"_s);
    // Form, plan: what the line accepts (plan 99 with forms up to 1, other plans with forms above 2).
    struct Caso {
        QVariant forma;
        int plano;
        QString mensagem;
    };
    const Caso casos[] = {
        {1, 99, u"(nothing thrown)"_s},
        {5, 99, u"Plano de Pagamento incompatível com a Forma de Pagamento"_s},
        {5, 3, u"(nothing thrown)"_s},
        {1, 3, u"Plano de Pagamento incompatível com a Forma de Pagamento"_s},
        {QVariant(), 3, u"Plano de Pagamento incompatível com a Forma de Pagamento"_s},
        {QVariant(), 99, u"(nothing thrown)"_s},
        {5, 55, u"PLANO DE PAGAMENTO não cadastrado"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.plano);
        fisa.fieldByName(u"FPG_CODIGO"_s).setValue(c.forma);
        EXPECT_EQ(thrownMessage([&] { fisa.fieldByName(u"PLP_CODIGO"_s).setValue(c.plano); }), c.mensagem);
    }
    fisa.fieldByName(u"FPG_CODIGO"_s).setValue(5);
    EXPECT_EQ(fisa.fieldByName(u"FPG_DESCRICAO"_s).asString(), u"CHEQUE"_s);
    const QPair<int, int> pares[] = {{99, 0}, {99, 1}, {3, 5}};
    for (const auto& [plano, forma] : pares)
        EXPECT_TRUE(Tdmv::PlanoCompativel(plano, forma));
    EXPECT_FALSE(Tdmv::PlanoCompativel(99, 2));
    EXPECT_FALSE(Tdmv::PlanoCompativel(3, 2));

    exec(f.db.attachment(), {u"INSERT INTO EQUIP_ECF (ECF_CODIGO, ECF_DESCRICAO, ECF_NOECF) VALUES (2, 'BEMATECH', '7')"_s});
    f.dmv.registros().registro(u"Redr"_s).openOn(QVariant());
    Dataset& redr = f.dmv.cdsRedr();
    redr.append();
    EXPECT_EQ(thrownMessage([&] { redr.fieldByName(u"ECF_CODIGO"_s).setValue(9); }), u"EQUIPAMENTO ECF não cadastrado"_s);
    EXPECT_TRUE(redr.fieldByName(u"ECF_DESCRICAO"_s).isNull());
    EXPECT_TRUE(redr.fieldByName(u"RDR_NOECF"_s).isNull());
    redr.fieldByName(u"ECF_CODIGO"_s).setValue(2);
    EXPECT_EQ(redr.fieldByName(u"ECF_DESCRICAO"_s).asString(), u"BEMATECH"_s);
    EXPECT_EQ(redr.fieldByName(u"RDR_NOECF"_s).asInteger(), 7);
    // A missing counter is named by its label.
    EXPECT_NE(thrownMessage([&] { redr.post(); }).indexOf(u"não digitad"_s), -1);
}

TEST(Venda, AnEmployeesPharmacyPasswordIsKeptEncrypted)
{
    Venda f;
    exec(f.db.attachment(), {u"INSERT INTO FUNCIONARIOS (FUN_CODIGO, FUN_NOME, FUN_APELIDO, LOJ_CODIGO, FUN_SENHAFP) "
                             "VALUES (41, 'JOSE LIMA', 'ZEZINHO', 1, 'antiga-em-claro')"_s});
    Register& reg = f.dmv.registros().registro(u"Func"_s);
    Dataset& func = f.dmv.cdsFunc();
    const auto guardada = [&] {
        return value(f.db.attachment(), u"SELECT FUN_SENHAFP FROM FUNCIONARIOS WHERE FUN_CODIGO = 41"_s);
    };
    reg.openOn(41);
    EXPECT_EQ(func.fieldByName(u"FUN_SENHAFP"_s).displayText(), u"********"_s);  // shown masked
    // A value still in clear is encrypted by its row's next save.
    func.edit();
    func.fieldByName(u"FUN_APELIDO"_s).setValue(u"ZE"_s);
    func.post();
    ASSERT_EQ(func.applyUpdates(0), 0) << f.dialogs.lastMessage().toStdString();
    EXPECT_TRUE(Secrets::isEncrypted(guardada())) << guardada().toStdString();
    EXPECT_EQ(Secrets::forInstallation().decrypt(guardada()), u"antiga-em-claro"_s);
    // What a user types is encrypted before it reaches the record.
    reg.openOn(41);
    func.edit();
    func.fieldByName(u"FUN_SENHAFP"_s).setAsString(u"nova-senha"_s);
    EXPECT_TRUE(Secrets::isEncrypted(func.fieldByName(u"FUN_SENHAFP"_s).asString()));
    func.post();
    ASSERT_EQ(func.applyUpdates(0), 0) << f.dialogs.lastMessage().toStdString();
    EXPECT_EQ(Secrets::forInstallation().decrypt(guardada()), u"nova-senha"_s);
}

TEST(Venda, PrintViewsSuggestionsAndSecondCursorsReadTheDocumentTheyAreOpenedOn)
{
    Venda f;
    exec(f.db.attachment(), {
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO, PRO_TABFPGVENDA) "
        "VALUES ('P2', 'PRODUTO DOIS', 1, 1, 'A', 'P', '001005')"_s,
        u"INSERT INTO AMBIENTES (AMB_CODIGO, AMB_DESCRICAO) VALUES (1, 'SALA')"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA) VALUES (900, 1, 1, 1, '2026-03-01')"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA) VALUES (901, 1, 1, 1, '2026-03-02')"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA) VALUES (902, 1, 1, 1, '2025-01-02')"_s,
        u"INSERT INTO ITENSVEN (VEN_NUMERO, IVD_NUMERO, LOJ_CODIGO, PRO_CODIGO, AMB_CODIGO, IVD_QTDE, IVD_PRECO, IVD_TOTAL, "
        "IVD_DESCONTO, IVD_LIQUIDO, IVD_OPERACAO) VALUES (900, 1, 1, 'P1', 1, 2, 10, 20, 0, 20, 'V')"_s,
        u"INSERT INTO ITENSVEN (VEN_NUMERO, IVD_NUMERO, LOJ_CODIGO, PRO_CODIGO, IVD_QTDE, IVD_PRECO, IVD_TOTAL, "
        "IVD_DESCONTO, IVD_LIQUIDO, IVD_OPERACAO) VALUES (900, 2, 1, 'P1', 1, 10, 10, 1, 9, 'V')"_s,
        u"INSERT INTO ITENSVEN (VEN_NUMERO, IVD_NUMERO, LOJ_CODIGO, PRO_CODIGO, IVD_QTDE, IVD_PRECO, IVD_TOTAL, "
        "IVD_DESCONTO, IVD_LIQUIDO, IVD_OPERACAO) VALUES (900, 3, 1, 'P2', 1, 5, 5, 0, 5, 'V')"_s,
        u"INSERT INTO ITENSVEN (VEN_NUMERO, IVD_NUMERO, LOJ_CODIGO, PRO_CODIGO, IVD_QTDE, IVD_OPERACAO) "
        "VALUES (901, 1, 1, 'P1', 1, 'V')"_s,
        u"INSERT INTO ITENSVEN (VEN_NUMERO, IVD_NUMERO, LOJ_CODIGO, PRO_CODIGO, IVD_QTDE, IVD_OPERACAO) "
        "VALUES (901, 2, 1, 'P2', 1, 'V')"_s,
        u"INSERT INTO ITENSVEN (VEN_NUMERO, IVD_NUMERO, LOJ_CODIGO, PRO_CODIGO, IVD_QTDE, IVD_OPERACAO) "
        "VALUES (902, 1, 1, 'P1', 1, 'V')"_s,
        u"UPDATE ESTOQUE SET PRO_PRECO1 = 7, PRO_PRECO2 = 6, EST_DTINIPROMOCAO = '2026-03-01', "
        "EST_DTFINPROMOCAO = '2026-03-31' WHERE PRO_CODIGO = 'P2' AND LOJ_CODIGO = 1"_s,
        u"UPDATE ESTOQUE SET EST_DTINIPROMOCAO = '2026-03-01', EST_DTFINPROMOCAO = '2026-03-31' WHERE PRO_CODIGO = 'P1'"_s,
        u"INSERT INTO ENTREGAS (ENT_NUMERO, VEN_NUMERO, SIT_CODIGO, ENT_DATA) VALUES (41, 900, 1, '2026-03-05')"_s,
        u"INSERT INTO IMAGENS (IMG_URL, IMG_NUMERO_DOC, IMG_NOME, IMG_TABELA, USU_CODIGO) "
        "VALUES ('k/1', 41, 'porta.jpg', 'ENTREGAS', 1)"_s,
        u"INSERT INTO PROPOSTAS (PRO_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO) VALUES (70, 1, 1, 1)"_s,
        u"INSERT INTO ITENSPRO (PRO_NUMERO, IPR_NUMERO, LOJ_CODIGO, PRO_CODIGO, IPR_QTDE, IPR_PRECO, IPR_TOTAL, "
        "IPR_DESCONTO, IPR_LIQUIDO) VALUES (70, 1, 1, 'P1', 1, 10, 10, 0, 10)"_s,
        u"INSERT INTO ITENSPRO (PRO_NUMERO, IPR_NUMERO, LOJ_CODIGO, PRO_CODIGO, IPR_QTDE, IPR_PRECO, IPR_TOTAL, "
        "IPR_DESCONTO, IPR_LIQUIDO) VALUES (70, 2, 1, 'P1', 3, 10, 30, 0, 30)"_s,
    });
    // One row per item, ordered by room (none first), group and product.
    Dataset& v2 = f.dmv.cdsVend02(900);
    ASSERT_EQ(v2.recordCount(), 3);
    v2.last();
    EXPECT_EQ(v2.fieldByName(u"AMB_DESCRICAO"_s).asString(), u"SALA"_s);
    EXPECT_EQ(v2.fieldByName(u"LOJ_CODIGOS"_s).asInteger(), 1);
    // One row per product and price, amounts summed.
    Dataset& v3 = f.dmv.cdsVend03(900);
    ASSERT_EQ(v3.recordCount(), 2);
    ASSERT_TRUE(v3.locate(u"PRO_CODIGO"_s, {u"P1"_s}));
    EXPECT_EQ(v3.fieldByName(u"IVD_LIQUIDO"_s).asCurrency(), money("29"));
    EXPECT_EQ(v3.fieldByName(u"IVD_QTDE"_s).asCurrency(), money("3"));
    EXPECT_EQ(f.dmv.cdsProp02(70).recordCount(), 2);
    Dataset& p3 = f.dmv.cdsProp03(70);
    ASSERT_EQ(p3.recordCount(), 1);
    EXPECT_EQ(p3.fieldByName(u"IPR_TOTAL"_s).asCurrency(), money("40"));
    // Sold together in the last 90 days: P2 with P1 twice (900 and 901); 902 is too old.
    Dataset& s = f.dmv.cdsSugv(u"P1"_s);
    ASSERT_EQ(s.recordCount(), 1);
    EXPECT_EQ(s.fieldByName(u"PRO_CODIGO"_s).asString(), u"P2"_s);
    EXPECT_EQ(s.fieldByName(u"QTD"_s).asInteger(), 2);
    EXPECT_EQ(s.fieldByName(u"PRO_PRECO1"_s).asCurrency(), money("7"));
    EXPECT_EQ(f.dmv.cdsSugv(u"X'; DELETE FROM ITENSVEN; --"_s).recordCount(), 0);  // longer than a code too
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM ITENSVEN"_s), 6);
    // On promotion today and restricting its forms: only P2.
    Dataset& t = f.dmv.cdsInfoTfpb(900);
    ASSERT_EQ(t.recordCount(), 1);
    EXPECT_EQ(t.fieldByName(u"PRO_TABFPGVENDA"_s).asString(), u"001005"_s);
    Dataset& img = f.dmv.cdsImag(900);
    ASSERT_EQ(img.recordCount(), 1);
    EXPECT_EQ(img.fieldByName(u"IMG_NOME"_s).asString(), u"porta.jpg"_s);
    EXPECT_EQ(f.dmv.cdsImag(901).recordCount(), 0);

    // In-memory rows take what the forms write.
    Dataset& fina = f.dmv.cdsFina();
    fina.append();
    fina.fieldByName(u"FIN_VALORDOC"_s).setValue(m("12.5"));
    fina.fieldByName(u"FPG_DESCRICAO4"_s).setValue(u"CARTAO"_s);
    fina.post();
    EXPECT_EQ(fina.fieldByName(u"FIN_VALORDOC"_s).asCurrency(), money("12.5"));
    Dataset& mont = f.dmv.cdsMont02();
    mont.append();
    mont.fieldByName(u"PRO_CODIGO"_s).setValue(u"P1"_s);
    mont.fieldByName(u"MON_QTDE"_s).setValue(2);
    mont.post();
    EXPECT_EQ(mont.recordCount(), 1);

    // The second cursor walks the items and leaves the bound one where it was.
    f.dmv.AbreVenda(900);
    Dataset& itve = f.dmv.cdsItve();
    ASSERT_EQ(itve.recordCount(), 3);
    itve.first();
    const QString atual = itve.fieldByName(u"IVD_NUMERO"_s).asString();
    Dataset& clone = f.dmv.cdsItveClone();
    EXPECT_EQ(clone.recordCount(), 3);
    clone.last();
    EXPECT_NE(clone.fieldByName(u"IVD_NUMERO"_s).asString(), atual);
    EXPECT_EQ(itve.fieldByName(u"IVD_NUMERO"_s).asString(), atual);
}

TEST(Venda, AProposalIsRepricedByATableAndCardSummariesMarkTheirReceivables)
{
    Venda f;
    exec(f.db.attachment(), {
        u"INSERT INTO PROPOSTAS (PRO_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO) VALUES (70, 1, 1, 1)"_s,
        u"INSERT INTO ITENSPRO (PRO_NUMERO, IPR_NUMERO, LOJ_CODIGO, PRO_CODIGO, IPR_QTDE, IPR_DESCONTO) "
        "VALUES (70, 1, 1, 'P1', 3, 1)"_s,
        u"UPDATE ESTOQUE SET PRO_PRECO4 = 12.5, PRO_DESCONTO4 = 0.5 WHERE PRO_CODIGO = 'P1' AND LOJ_CODIGO = 1"_s,
    });
    EXPECT_EQ(thrownMessage([&] { f.dmv.AtualizarPrecoTabelaProp(70, u"0"_s); }),
              u"Tabela de preço da proposta inválida: \"0\" (de 1 a 12)."_s);
    f.dmv.AtualizarPrecoTabelaProp(70, u"4"_s);
    EXPECT_EQ(f.conta(u"SELECT IPR_PRECO * 100 FROM ITENSPRO WHERE PRO_NUMERO = 70"_s), 1200);
    EXPECT_EQ(f.conta(u"SELECT IPR_LIQUIDO * 100 FROM ITENSPRO WHERE PRO_NUMERO = 70"_s), 3500);  // 3 x 12 - 1
    EXPECT_EQ(f.conta(u"SELECT PRO_TOTALBRUTO * 100 FROM PROPOSTAS WHERE PRO_NUMERO = 70"_s), 3600);  // totals follow

    exec(f.db.attachment(), {
        u"INSERT INTO CONTASRECEBER (REC_NUMERO, CLI_CODIGO, LOJ_CODIGO, FPG_CODIGO, REC_DATALANC, REC_VALOR) "
        "VALUES (1, 1, 1, 9, '2026-03-10', 10)"_s,
        u"INSERT INTO CONTASRECEBER (REC_NUMERO, CLI_CODIGO, LOJ_CODIGO, FPG_CODIGO, REC_DATALANC, REC_VALOR) "
        "VALUES (2, 1, 1, 9, '2026-03-10', 20)"_s,
        u"INSERT INTO CONTASRECEBER (REC_NUMERO, CLI_CODIGO, LOJ_CODIGO, FPG_CODIGO, REC_DATALANC, REC_VALOR) "
        "VALUES (3, 1, 2, 9, '2026-03-10', 30)"_s,
        u"INSERT INTO CONTASRECEBER (REC_NUMERO, CLI_CODIGO, LOJ_CODIGO, FPG_CODIGO, REC_DATALANC, REC_VALOR) "
        "VALUES (4, 1, 1, 9, '2026-03-11', 40)"_s,
    });
    EXPECT_EQ(f.dmv.AtualizaResumoCartao(u"RV'77; --"_s, QDate(2026, 3, 10), 9, 1), 2);
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM CONTASRECEBER WHERE REC_RESUMOCARTAO = 'RV''77; --'"_s), 2);
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM CONTASRECEBER"_s), 4);
}

TEST(Venda, TheDatabaseWritesTheFiscalExitOfADavOnceWithItsItemsTaxesAndPayments)
{
    Venda f;
    exec(f.db.attachment(), {
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO, "
        "PRO_REDUCAOICMS, PRO_PRCCOMPRA) VALUES ('ST', 'SUBSTITUIDO', 1, 1, 'A', 'P', 10, 3)"_s,
        u"UPDATE PRODUTOS SET PRO_REDUCAOICMS = 33.33 WHERE PRO_CODIGO = 'P1'"_s,
        u"UPDATE ESTOQUE SET PRO_IMPOSTO = '1', PIS_CODIGO = 6, COF_CODIGO = 7, CNR_CODIGO = 0, CIS_CODIGO = 12 "
        "WHERE PRO_CODIGO = 'P1' AND LOJ_CODIGO = 1"_s,
        u"UPDATE ESTOQUE SET PRO_IMPOSTO = 'S', PIS_CODIGO = 1, COF_CODIGO = 1 WHERE PRO_CODIGO = 'ST' AND LOJ_CODIGO = 1"_s,
        u"UPDATE OR INSERT INTO CST_PIS (PIS_CODIGO, PIS_DESCRICAO, CNR_CODIGO) VALUES (6, 'ALIQUOTA ZERO', 292) "
        "MATCHING (PIS_CODIGO)"_s,
        u"UPDATE OR INSERT INTO NATUREZASFISCAIS (NAF_CFOP, NAF_DESCRICAO, ICM_CODIGO, PIS_CODIGO, COF_CODIGO, "
        "NAF_CALCULAICMS) VALUES (5102, 'VENDA', 0, 49, 49, 'S') MATCHING (NAF_CFOP)"_s,
        u"UPDATE OR INSERT INTO NATUREZASFISCAIS (NAF_CFOP, NAF_DESCRICAO, ICM_CODIGO, NAF_CALCULAICMS) "
        "VALUES (5405, 'VENDA ST', 60, 'S') MATCHING (NAF_CFOP)"_s,
        u"UPDATE OR INSERT INTO CONFIG_PERFIL_LOJAS (LOJ_CODIGO, PFL_CODIGO, CPL_PERFIL, CPL_VALOR) "
        "VALUES (1, 217, '', 5102) MATCHING (LOJ_CODIGO, PFL_CODIGO)"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA) VALUES (900, 1, 1, 1, '2026-03-01')"_s,
        u"INSERT INTO ITENSVEN (VEN_NUMERO, IVD_NUMERO, LOJ_CODIGO, PRO_CODIGO, IVD_QTDE, IVD_PRECO, IVD_TOTAL, "
        "IVD_DESCONTO, IVD_LIQUIDO, IVD_OPERACAO) VALUES (900, 1, 1, 'P1', 3, 33.3333, 100, 0.01, 99.99, 'V')"_s,
        u"INSERT INTO ITENSVEN (VEN_NUMERO, IVD_NUMERO, LOJ_CODIGO, PRO_CODIGO, IVD_QTDE, IVD_PRECO, IVD_TOTAL, "
        "IVD_DESCONTO, IVD_LIQUIDO, IVD_OPERACAO) VALUES (900, 2, 1, 'ST', 1, 50.5, 50.5, 0, 50.5, 'V')"_s,
        u"INSERT INTO ITENSVEN (VEN_NUMERO, IVD_NUMERO, LOJ_CODIGO, PRO_CODIGO, IVD_QTDE, IVD_PRECO, IVD_TOTAL, "
        "IVD_DESCONTO, IVD_LIQUIDO, IVD_OPERACAO) VALUES (900, 3, 1, 'P1', 1, 9, 9, 0, 9, 'T')"_s,
        u"UPDATE VENDAS SET VEN_TOTALBRUTO = 150.5, VEN_TOTALDESC = 0.01, VEN_TOTALLIQUIDO = 150.49, VEN_QUANT = 4, "
        "FP1_CODIGO = 1, PP1_CODIGO = 99, VEN_TOTALPP1 = 50.49, FP2_CODIGO = 5, PP2_CODIGO = 3, VEN_TOTALPP2 = 100, "
        "FP3_CODIGO = 9, PP3_CODIGO = 99, VEN_TOTALPP3 = 0 WHERE VEN_NUMERO = 900"_s,
    });
    const int saida = f.dmv.GerarFiscoDaVenda(900, 1, 1);
    ASSERT_GT(saida, 0);
    auto um = [&](const QString& sql) {
        Transaction tx(f.db.attachment());
        Statement st(tx, sql.arg(saida));
        st.execute();
        EXPECT_TRUE(st.fetch()) << sql.toStdString();
        QStringList r;
        for (int i = 0; i < st.columnCount(); ++i) {
            const QVariant x = st.value(i);
            r << (x.userType() == qMetaTypeId<Currency>() ? QString::number(x.value<Currency>().toDouble()) : x.toString());
        }
        return r.join(u'|');
    };
    // The DAV's totals, read back so the comparison does not trust the copy.
    EXPECT_EQ(um(u"SELECT S.VEN_NUMERO, S.CLI_CODIGO, S.LOJ_CODIGO, S.USU_CODIGO, S.NAF_CFOP, "
                 "IIF(S.SDA_TOTAL = V.VEN_TOTALBRUTO AND S.SDA_DESCONTO = V.VEN_TOTALDESC "
                 "AND S.SDA_LIQUIDO = V.VEN_TOTALLIQUIDO, 'IGUAIS', 'DIFERENTES') "
                 "FROM SAIDAS_APOIO S INNER JOIN VENDAS V ON V.VEN_NUMERO = S.VEN_NUMERO WHERE S.SDA_NUMERO = %1"_s),
              u"900|1|1|1|5102|IGUAIS"_s);
    // Sold items only; their sums equal the DAV's sold items.
    EXPECT_EQ(um(u"SELECT COUNT(*), SUM(ISA_TOTAL), SUM(ISA_DESCONTO), SUM(ISA_LIQUIDO), SUM(ISA_QTDE) "
                 "FROM ITENS_SDA WHERE SDA_NUMERO = %1"_s),
              um(u"SELECT COUNT(*), SUM(IVD_TOTAL), SUM(IVD_DESCONTO), SUM(IVD_LIQUIDO), SUM(IVD_QTDE) FROM ITENSVEN "
                 "WHERE VEN_NUMERO = 900 AND IVD_OPERACAO = 'V' AND %1 > 0"_s));
    // Rate of letter 1 with the product's reduction; CST PIS 6 takes the CST's revenue nature;
    // the substituted product leaves under 5405 with no rate.
    EXPECT_EQ(um(u"SELECT ISA_ITEM, NAF_CFOP, ICM_CODIGO, PIS_CODIGO, COF_CODIGO, CNR_CODIGO, CIS_CODIGO, "
                 "ISA_PERCICMS * 100, ISA_PERC_RED_ICMS * 100, ISA_SIT_TRIB, ISA_PRECO * 10000 "
                 "FROM ITENS_SDA WHERE SDA_NUMERO = %1 AND PRO_CODIGO = 'P1'"_s),
              u"1|5102|0|6|7|292|12|1700|3333|1|333333"_s);
    EXPECT_EQ(um(u"SELECT ISA_ITEM, NAF_CFOP, ICM_CODIGO, PIS_CODIGO, COALESCE(CNR_CODIGO, 0), ISA_PERCICMS, "
                 "ISA_PERC_RED_ICMS, ISA_PRCCOMPRA FROM ITENS_SDA WHERE SDA_NUMERO = %1 AND PRO_CODIGO = 'ST'"_s),
              u"2|5405|60|1|0|0|0|3"_s);
    // One payment line per DAV line with an amount.
    EXPECT_EQ(um(u"SELECT COUNT(*), SUM(FIN_VALOR), SUM(FIN_VALORPAGO), LIST(FPG_CODIGO || '/' || PLP_CODIGO) "
                 "FROM (SELECT * FROM FINANCEIROSDA WHERE SDA_NUMERO = %1 ORDER BY FIN_NUMERO)"_s),
              u"2|150.49|150.49|1/99,5/3"_s);

    // A second call is refused and writes nothing; a DAV that does not exist too.
    EXPECT_TRUE(thrownMessage([&] { f.dmv.GerarFiscoDaVenda(900, 1, 1); })
                    .contains(u"No. desta VENDA já está lançado em outro fisco!!!"_s));
    EXPECT_TRUE(thrownMessage([&] { f.dmv.GerarFiscoDaVenda(4242, 1, 1); }).contains(u"não encontrado"_s));
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM SAIDAS_APOIO"_s), 1);
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM ITENS_SDA"_s), 2);
}

namespace {

// The fiscal lists and products of the exit tests: natures 5102, 5949, 5405, 5929 (no ICMS) and
// 1102; product P1 (letter 1, CST PIS 6 and COFINS 7, CEST 12), ST (substituted), O7 (letter O).
void fiscoPreparado(Venda& f)
{
    f.list(u"cdsNatu"_s, {{u"NAF_CFOP"_s, FieldType::Integer}, {u"NAF_CALCULAICMS"_s, FieldType::String},
                          {u"ICM_CODIGO"_s, FieldType::Integer}, {u"PIS_CODIGO"_s, FieldType::Integer},
                          {u"COF_CODIGO"_s, FieldType::Integer}},
           {{5102, u"S"_s, 0, 49, 49}, {5949, u"S"_s, 41, 8, 8}, {5405, u"S"_s, 60, 49, 49},
            {5929, u"N"_s, 40, 49, 49}, {1102, u"S"_s, 0, 49, 49}});
    f.list(u"cdsCicm"_s, {{u"ICM_CODIGO"_s, FieldType::Integer}}, {{0}, {40}, {41}, {60}});
    f.list(u"cdsCpis"_s, {{u"PIS_CODIGO"_s, FieldType::Integer}, {u"CNR_CODIGO"_s, FieldType::Integer}},
           {{1, QVariant()}, {6, 101}, {8, QVariant()}, {49, QVariant()}});
    f.list(u"cdsCcof"_s, {{u"COF_CODIGO"_s, FieldType::Integer}}, {{1}, {7}, {8}, {49}});
    f.list(u"cdsCnre"_s, {{u"CNR_CODIGO"_s, FieldType::Integer}, {u"CST_CODIGO"_s, FieldType::Integer}},
           {{101, 6}, {292, 7}});
    f.list(u"cdsCest"_s, {{u"CIS_CODIGO"_s, FieldType::Integer}}, {{12}});
    exec(f.db.attachment(), {
        u"UPDATE PRODUTOS SET PRO_REDUCAOICMS = 10, PRO_PRCCOMPRAFISCAL = 100, PRO_DESCFISCAL = 'P UM' "
        "WHERE PRO_CODIGO = 'P1'"_s,
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO) "
        "VALUES ('ST', 'SUBSTITUIDO', 1, 1, 'A', 'P')"_s,
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO) "
        "VALUES ('O7', 'LETRA O', 1, 1, 'A', 'P')"_s,
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO) "
        "VALUES ('IN', 'PARADO', 1, 1, 'I', 'P')"_s,
        u"UPDATE ESTOQUE SET PRO_IMPOSTO = '1', PIS_CODIGO = 6, COF_CODIGO = 7, CNR_CODIGO = 0, CIS_CODIGO = 12, "
        "PRO_PRECO1 = 10, PRO_PRECO3 = 30, PRO_PRECO4 = 40 WHERE PRO_CODIGO = 'P1' AND LOJ_CODIGO = 1"_s,
        u"UPDATE ESTOQUE SET PRO_IMPOSTO = 'S', PIS_CODIGO = 1, COF_CODIGO = 1, PRO_PRECO1 = 5 WHERE PRO_CODIGO = 'ST'"_s,
        u"UPDATE ESTOQUE SET PRO_IMPOSTO = 'O', PIS_CODIGO = 1, COF_CODIGO = 1, PRO_PRECO1 = 7 WHERE PRO_CODIGO = 'O7'"_s,
    });
}

}  // namespace

TEST(Venda, AnExitsProductTakesItsPriceByParameter65AndItsTaxCodesByTheNature)
{
    Venda f;
    fiscoPreparado(f);
    f.dmv.registros().registro(u"Saia"_s).openOn(QVariant());
    Dataset& saia = f.dmv.cdsSaia();
    Dataset& itsa = f.dmv.cdsItsa();
    struct Caso {
        const char* nome;
        QString p65, p128;
        int cliente;
        QVariant cfop;
        QString produto;
        QString mensagem;
        // price, ICMS rate, reduction, item CFOP, PIS, COFINS, ICMS CST, revenue nature
        QString esperado;
    };
    const Caso casos[] = {
        {"parameter 5 prices from table 4", u"5"_s, {}, 1, 5102, u"P1"_s, {}, u"40|17|10||6|7|0|101"_s},
        {"0 is the fiscal purchase price and margin", u"0"_s, {}, 1, 5102, u"P1"_s, {}, u"130|17|10||6|7|0|101"_s},
        {"substituted goods leave under 5405", u"2"_s, {}, 1, 5102, u"ST"_s, {}, u"5|0|0|5405|1|1|60|"_s},
        {"5949 takes PIS and COFINS from the nature", u"2"_s, {}, 1, 5949, u"P1"_s, {}, u"10|17|10||8|8|41|"_s},
        {"a nature without ICMS", u"2"_s, {}, 1, 5929, u"P1"_s, {}, u"10|0|0||6|7|40|101"_s},
        {"letter O at product entry", u"2"_s, {}, 1, 5102, u"O7"_s, {}, u"7|7.78|0||1|1|0|"_s},
        {"no nature: price and copies only", u"2"_s, {}, 1, QVariant(), u"P1"_s, {}, u"10|||||||"_s},
        {"table of the customer under 128", u"1"_s, u"1"_s, 2, 5102, u"P1"_s, {}, u"30|17|10||6|7|0|101"_s},
        {"a customer without a table under 128", u"1"_s, u"1"_s, 1, 5102, u"P1"_s,
         u"Parâmetro 128 da loja: o cliente não tem tabela de preço."_s, {}},
        {"a parameter 65 that is no number", u"X"_s, {}, 1, 5102, u"P1"_s,
         u"Parâmetro 65 da loja inválido: \"X\" (esperado um número)."_s, {}},
        {"an inactive product", u"2"_s, {}, 1, 5102, u"IN"_s, u"PRODUTO não Inativo"_s, {}},
        {"an unknown product", u"2"_s, {}, 1, 5102, u"NADA"_s, u"PRODUTO não cadastrado"_s, {}},
    };
    auto texto = [&](const char* campo) {
        const QVariant x = itsa.fieldByName(QLatin1String(campo)).value();
        if (x.isNull())
            return QString();
        if (x.userType() == qMetaTypeId<Currency>())
            return QString::number(x.value<Currency>().toDouble());
        return x.toString();
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        f.dma.sessao().params.insert(u"loj_perfil65"_s, c.p65);
        f.dma.sessao().params.insert(u"loj_perfil128"_s, c.p128);
        f.dma.sessao().params.insert(u"loj_margemfiscal"_s, u"30"_s);
        novaSaida(f);
        saia.fieldByName(u"CLI_CODIGO"_s).setValue(c.cliente);
        saia.fieldByName(u"NAF_CFOP"_s).setValue(c.cfop);
        itsa.append();
        const QString m = thrownMessage([&] { itsa.fieldByName(u"PRO_CODIGO"_s).setValue(c.produto); });
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(m, c.mensagem);
            EXPECT_TRUE(itsa.fieldByName(u"PRO_CODIGO"_s).isNull());
        } else {
            EXPECT_EQ(m, u"(nothing thrown)"_s);
            const QStringList r{texto("ISA_PRECO"),  texto("ISA_PERCICMS"), texto("ISA_PERC_RED_ICMS"),
                                texto("NAF_CFOP"),   texto("PIS_CODIGO"),   texto("COF_CODIGO"),
                                texto("ICM_CODIGO"), texto("CNR_CODIGO")};
            EXPECT_EQ(r.join(u'|'), c.esperado);
        }
        itsa.cancel();
        saia.cancel();
    }
    // An empty parameter 65 is "2" for the rest of the run.
    f.dma.sessao().params.insert(u"loj_perfil65"_s, QString());
    novaSaida(f);
    itsa.append();
    itsa.fieldByName(u"PRO_CODIGO"_s).setValue(u"P1"_s);
    EXPECT_EQ(itsa.fieldByName(u"ISA_PRECO"_s).asCurrency(), money("10"));
    EXPECT_EQ(f.dma.sessao().params.value(u"loj_perfil65"_s).toString(), u"2"_s);
    EXPECT_EQ(itsa.fieldByName(u"PRO_DESCFISCAL"_s).asString(), u"P UM"_s);
    EXPECT_EQ(itsa.fieldByName(u"CIS_CODIGO"_s).asInteger(), 12);
    EXPECT_EQ(itsa.fieldByName(u"ISA_SIT_TRIB"_s).asString(), u"1"_s);
    itsa.cancel();
    saia.cancel();
}

TEST(Venda, AnExitsHeaderAndItemsCheckCodesWarnOnDirectionAndKeepTheirDiscountPairs)
{
    Venda f;
    fiscoPreparado(f);
    exec(f.db.attachment(), {
        u"INSERT INTO EQUIP_ECF (ECF_CODIGO, ECF_DESCRICAO, ECF_NOECF) VALUES (2, 'BEMATECH', '7')"_s,
        u"INSERT INTO SAIDAS_APOIO (SDA_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_NUMERO) VALUES (5, 1, 1, 1, 77)"_s,
    });
    Dataset& cplo = f.listNamed(u"cdsCplo"_s);
    cplo.append();
    cplo.fieldByName(u"LOJ_CODIGO"_s).setValue(2);
    cplo.fieldByName(u"PFL_CODIGO"_s).setValue(217);
    cplo.fieldByName(u"CPL_VALOR"_s).setValue(m("5949"));
    cplo.post();
    Dataset& saia = novaSaida(f);
    saia.fieldByName(u"LOJ_CODIGO"_s).setValue(QVariant());
    auto set = [&](Dataset& ds, const char* campo, const QVariant& valor) {
        return thrownMessage([&] { ds.fieldByName(QLatin1String(campo)).setValue(valor); });
    };
    const QString ok = u"(nothing thrown)"_s;
    EXPECT_EQ(set(saia, "CLI_CODIGO", 404), u"CLIENTE Não Cadastrado"_s);
    EXPECT_EQ(set(saia, "CLI_CODIGO", 2), ok);
    EXPECT_EQ(saia.fieldByName(u"CLI_NOME"_s).asString(), u"CLIENTE DOIS"_s);
    EXPECT_EQ(set(saia, "LOJ_CODIGO", 9), u"LOJA não cadastrada"_s);
    EXPECT_EQ(set(saia, "LOJ_CODIGO", 2), ok);
    EXPECT_EQ(saia.fieldByName(u"NAF_CFOP"_s).asInteger(), 5949);  // the store's nature
    EXPECT_EQ(set(saia, "NAF_CFOP", 6108), u"NATUREZA FISCAL não cadastrada"_s);
    EXPECT_EQ(set(saia, "NAF_CFOP", 1102), ok);
    EXPECT_EQ(saia.fieldByName(u"NAF_CFOP"_s).asInteger(), 1102);
    EXPECT_EQ(f.dialogs.messageTexts().value(0), u"CFOP inválido para esta operação! Sugestão-> 5102"_s);
    EXPECT_EQ(set(saia, "ECF_CODIGO", 9), u"EQUIPAMENTO ECF não cadastrado"_s);
    EXPECT_EQ(set(saia, "ECF_CODIGO", 2), ok);
    EXPECT_EQ(saia.fieldByName(u"SDA_NOECF"_s).asInteger(), 7);
    EXPECT_EQ(set(saia, "AID_CODIGO", 3), u"Número AIDF não cadastrado"_s);
    EXPECT_EQ(set(saia, "VEN_NUMERO", 77), ok);
    EXPECT_EQ(f.dialogs.messageTexts().value(1), u"No. desta VENDA já está lançado em outro fisco!!!"_s);
    EXPECT_EQ(saia.fieldByName(u"VEN_NUMERO"_s).asInteger(), 77);
    EXPECT_EQ(set(saia, "SDA_ESPECIE", u"5"_s), ok);
    EXPECT_EQ(saia.fieldByName(u"SDA_OPERACAO"_s).asString(), u"C"_s);
    EXPECT_EQ(set(saia, "SDA_FORMAEMISSAO", u"2"_s), ok);
    EXPECT_EQ(saia.fieldByName(u"SDA_FORMAEMISSAODESCRICAO"_s).asString(), u"CONTIGÊNCIA"_s);
    EXPECT_EQ(set(saia, "SDA_FORMAEMISSAO", u"3"_s), u"Forma de Emissão inválida"_s);
    EXPECT_EQ(saia.fieldByName(u"SDA_FORMAEMISSAO"_s).asString(), u"2"_s);
    EXPECT_EQ(set(saia, "SDA_FORMAEMISSAO", QVariant()), ok);
    EXPECT_EQ(saia.fieldByName(u"SDA_FORMAEMISSAODESCRICAO"_s).asString(), u"CONTIGÊNCIA"_s);

    // Discount pairs: by value under parameter 61 "1", by percentage under "2".
    saia.fieldByName(u"SDA_TOTAL"_s).setValue(m("200"));
    f.dma.sessao().params.insert(u"loj_perfil61"_s, u"1"_s);
    saia.fieldByName(u"SDA_DESCONTO"_s).setValue(m("50"));
    EXPECT_EQ(saia.fieldByName(u"SDA_LIQUIDO"_s).asCurrency(), money("150"));
    EXPECT_EQ(saia.fieldByName(u"SDA_PERCDESC"_s).asCurrency(), money("25"));
    saia.fieldByName(u"SDA_DESCONTO"_s).setValue(m("0"));
    EXPECT_EQ(saia.fieldByName(u"SDA_LIQUIDO"_s).asCurrency(), money("200"));
    f.dma.sessao().params.insert(u"loj_perfil61"_s, u"2"_s);
    saia.fieldByName(u"SDA_PERCDESC"_s).setValue(m("10"));
    EXPECT_EQ(saia.fieldByName(u"SDA_DESCONTO"_s).asCurrency(), money("20"));
    EXPECT_EQ(saia.fieldByName(u"SDA_LIQUIDO"_s).asCurrency(), money("180"));

    // Item arithmetic, its discount pair and its tax codes.
    saia.fieldByName(u"NAF_CFOP"_s).setValue(5102);
    Dataset& itsa = f.dmv.cdsItsa();
    itsa.append();
    itsa.fieldByName(u"ISA_QTDE"_s).setValue(3);
    itsa.fieldByName(u"ISA_PRECO"_s).setValue(m("12.5"));
    itsa.fieldByName(u"ISA_ACRESCIMO"_s).setValue(m("2"));
    EXPECT_EQ(itsa.fieldByName(u"ISA_TOTAL"_s).asCurrency(), money("37.5"));
    EXPECT_EQ(itsa.fieldByName(u"ISA_LIQUIDO"_s).asCurrency(), money("39.5"));
    f.dma.sessao().params.insert(u"loj_perfil61"_s, u"1"_s);
    itsa.fieldByName(u"ISA_DESCONTO"_s).setValue(m("7.5"));
    EXPECT_EQ(itsa.fieldByName(u"ISA_LIQUIDO"_s).asCurrency(), money("30"));  // no surcharge here
    EXPECT_EQ(itsa.fieldByName(u"ISA_PERCDESC"_s).asCurrency(), money("20"));
    const int avisos = int(f.dialogs.messageTexts().size());
    EXPECT_EQ(set(itsa, "NAF_CFOP", 1102), ok);
    EXPECT_EQ(f.dialogs.messageTexts().value(avisos), u"CFOP inválido para esta operação! Sugestão-> 5102"_s);
    EXPECT_EQ(set(itsa, "NAF_CFOP", 5949), ok);
    EXPECT_EQ(itsa.fieldByName(u"PIS_CODIGO"_s).asInteger(), 8);
    EXPECT_EQ(itsa.fieldByName(u"ICM_CODIGO"_s).asInteger(), 41);
    EXPECT_EQ(set(itsa, "ICM_CODIGO", 99), u"CST DE ICMS não cadastrada"_s);
    EXPECT_EQ(set(itsa, "COF_CODIGO", 99), u"CST DE COFINS não cadastrada"_s);
    EXPECT_EQ(set(itsa, "PIS_CODIGO", 99), u"CST DE PIS não cadastrada"_s);
    EXPECT_EQ(set(itsa, "CIS_CODIGO", 99), u"Código Especificador Substituíção Tributária não cadastrado"_s);
    EXPECT_EQ(set(itsa, "CIS_CODIGO", 0), ok);
    EXPECT_EQ(set(itsa, "CNR_CODIGO", 555), u"CÓDIGO DE NATUREZA RECEITA não cadastrada"_s);
    EXPECT_EQ(set(itsa, "PIS_CODIGO", 6), ok);
    EXPECT_EQ(itsa.fieldByName(u"CNR_CODIGO"_s).asInteger(), 101);  // the CST's own
    EXPECT_EQ(set(itsa, "CNR_CODIGO", 292), u"CÓDIGO DE NATUREZA RECEITA não cadastrada na CST de PIS/COFINS"_s);
    itsa.fieldByName(u"COF_CODIGO"_s).setValue(7);
    itsa.fieldByName(u"PRO_CODIGO"_s).setValue(u"P1"_s);
    itsa.post();
    EXPECT_EQ(f.dmv.ISA_QTDREG(), 1);
    // On an item already there: CST 6 gives revenue nature 292, CST 1 clears it; the CFOP rules
    // are for new items only.
    itsa.edit();
    itsa.fieldByName(u"PIS_CODIGO"_s).setValue(1);
    EXPECT_TRUE(itsa.fieldByName(u"CNR_CODIGO"_s).isNull());
    itsa.fieldByName(u"PIS_CODIGO"_s).setValue(6);
    EXPECT_EQ(itsa.fieldByName(u"CNR_CODIGO"_s).asInteger(), 292);
    const QVariant icm = itsa.fieldByName(u"ICM_CODIGO"_s).value();
    itsa.fieldByName(u"NAF_CFOP"_s).setValue(5929);
    EXPECT_EQ(itsa.fieldByName(u"ICM_CODIGO"_s).value(), icm);
    itsa.post();

    // Saved in one apply with its numbers.
    ASSERT_EQ(saia.applyUpdates(0), 0) << f.dma.cMensagemErro.toStdString();
    const int numero = saia.fieldByName(u"SDA_NUMERO"_s).asInteger();
    EXPECT_GT(numero, 0);
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM ITENS_SDA WHERE SDA_NUMERO = %1 AND ISA_NUMERO > 0 AND CNR_CODIGO = 292"_s
                          .arg(numero)),
              1);
    EXPECT_EQ(f.dmv.FIN_QTDREG(), 0);

    // A card line checks its form and shows its description.
    saia.edit();
    Dataset& tefs = f.dmv.cdsTefs();
    tefs.append();
    EXPECT_EQ(set(tefs, "FPG_CODIGO", 4), u"Forma de Pagamento não cadastrada"_s);
    EXPECT_EQ(set(tefs, "FPG_CODIGO", 5), ok);
    EXPECT_EQ(tefs.fieldByName(u"FPG_DESCRICAO"_s).asString(), u"CHEQUE"_s);
    EXPECT_EQ(tefs.fieldByName(u"TEF_NUMERO"_s).displayText(), QString());
    tefs.fieldByName(u"TEF_VALOR"_s).setValue(m("37.5"));
    tefs.post();
    ASSERT_EQ(saia.applyUpdates(0), 0) << f.dma.cMensagemErro.toStdString();
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM TEFSDA WHERE SDA_NUMERO = %1 AND TEF_NUMERO > 0"_s.arg(numero)), 1);
}

TEST(Venda, AnEmployeeShowsItsCodesAsTextAndSavesDependantsEventsAndSchedulesNumbered)
{
    Venda f;
    exec(f.db.attachment(), {
        u"INSERT INTO FUNCOES (FCA_CODIGO, FCA_NOME) VALUES (3, 'CAIXA')"_s,
        u"INSERT INTO DEPARTAMENTOS (DEP_CODIGO, DEP_DESCRICAO) VALUES (4, 'VENDAS')"_s,
        u"INSERT INTO FUNC_CATEGORIAS (FCT_CODIGO, FCT_DESCRICAO) VALUES (5, 'HORISTA')"_s,
        u"INSERT INTO EVENTOSFOLHAPAG (EFP_CODIGO, EFP_DESCRICAO) VALUES (6, 'HORA EXTRA')"_s,
        u"UPDATE OR INSERT INTO MUNICIPIOS (MUN_CODIGO, MUN_NOME, MUN_UF) VALUES (2304400, 'FORTALEZA', 'CE') "
        "MATCHING (MUN_CODIGO)"_s,
    });
    f.list(u"cdsMuni"_s, {{u"MUN_CODIGO"_s, FieldType::Integer}}, {{2304400}});
    f.dmv.registros().registro(u"Func"_s).openOn(QVariant());
    Dataset& func = f.dmv.cdsFunc();
    func.append();
    auto set = [&](Dataset& ds, const char* campo, const QVariant& valor) {
        return thrownMessage([&] { ds.fieldByName(QLatin1String(campo)).setValue(valor); });
    };
    const QString ok = u"(nothing thrown)"_s;
    // Code checks: refused codes keep the field empty; found ones fill their description.
    struct Codigo {
        const char* campo;
        const char* descricao;
        QString mensagem;
        QString texto;
    };
    const Codigo codigos[] = {
        {"FCA_CODIGO", "FCA_NOME", u"FUNÇÃO não cadastrada"_s, u"CAIXA"_s},
        {"DEP_CODIGO", "DEP_DESCRICAO", u"DEPARTAMENTO não cadastrado"_s, u"VENDAS"_s},
        {"FCT_CODIGO", "FCT_DESCRICAO", u"CATEGORIA não cadastrada"_s, u"HORISTA"_s},
    };
    int valor = 3;
    for (const Codigo& c : codigos) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(set(func, c.campo, 99), c.mensagem);
        EXPECT_TRUE(func.fieldByName(QLatin1String(c.campo)).isNull());
        EXPECT_EQ(set(func, c.campo, valor++), ok);
        EXPECT_EQ(func.fieldByName(QLatin1String(c.descricao)).asString(), c.texto);
    }
    EXPECT_EQ(set(func, "LOJ_CODIGO", 9), u"LOJA Não Cadastrada"_s);
    EXPECT_EQ(set(func, "LOJ_CODIGO", 1), ok);
    // Display texts; any other value shows empty.
    struct Texto {
        const char* campo;
        const char* valor;
        QString texto;
    };
    const Texto textos[] = {
        {"FUN_SITUACAO", "F", u"FÉRIAS"_s},        {"FUN_VENDA", "E", u"EXTERNA"_s},
        {"FUN_VENDA", "X", QString()},            {"FUN_SEXO", "M", u"MASCULINO"_s},
        {"FUN_ESTADOCIVIL", "V", u"VIÚVO(A)"_s},  {"FUN_ESTADOCIVIL", "D", u"DESQUITADO(A)"_s},
        {"FUN_DESCONTAVT", "N", u"NÃO"_s},        {"FUN_INSALUBRIDADE", "S", u"SIM"_s},
        {"FUN_PERICULOSIDADE", "C", QString()},
    };
    for (const Texto& t : textos) {
        func.fieldByName(QLatin1String(t.campo)).setValue(QLatin1String(t.valor));
        EXPECT_EQ(func.fieldByName(QLatin1String(t.campo)).displayText(), t.texto) << t.campo << " " << t.valor;
    }
    func.fieldByName(u"FUN_NOME"_s).setValue(u"MARIA"_s);
    func.fieldByName(u"FUN_VENDA"_s).setValue(u"I"_s);
    EXPECT_EQ(func.fieldByName(u"FUN_CODIGO"_s).displayText(), QString());  // provisional key

    Dataset& depe = f.dmv.cdsDepe();
    depe.append();
    EXPECT_EQ(set(depe, "MUN_CODIGO", 1), u"MUNICÍPIO não cadastrado"_s);
    EXPECT_EQ(set(depe, "MUN_CODIGO", 0), ok);
    EXPECT_EQ(set(depe, "MUN_CODIGO", 2304400), ok);
    depe.fieldByName(u"FDP_NOME"_s).setValue(u"JOAO"_s);
    depe.fieldByName(u"FDP_SALARIOFAMILIA"_s).setValue(u"S"_s);
    depe.fieldByName(u"FDP_SITUACAO"_s).setValue(u"I"_s);
    EXPECT_EQ(depe.fieldByName(u"FDP_SALARIOFAMILIA"_s).displayText(), u"SIM"_s);
    EXPECT_EQ(depe.fieldByName(u"FDP_SITUACAO"_s).displayText(), u"INATIVO"_s);
    depe.post();
    Dataset& fefp = f.dmv.cdsFefp();
    fefp.append();
    EXPECT_EQ(set(fefp, "EFP_CODIGO", 7), u"EVENTO não cadastrado"_s);
    EXPECT_EQ(set(fefp, "EFP_CODIGO", 6), ok);
    EXPECT_EQ(fefp.fieldByName(u"EFP_DESCRICAO"_s).asString(), u"HORA EXTRA"_s);
    fefp.fieldByName(u"FEF_ANOMES"_s).setValue(202603);
    fefp.fieldByName(u"FEF_VALOR"_s).setValue(m("150.5"));
    fefp.post();
    Dataset& esca = f.dmv.cdsEsca();
    const QPair<int, QString> dias[] = {{1, u"SEGUNDA"_s}, {2, u"TERÇA"_s}, {6, u"SABADO"_s}, {7, u"DOMINGO"_s},
                                        {0, u"DOMINGO"_s}};
    for (const auto& [dia, texto] : dias) {
        esca.append();
        EXPECT_EQ(set(esca, "DIA_CODIGO", dia), ok);
        EXPECT_EQ(esca.fieldByName(u"DIA_DESCRICAO"_s).asString(), texto);
        esca.fieldByName(u"ESC_HR_ENT_MANHA"_s).setValue(QTime(8, 0));
        esca.post();
    }
    ASSERT_EQ(func.applyUpdates(0), 0) << f.dma.cMensagemErro.toStdString();
    const int codigo = func.fieldByName(u"FUN_CODIGO"_s).asInteger();
    EXPECT_GT(codigo, 0);
    EXPECT_EQ(func.fieldByName(u"FUN_CODIGO"_s).displayText(), QString::number(codigo));
    auto conta = [&](const char* tabela, const char* chave) {
        return f.conta(u"SELECT COUNT(*) FROM %1 WHERE FUN_CODIGO = %2 AND %3 > 0"_s.arg(QLatin1String(tabela)).arg(codigo)
                           .arg(QLatin1String(chave)));
    };
    EXPECT_EQ(conta("FUNC_DEPENDENTES", "FDP_CODIGO"), 1);
    EXPECT_EQ(conta("FUNCIONARIOSEVENTOSFOLHA", "FEF_NUMERO"), 1);
    EXPECT_EQ(conta("ESCALAS", "ESC_NUMERO"), 5);
    EXPECT_EQ(conta("FUNCIONARIOS", "DEP_CODIGO"), 1);
    // Read back in the weekday order, with their texts.
    f.dmv.registros().registro(u"Func"_s).openOn(codigo);
    Dataset& lidas = f.dmv.cdsEsca();
    ASSERT_EQ(lidas.recordCount(), 5);
    lidas.first();
    EXPECT_EQ(lidas.fieldByName(u"DIA_DESCRICAO"_s).asString(), u"DOMINGO"_s);  // day 0
    lidas.last();
    EXPECT_EQ(lidas.fieldByName(u"DIA_CODIGO"_s).asInteger(), 7);
    EXPECT_EQ(f.dmv.cdsFunc().fieldByName(u"DEP_DESCRICAO"_s).asString(), u"VENDAS"_s);
}

TEST(Venda, InsuranceLinesTakeTheirPremiumByMethodAndTheirWarrantyPeriods)
{
    Venda f;
    exec(f.db.attachment(), {
        u"UPDATE PRODUTOS SET PRO_PRAZOGARANTIA = 0 WHERE PRO_CODIGO = 'P1'"_s,
        u"INSERT INTO FAIXASEGUROGRUPO (FSG_NUMERO, GRU_CODIGO, FSG_INICIO, FSG_FINAL, FSG_PREMIOTOTAL, FSG_IOF, "
        "FSG_PREMIOLIQUIDO, FSG_PISCOFINS, FSG_REMUNERACAO, FSG_PREMIOTOTAL2, FSG_IOF2, FSG_PREMIOLIQUIDO2, "
        "FSG_PISCOFINS2, FSG_REMUNERACAO2) VALUES (1, 1, 500, 1500, 120, 7.02, 90, 3, 19.98, 200, 13, 150, 5, 32)"_s,
        u"INSERT INTO PRODUTOSSEGUROS (PSG_CODIGO, PSG_DESCRICAO, PSG_PERCENTUAL, PSG_TEMPOGARANTIA) "
        "VALUES (1, 'GARANTIA ESTENDIDA', 10, 0)"_s,
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, FUN_CODIGO) "
        "VALUES (900, 1, 1, 1, '2026-03-01', 5)"_s,
        u"INSERT INTO ITENSVEN (VEN_NUMERO, IVD_NUMERO, LOJ_CODIGO, PRO_CODIGO, IVD_QTDE, IVD_TOTAL, IVD_LIQUIDO, "
        "IVD_OPERACAO, IVD_INFADICIONAIS) VALUES (900, 1, 1, 'P1', 3, 999.99, 999.99, 'V', 'SERIE-ABC')"_s,
    });
    f.dma.sessao().params.insert(u"loj_seguro"_s, u"1.5"_s);
    f.dmv.AbreVenda(900);
    Dataset& segu = f.dmv.cdsSegu();
    auto set = [&](const char* campo, const QVariant& valor) {
        return thrownMessage([&] { segu.fieldByName(QLatin1String(campo)).setValue(valor); });
    };
    auto c = [&](const char* campo) { return segu.fieldByName(QLatin1String(campo)).asCurrency(); };
    const QString ok = u"(nothing thrown)"_s;

    // Method 1: a product without warranty gets 12 months from the working date (a leap day here),
    // the item's unit value and serial; the bands of its group by quantity.
    f.dma.sessao().params.insert(u"loj_perfil86"_s, u"1"_s);
    f.dma.DataServidor = QDate(2024, 2, 29);
    segu.append();
    EXPECT_EQ(set("PRO_CODIGO", u"NADA"_s), u"PRODUTO não cadastrado"_s);
    EXPECT_EQ(set("PRO_CODIGO", u"P1"_s), ok);
    EXPECT_EQ(segu.fieldByName(u"PRO_PRAZOGARANTIA"_s).asInteger(), 12);
    EXPECT_EQ(c("SEG_VRPRODUTO"), money("333.33"));
    EXPECT_EQ(segu.fieldByName(u"SEG_NOSERIE"_s).asString(), u"SERIE-ABC"_s);
    EXPECT_EQ(segu.fieldByName(u"SEG_INIC_GAR_FAB"_s).asDate(), QDate(2024, 2, 29));
    EXPECT_EQ(segu.fieldByName(u"SEG_FIM_GAR_FAB"_s).asDate(), QDate(2025, 2, 28));
    EXPECT_EQ(segu.fieldByName(u"SEG_INIC_GAR_SEG"_s).asDate(), QDate(2025, 2, 28));
    EXPECT_EQ(segu.fieldByName(u"SEG_FIM_GAR_SEG"_s).asDate(), QDate(2026, 2, 28));
    segu.fieldByName(u"SEG_VRPRODUTO"_s).setValue(m("1000"));
    struct Faixa {
        int qtde;
        const char *unit, *iof, *remuneracao;
    };
    // q x column / 12 (or / 24 above 12), rounded once.
    const Faixa faixas[] = {{12, "120", "7.02", "19.98"}, {24, "200", "13", "32"}, {6, "60", "3.51", "9.99"},
                            {13, "108.33", "7.04", "17.33"}};
    for (const Faixa& x : faixas) {
        SCOPED_TRACE(x.qtde);
        segu.fieldByName(u"SEG_QTDE"_s).setValue(x.qtde);
        EXPECT_EQ(Arredonda(2, c("SEG_VRUNIT")), money(x.unit));
        EXPECT_EQ(c("SEG_VRTOTAL"), c("SEG_VRUNIT"));
        EXPECT_EQ(Arredonda(2, c("SEG_VRIOF")), money(x.iof));
        EXPECT_EQ(Arredonda(2, c("SEG_VRREMUNERACAO")), money(x.remuneracao));
    }
    segu.fieldByName(u"SEG_VRPRODUTO"_s).setValue(m("2000"));  // no band
    EXPECT_TRUE(c("SEG_VRUNIT").isZero());
    EXPECT_TRUE(c("SEG_PISCOFINS").isZero());
    segu.cancel();

    // Method 2: the monthly rate over the insured value; the total stays.
    f.dma.sessao().params.insert(u"loj_perfil86"_s, u"2"_s);
    segu.append();
    segu.fieldByName(u"SEG_VRTOTAL"_s).setValue(m("9"));
    segu.fieldByName(u"SEG_VRPRODUTO"_s).setValue(m("2400"));
    EXPECT_EQ(c("SEG_VRUNIT"), money("3"));
    EXPECT_EQ(c("SEG_VRTOTAL"), money("9"));
    segu.cancel();

    // Method 3: the insurance product's percentage of the item's unit value, cut to cents.
    f.dma.sessao().params.insert(u"loj_perfil86"_s, u"3"_s);
    f.dma.DataServidor = QDate(2026, 3, 10);
    segu.append();
    segu.fieldByName(u"SEG_QTDE"_s).setValue(2);
    EXPECT_EQ(set("PRO_CODIGO", u"P1"_s), ok);
    EXPECT_TRUE(segu.fieldByName(u"SEG_INIC_GAR_FAB"_s).isNull());  // method 3 waits for the insurance product
    EXPECT_EQ(set("PSG_CODIGO", 9), u"Produto Seguro não cadastrado"_s);
    EXPECT_EQ(set("PSG_CODIGO", 1), ok);
    EXPECT_EQ(segu.fieldByName(u"PSG_DESCRICAO"_s).asString(), u"GARANTIA ESTENDIDA"_s);
    EXPECT_EQ(c("SEG_VRPRODUTO"), money("333.33"));
    EXPECT_EQ(c("SEG_VRUNIT"), money("33.33"));
    EXPECT_EQ(c("SEG_VRTOTAL"), money("66.66"));
    EXPECT_EQ(segu.fieldByName(u"SEG_FIM_GAR_SEG"_s).asDate(), QDate(2028, 3, 10));
    segu.fieldByName(u"SEG_QTDE"_s).setValue(3);  // from the insured value, rounded once
    EXPECT_EQ(c("SEG_VRTOTAL"), Arredonda(2, money("333.33") * money("10") * money("3") / money("100")));

    // The other codes of a line.
    EXPECT_EQ(set("VEN_NUMEROREF", 4242), u"No. Venda Referenciada não localizada"_s);
    EXPECT_EQ(set("VEN_NUMEROREF", 900), ok);
    EXPECT_EQ(set("PRO_CODIGOREF", u"NADA"_s), u"PRODUTO não cadastrado"_s);
    EXPECT_EQ(set("USU_CODIGO", 9), u"USUÁRIO não cadastrado"_s);
    EXPECT_EQ(set("USU_CODIGO", 1), ok);
    segu.fieldByName(u"SEG_OPERACAO"_s).setValue(u"X"_s);
    EXPECT_EQ(segu.fieldByName(u"SEG_OPERACAO"_s).displayText(), QString());
    segu.fieldByName(u"SEG_OPERACAO"_s).setValue(u"T"_s);
    EXPECT_EQ(segu.fieldByName(u"SEG_OPERACAO"_s).displayText(), u"TROCA"_s);
    segu.fieldByName(u"SEG_DATALANC"_s).setValue(QDate(2026, 3, 10));
    segu.post();

    Dataset& proj = f.dmv.cdsProj();
    proj.append();
    EXPECT_EQ(thrownMessage([&] { proj.fieldByName(u"PRE_CODIGO"_s).setValue(77); }),
              u"PRESTADOR DE SERVIÇOS não cadastrado"_s);
    proj.fieldByName(u"PRE_CODIGO"_s).setValue(3);
    EXPECT_EQ(proj.fieldByName(u"PRE_APELIDO"_s).asString(), u"PEDRINHO"_s);
    proj.fieldByName(u"PRJ_COMISSAO"_s).setValue(m("2.5"));
    proj.post();
    ASSERT_EQ(f.dmv.cdsVend().applyUpdates(0), 0) << f.dma.cMensagemErro.toStdString();
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM SEGUROS WHERE VEN_NUMERO = 900 AND SEG_NUMERO > 0 AND SEG_VRTOTAL = 100"_s), 1);
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM PROJETOS WHERE VEN_NUMERO = 900 AND PRJ_NUMERO > 0 AND PRE_CODIGO = 3"_s), 1);
}

TEST(Venda, ASimulationsInsuranceLinesShareThePremiumRulesAndTheDavLinesSeries)
{
    Venda f;
    exec(f.db.attachment(), {
        u"INSERT INTO FAIXASEGUROGRUPO (FSG_NUMERO, GRU_CODIGO, FSG_INICIO, FSG_FINAL, FSG_PREMIOTOTAL, FSG_PREMIOTOTAL2) "
        "VALUES (1, 1, 0, 1500, 120, 200)"_s,
        u"INSERT INTO SIMULADOR (SIM_NUMERO, LOJ_CODIGO, CLI_CODIGO) VALUES (30, 1, 1)"_s,
        u"INSERT INTO ITENSSIM (SIM_NUMERO, ISM_NUMERO, PRO_CODIGO, ISM_QTDE, ISM_LIQUIDO) VALUES (30, 1, 'P1', 0, 0)"_s,
        u"INSERT INTO ITENSSIM (SIM_NUMERO, ISM_NUMERO, PRO_CODIGO, ISM_QTDE, ISM_LIQUIDO) VALUES (30, 2, 'P1', 2, 900)"_s,
    });
    f.dma.sessao().params.insert(u"loj_perfil86"_s, u"1"_s);
    f.dmv.registros().registro(u"Simu"_s).openOn(30);
    Dataset& segs = f.dmv.cdsSegs();
    segs.append();
    segs.fieldByName(u"SEG_QTDE"_s).setValue(6);
    // The first item of the product has quantity 0: no unit value to insure, said plainly.
    EXPECT_EQ(thrownMessage([&] { segs.fieldByName(u"PRO_CODIGO"_s).setValue(u"P1"_s); }),
              u"O item do produto no documento tem quantidade 0: não há valor a segurar."_s);
    segs.cancel();
    exec(f.db.attachment(), {u"DELETE FROM ITENSSIM WHERE SIM_NUMERO = 30 AND ISM_NUMERO = 1"_s});
    f.dmv.registros().registro(u"Simu"_s).openOn(30);
    segs.append();
    segs.fieldByName(u"SEG_QTDE"_s).setValue(6);
    segs.fieldByName(u"PRO_CODIGO"_s).setValue(u"P1"_s);
    EXPECT_EQ(segs.fieldByName(u"SEG_VRPRODUTO"_s).asCurrency(), money("450"));
    segs.fieldByName(u"SEG_QTDE"_s).setValue(6);  // the premium follows the quantity
    EXPECT_EQ(segs.fieldByName(u"SEG_VRUNIT"_s).asCurrency(), money("60"));
    EXPECT_EQ(segs.fieldByName(u"SEG_NUMERO"_s).displayText(), QString());
    segs.fieldByName(u"SEG_DATALANC"_s).setValue(QDate(2026, 3, 10));
    segs.post();
    ASSERT_EQ(f.dmv.cdsSimu().applyUpdates(0), 0) << f.dma.cMensagemErro.toStdString();
    const qint64 numero = f.conta(u"SELECT SEG_NUMERO FROM SIMULADORSEGUROS WHERE SIM_NUMERO = 30"_s);
    EXPECT_GT(numero, 0);
    // The next DAV line takes the next number of the same series.
    EXPECT_EQ(f.conta(u"SELECT GEN_ID(GEN_NUMEROSEG, 0) FROM RDB$DATABASE"_s), numero);
}

TEST(Venda, AProposalChecksItsPartiesSplitsItsNetAndPricesItsLines)
{
    Venda f;
    exec(f.db.attachment(), {u"INSERT INTO PLANOSPAG_FORMASPAGAMENTOS (PLP_CODIGO, FPG_CODIGO, PPF_VALOR, PPF_PERCDESC) "
                             "VALUES (120, 5, 700, 3)"_s,
                             u"INSERT INTO PLANOSPAG_FORMASPAGAMENTOS (PLP_CODIGO, FPG_CODIGO, PPF_VALOR, PPF_PERCDESC) "
                             "VALUES (3, 5, 900, 4)"_s});
    f.dma.sessao().params.insert(u"loj_perfil114"_s, u"2"_s);
    f.dma.sessao().params.insert(u"loj_perfil81"_s, u"N"_s);
    f.parametro(1, 5, u"4"_s);
    f.parametro(1, 157, u"3"_s);
    f.parametro(1, 61, u"1"_s);
    f.dmv.registros().registro(u"Prop"_s).openOn(QVariant());
    Dataset& prop = f.dmv.cdsProp();
    prop.append();
    auto set = [&](const char* campo, const QVariant& valor) {
        return thrownMessage([&] { prop.fieldByName(QLatin1String(campo)).setValue(valor); });
    };
    auto c = [&](const char* campo) { return prop.fieldByName(QLatin1String(campo)).asCurrency(); };
    const QString ok = u"(nothing thrown)"_s;
    prop.fieldByName(u"LOJ_CODIGO"_s).setValue(1);
    EXPECT_EQ(prop.fieldByName(u"PRO_NUMERO"_s).displayText(), QString());

    // The customer: its data, the store's price table under 114 "2", the user's employee under 157 "3".
    EXPECT_EQ(set("CLI_CODIGO", 404), u"CLIENTE não cadastrado"_s);
    EXPECT_EQ(set("CLI_CODIGO", 2), ok);
    EXPECT_EQ(prop.fieldByName(u"CLI_NOME"_s).asString(), u"CLIENTE DOIS"_s);
    EXPECT_EQ(prop.fieldByName(u"PRO_FANTCLI"_s).asString(), u"DOIS"_s);
    EXPECT_EQ(prop.fieldByName(u"PRO_PRECO"_s).asString(), u"4"_s);
    EXPECT_EQ(prop.fieldByName(u"CLI_PRECO"_s).asString(), u"4"_s);
    EXPECT_EQ(prop.fieldByName(u"FUN_CODIGO"_s).asInteger(), 5);
    const QPair<const char*, QString> recusas[] = {
        {"FUN_CODIGO", u"VENDEDOR não cadastrado"_s},
        {"TRA_CODIGO", u"TRANSPORTADORA não cadastrada"_s},
        {"PRE_CODIGO", u"CORRETOR não cadastrado"_s},
        {"FPG_CODIGO", u"Forma de Pagamento não cadastrado"_s},
    };
    for (const auto& [campo, mensagem] : recusas)
        EXPECT_EQ(set(campo, 77), mensagem) << campo;
    EXPECT_EQ(set("FPG_CODIGO", 9), u"Forma de Pagamento Inativa"_s);
    EXPECT_EQ(set("FPG_CODIGO", 5), ok);

    // The proposal discount by value (61 "1"), then by percentage (61 "2" while a percentage is typed).
    prop.fieldByName(u"PRO_TOTALBRUTO"_s).setValue(m("1000"));
    prop.fieldByName(u"PRO_TOTALDESC"_s).setValue(m("100"));
    EXPECT_EQ(c("PRO_PERCDESC"), money("10"));
    EXPECT_EQ(c("PRO_TOTALLIQUIDO"), money("900"));
    f.parametro(1, 61, u"2"_s);
    f.dma.lDesconto = true;
    prop.fieldByName(u"PRO_PERCDESC"_s).setValue(m("20"));
    EXPECT_EQ(c("PRO_TOTALDESC"), money("200"));
    EXPECT_EQ(c("PRO_TOTALLIQUIDO"), money("800"));

    // The split of the 800 left: line 1 leaves the rest to line 2, lines 1 and 2 to line 3.
    prop.fieldByName(u"PRO_TOTALPPA1"_s).setValue(m("300"));
    EXPECT_EQ(c("PRO_TOTALPPA2"), money("500"));
    EXPECT_EQ(c("PRO_TOTALPP2"), money("500"));
    prop.fieldByName(u"PRO_TOTALPPA2"_s).setValue(m("200"));
    EXPECT_EQ(c("PRO_TOTALPPA3"), money("300"));
    EXPECT_EQ(c("PRO_TOTALPP3"), money("300"));
    prop.fieldByName(u"PRO_TOTALPPA1"_s).setValue(m("800"));
    EXPECT_TRUE(c("PRO_TOTALPPA2").isZero());
    EXPECT_TRUE(c("PRO_TOTALPPA3").isZero());
    prop.fieldByName(u"PRO_TOTALPPA1"_s).setValue(m("500"));
    EXPECT_EQ(c("PRO_TOTALPPA2"), money("300"));

    // Plans: refusals, the default form under parameter 81 "N", the base date.
    EXPECT_EQ(set("PP1_CODIGO", 7), u"PLANO DE PAGAMENTO Inativo"_s);
    EXPECT_EQ(set("PP1_CODIGO", 55), u"PLANO DE PAGAMENTO não cadastrado"_s);
    EXPECT_EQ(set("PP1_CODIGO", 120), ok);
    EXPECT_EQ(prop.fieldByName(u"FP1_CODIGO"_s).asInteger(), 5);
    EXPECT_EQ(prop.fieldByName(u"PRO_DATABASE1"_s).asDate(), QDate(2026, 3, 10));
    EXPECT_EQ(set("PP2_CODIGO", 99), ok);
    EXPECT_EQ(prop.fieldByName(u"FP2_CODIGO"_s).asInteger(), 1);
    EXPECT_EQ(set("FP2_CODIGO", 9), u"Forma de Pagamento Inativa"_s);
    prop.fieldByName(u"PRO_PERCDESC2"_s).setValue(m("10"));
    EXPECT_EQ(c("PRO_TOTALDESC2"), money("30"));
    EXPECT_EQ(c("PRO_TOTALPP2"), money("270"));

    // Parameter 419: the plan-and-form discount when the net reaches the pair's minimum.
    f.parametro(1, 419, u"S"_s);
    prop.fieldByName(u"FP1_CODIGO"_s).setValue(5);
    EXPECT_EQ(c("PRO_PERCDESC1"), money("3"));
    EXPECT_EQ(c("PRO_TOTALPP1"), money("485"));
    prop.fieldByName(u"FP1_CODIGO"_s).setValue(1);  // no pair for plan 120 and form 1: no discount
    EXPECT_TRUE(c("PRO_PERCDESC1").isZero());
    prop.fieldByName(u"PP1_CODIGO"_s).setValue(3);  // form 5 again; the pair's minimum 900 is above 800
    EXPECT_TRUE(c("PRO_PERCDESC1").isZero());
    EXPECT_EQ(c("PRO_TOTALPP1"), money("500"));

    // Instalments: 500 over plan 3, 270 over plan 99, nothing on line 3; none while the net is 0.
    EXPECT_EQ(c("PRO_P1"), money("500") / money("3"));
    EXPECT_EQ(c("PRO_P2"), money("270"));
    EXPECT_TRUE(c("PRO_P3").isZero());
    prop.fieldByName(u"PP2_CODIGO"_s).setValue(121);  // a plan without instalments shows 0
    EXPECT_TRUE(c("PRO_P2").isZero());
    prop.fieldByName(u"SIT_CODIGO"_s).setValue(1);
    prop.post();
    ASSERT_EQ(prop.applyUpdates(0), 0) << f.dma.cMensagemErro.toStdString();
    const int numero = prop.fieldByName(u"PRO_NUMERO"_s).asInteger();
    EXPECT_GT(numero, 0);
    EXPECT_EQ(f.conta(u"SELECT PRO_TOTALPP1 + PRO_TOTALPP2 FROM PROPOSTAS WHERE PRO_NUMERO = %1"_s.arg(numero)), 770);
    prop.edit();
    prop.fieldByName(u"PRO_TOTALLIQUIDO"_s).setValue(m("0"));
    EXPECT_TRUE(prop.fieldByName(u"PRO_P1"_s).isNull());
    prop.cancel();
}

TEST(Venda, AProposalItemTakesItsPriceByParameter114AndThePromotionAndItsQuantityFromMeasures)
{
    Venda f;
    exec(f.db.attachment(), {
        u"INSERT INTO PRODUTOS (PRO_CODIGO, PRO_DESCRICAO, MAR_CODIGO, GRU_CODIGO, PRO_SITUACAO, PRO_TIPO, PRO_UNIDMEDIDA) "
        "VALUES ('AREA', 'VIDRO', 1, 1, 'A', 'P', '2')"_s,
        u"UPDATE ESTOQUE SET PRO_PRECO1 = 10, PRO_PRECO4 = 40, PRO_DESCONTO2 = 1, PRO_DESCONTO4 = 4, PRO_PRECOP4 = 35 "
        "WHERE LOJ_CODIGO = 1"_s,
        u"INSERT INTO TECIDOS (TEC_CODIGO, TEC_DESCRICAO) VALUES (1, 'LINHO')"_s,
    });
    f.list(u"cdsTabP"_s, {{u"TBP_CODIGO"_s, FieldType::String}}, {{u"1"_s}, {u"4"_s}});
    f.parametro(1, 61, u"1"_s);
    f.dmv.registros().registro(u"Prop"_s).openOn(QVariant());
    Dataset& prop = f.dmv.cdsProp();
    prop.append();
    prop.fieldByName(u"LOJ_CODIGO"_s).setValue(1);
    prop.fieldByName(u"CLI_CODIGO"_s).setValue(1);
    prop.fieldByName(u"SIT_CODIGO"_s).setValue(1);
    prop.fieldByName(u"PRO_PRECO"_s).setValue(u"4"_s);
    Dataset& itpr = f.dmv.registros().registro(u"Prop"_s).detail(u"Itpr"_s);
    struct Caso {
        const char* nome;
        QString p114, p108;
        bool promocao;
        QVariant tabelaItem;
        const char* preco;
    };
    const Caso casos[] = {
        {"no promotion check: the proposal's table", u"9"_s, u"S"_s, true, {}, "40"},
        {"promotion with 108 S: price less discount", u"3"_s, u"S"_s, true, {}, "36"},
        {"promotion with 108 O: the promotional price", u"3"_s, u"O"_s, true, {}, "35"},
        {"an empty end date runs no promotion", u"3"_s, u"S"_s, false, {}, "40"},
        {"114 1 takes the discount of parameter 5's table", u"1"_s, u"S"_s, true, {}, "39"},
        {"114 4 prices from the item's table", u"4"_s, u"S"_s, false, u"1"_s, "10"},
    };
    f.dma.sessao().params.insert(u"loj_perfil5"_s, u"2"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(f.db.attachment(), {c.promocao ? u"UPDATE ESTOQUE SET EST_DTINIPROMOCAO = NULL, EST_DTFINPROMOCAO = '2026-12-31'"_s
                                            : u"UPDATE ESTOQUE SET EST_DTINIPROMOCAO = NULL, EST_DTFINPROMOCAO = NULL"_s});
        f.dma.sessao().params.insert(u"loj_perfil114"_s, c.p114);
        f.dma.sessao().params.insert(u"loj_perfil108"_s, c.p108);
        itpr.append();
        if (!c.tabelaItem.isNull())
            itpr.fieldByName(u"IPR_TABELAPRECO"_s).setValue(c.tabelaItem);
        itpr.fieldByName(u"PRO_CODIGO"_s).setValue(u"P1"_s);
        EXPECT_EQ(itpr.fieldByName(u"IPR_PRECO"_s).asCurrency(), money(c.preco));
        EXPECT_EQ(itpr.fieldByName(u"IPR_PRCVENDADIA"_s).asCurrency(), money(c.preco));
        itpr.cancel();
    }

    // Measures of an area product, the total, the discount pair and the item's price table.
    f.dma.sessao().params.insert(u"loj_perfil114"_s, u"9"_s);
    f.dma.sessao().params.insert(u"loj_itensrepetidosvenda"_s, u"N"_s);
    itpr.append();
    itpr.fieldByName(u"PRO_CODIGO"_s).setValue(u"AREA"_s);
    EXPECT_EQ(itpr.fieldByName(u"PRO_DESCRICAO"_s).asString(), u"VIDRO"_s);
    itpr.fieldByName(u"IPR_ALTURA"_s).setValue(m("2"));
    itpr.fieldByName(u"IPR_LARGURA"_s).setValue(m("1.5"));
    itpr.fieldByName(u"IPR_QTDEUNT"_s).setValue(m("3"));
    EXPECT_EQ(itpr.fieldByName(u"IPR_QTDE"_s).asCurrency(), money("9"));
    EXPECT_EQ(itpr.fieldByName(u"IPR_TOTAL"_s).asCurrency(), money("360"));
    itpr.fieldByName(u"IPR_DESCONTO"_s).setValue(m("36"));
    EXPECT_EQ(itpr.fieldByName(u"IPR_LIQUIDO"_s).asCurrency(), money("324"));
    EXPECT_EQ(itpr.fieldByName(u"IPR_PERCDESCONTO"_s).asCurrency(), money("10"));
    EXPECT_EQ(thrownMessage([&] { itpr.fieldByName(u"IPR_TABELAPRECO"_s).setValue(u"7"_s); }), u"Tabela inválida"_s);
    itpr.fieldByName(u"IPR_TABELAPRECO"_s).setValue(u"1"_s);
    EXPECT_EQ(itpr.fieldByName(u"IPR_PRECO"_s).asCurrency(), money("10"));
    EXPECT_EQ(itpr.fieldByName(u"IPR_TOTAL"_s).asCurrency(), money("90"));
    EXPECT_EQ(thrownMessage([&] { itpr.fieldByName(u"TEC_CODIGO"_s).setValue(9); }), u"TECIDO não cadastrado"_s);
    itpr.fieldByName(u"TEC_CODIGO"_s).setValue(1);
    EXPECT_EQ(itpr.fieldByName(u"TEC_DESCRICAO"_s).asString(), u"LINHO"_s);
    EXPECT_EQ(thrownMessage([&] { itpr.fieldByName(u"PES_CODIGO"_s).setValue(9); }), u"PÉ não cadastrado"_s);
    itpr.post();
    itpr.append();
    EXPECT_EQ(thrownMessage([&] { itpr.fieldByName(u"PRO_CODIGO"_s).setValue(u"AREA"_s); }),
              u"PRODUTO já existente nesta Proposta"_s);
    itpr.cancel();
    ASSERT_EQ(prop.applyUpdates(0), 0) << f.dma.cMensagemErro.toStdString();
    const int numero = prop.fieldByName(u"PRO_NUMERO"_s).asInteger();
    EXPECT_EQ(f.conta(u"SELECT COUNT(*) FROM ITENSPRO WHERE PRO_NUMERO = %1 AND IPR_NUMERO > 0"_s.arg(numero)), 1);
    EXPECT_EQ(f.conta(u"SELECT PRO_TOTALBRUTO FROM PROPOSTAS WHERE PRO_NUMERO = %1"_s.arg(numero)), 90);
}

TEST(Venda, ASimulationTakesItsCustomerRouteFreightAndDiscountPairs)
{
    Venda f;
    exec(f.db.attachment(), {u"UPDATE CLIENTES SET ROT_CODIGO = 4, CLI_DATANASC = '1980-03-10' WHERE CLI_CODIGO = 2"_s});
    f.list(u"cdsRota"_s, {{u"ROT_CODIGO"_s, FieldType::Integer}, {u"ROT_NOME"_s, FieldType::String},
                          {u"ROT_VLRENTREGA"_s, FieldType::Numeric}},
           {{4, u"CENTRO"_s, QVariant::fromValue(money("50"))}, {5, u"SERRA"_s, QVariant()}});
    f.list(u"cdsSitu"_s, {{u"SIT_CODIGO"_s, FieldType::Integer}, {u"SIT_DESCRICAO"_s, FieldType::String}},
           {{1, u"PENDENTE"_s}});
    f.parametro(1, 156, u"3"_s);
    f.dmv.registros().registro(u"Simu"_s).openOn(QVariant());
    Dataset& simu = f.dmv.cdsSimu();
    simu.append();
    auto c = [&](const char* campo) { return simu.fieldByName(QLatin1String(campo)).asCurrency(); };
    auto set = [&](const char* campo, const QVariant& valor) {
        return thrownMessage([&] { simu.fieldByName(QLatin1String(campo)).setValue(valor); });
    };
    const QString ok = u"(nothing thrown)"_s;
    EXPECT_EQ(simu.fieldByName(u"SIM_NUMERO"_s).displayText(), QString());
    simu.fieldByName(u"LOJ_CODIGO"_s).setValue(1);
    EXPECT_EQ(set("SIT_CODIGO", 9), ok);  // an unknown code is taken silently
    EXPECT_EQ(set("SIT_CODIGO", 1), ok);
    EXPECT_EQ(simu.fieldByName(u"SIT_DESCRICAO"_s).asString(), u"PENDENTE"_s);
    simu.fieldByName(u"SIM_GEROU"_s).setValue(u"N"_s);
    EXPECT_EQ(simu.fieldByName(u"SIM_GEROU"_s).displayText(), u"NÃO"_s);
    simu.fieldByName(u"SIM_TOTALBRUTO"_s).setValue(m("1000"));
    simu.fieldByName(u"SIM_TOTALPROMOCAO"_s).setValue(m("200"));

    // The customer: its data, its route under parameter 156 "3", the birthday told.
    EXPECT_EQ(set("CLI_CODIGO", 404), u"CLIENTE não cadastrado"_s);
    EXPECT_EQ(set("CLI_CODIGO", 2), ok);
    EXPECT_EQ(simu.fieldByName(u"CLI_NOME"_s).asString(), u"CLIENTE DOIS"_s);
    EXPECT_EQ(simu.fieldByName(u"ROT_CODIGO"_s).asInteger(), 4);
    EXPECT_EQ(simu.fieldByName(u"ROT_NOME"_s).asString(), u"CENTRO"_s);
    EXPECT_EQ(c("SIM_TOTALENTREGA"), money("50"));
    EXPECT_EQ(c("SIM_TOTALLIQUIDOENTREGA"), money("50"));
    EXPECT_EQ(c("SIM_TOTALPPA1"), money("1050"));  // gross less discount, assembly and freight
    EXPECT_EQ(f.dialogs.lastMessage(), u"CLIENTE Aniversariando hoje dia "_s);
    EXPECT_EQ(set("ROT_CODIGO", 9), u"ROTA não cadastrada"_s);

    // Freight discount: amount, then percentage.
    simu.fieldByName(u"SIM_TOTALDESCENTREGA"_s).setValue(m("10"));
    EXPECT_EQ(c("SIM_TOTALLIQUIDOENTREGA"), money("40"));
    EXPECT_EQ(c("SIM_PERCDESCENTREGA"), money("20"));
    f.dma.lDesconto = true;
    simu.fieldByName(u"SIM_PERCDESCENTREGA"_s).setValue(m("10"));
    EXPECT_EQ(c("SIM_TOTALDESCENTREGA"), money("5"));
    EXPECT_EQ(c("SIM_TOTALLIQUIDOENTREGA"), money("45"));
    // Overall: 10% of the 800 outside promotions comes off the whole gross.
    simu.fieldByName(u"SIM_PERCDESC"_s).setValue(m("10"));
    EXPECT_EQ(c("SIM_TOTALDESC"), money("80"));
    EXPECT_EQ(c("SIM_TOTALLIQUIDO"), money("920"));
    f.dma.lDesconto = false;
    simu.fieldByName(u"SIM_TOTALDESC"_s).setValue(m("200"));
    EXPECT_EQ(c("SIM_PERCDESC"), money("25"));
    EXPECT_EQ(c("SIM_TOTALLIQUIDO"), money("800"));
    // A route without freight: no freight to discount.
    simu.fieldByName(u"ROT_CODIGO"_s).setValue(5);
    simu.fieldByName(u"SIM_TOTALDESCENTREGA"_s).setValue(m("10"));
    EXPECT_TRUE(c("SIM_PERCDESCENTREGA").isZero());
    EXPECT_TRUE(c("SIM_TOTALLIQUIDOENTREGA").isZero());
    simu.fieldByName(u"ROT_CODIGO"_s).setValue(QVariant());
    EXPECT_TRUE(c("SIM_TOTALENTREGA").isZero());
    ASSERT_EQ(simu.applyUpdates(0), 0) << f.dma.cMensagemErro.toStdString();
    EXPECT_GT(simu.fieldByName(u"SIM_NUMERO"_s).asInteger(), 0);
}

// The text print of a DAV, with the marks of its first print, on the real database.
TEST(Venda, AFirstTextPrintIsRecordedOnceAndNenhumaPrintsAndRecordsNothing)
{
    Venda f;
    exec(f.db.attachment(), {
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, FUN_CODIGO, VEN_IMP_COMPVENDA, "
        "VEN_IMP_ROMANEIO, VEN_IMP_MONTAGEM, VEN_TIPO, FEN_CODIGO) VALUES (701, 1, 1, 1, '2026-03-03', 5, 'N', 'N', 'N', 'I', 'S')"_s,
    });
    const auto marcas = [&] {
        Transaction tx(f.db.attachment());
        Statement q(tx, u"SELECT VEN_IMP_COMPVENDA || VEN_IMP_ROMANEIO || VEN_IMP_MONTAGEM FROM VENDAS "
                        "WHERE VEN_NUMERO = 701"_s);
        q.execute();
        return q.fetch() ? q.asString(0) : QString();
    };
    QTemporaryDir dir;
    TfDmComum m;
    m.conexao = [&f]() -> SqlConnection& { return f.con; };
    m.configuracaoTexto.outputFolder = dir.path();
    const QString arquivo = dir.filePath(u"dav.txt"_s);
    m.escolheImpressora = [] { return TextPrintChoice{999, u"NENHUMA"_s}; };
    m.ImpVenda42(701);
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(marcas(), u"NNN"_s);

    m.escolheImpressora = [&] { return TextPrintChoice{3, arquivo}; };
    m.ImpVenda42(701);
    EXPECT_EQ(marcas(), u"SNN"_s);
    QFile saida(arquivo);
    ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saida.readAll().contains("PEDIDO DE VENDA               -     1\xaa IMPRESSAO\r\n"));
    saida.close();
    m.ImpVenda42(701);  // a reprint: the banner says so
    ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saida.readAll().contains("RE-IMPRESSAO\r\n"));

    // The marks by letter: another letter marks nothing.
    exec(f.db.attachment(), {u"UPDATE VENDAS SET VEN_IMP_COMPVENDA = 'N' WHERE VEN_NUMERO = 701"_s});
    for (const auto& [letra, esperado] : {std::pair{u"Z"_s, u"NNN"_s}, std::pair{u"M"_s, u"NNS"_s},
                                         std::pair{u"E"_s, u"NSS"_s}, std::pair{u"V"_s, u"SSS"_s}}) {
        SCOPED_TRACE(letra.toStdString());
        f.dmv.AbreVenda(701);
        m.GravarImpressaoVdaRomMon(letra);
        EXPECT_EQ(marcas(), esperado);
    }

    // Through the database procedure (49), once.
    exec(f.db.attachment(), {u"UPDATE VENDAS SET VEN_IMP_COMPVENDA = 'N' WHERE VEN_NUMERO = 701"_s});
    m.ImpVenda49(701);
    EXPECT_EQ(marcas().left(1), u"S"_s);

    // The wide layouts set the mark and the first payment line's defaults on every print.
    exec(f.db.attachment(), {u"UPDATE VENDAS SET VEN_IMP_COMPVENDA = 'N', PP1_CODIGO = NULL, FP1_CODIGO = NULL "
                             "WHERE VEN_NUMERO = 701"_s});
    m.ImpVenda56(701);
    Transaction tx(f.db.attachment());
    Statement q(tx, u"SELECT VEN_IMP_COMPVENDA, PP1_CODIGO, FP1_CODIGO FROM VENDAS WHERE VEN_NUMERO = 701"_s);
    q.execute();
    ASSERT_TRUE(q.fetch());
    EXPECT_EQ(q.asString(0), u"S"_s);
    EXPECT_EQ(q.asInt(1), 99);
    EXPECT_EQ(q.asInt(2), 1);
}

TEST(Venda, APrintedConsignmentIsMarkedAndOneTheDavLacksMarksNothing)
{
    Venda f;
    exec(f.db.attachment(), {
        u"INSERT INTO VENDAS (VEN_NUMERO, LOJ_CODIGO, CLI_CODIGO, SIT_CODIGO, VEN_DATA, FUN_CODIGO, VEN_IMP_COMPVENDA, "
        "VEN_TIPO, FEN_CODIGO) VALUES (702, 1, 1, 1, '2026-03-03', 5, 'N', 'C', 'S')"_s,
        u"INSERT INTO VENDAS_CONSIGNADAS (VCO_NUMERO, VEN_NUMERO, VCO_DATA, VCO_TOTAL, VCO_IMPRESSO) "
        "VALUES (1, 702, '2026-03-03', 10, 'N')"_s,
        u"INSERT INTO VENDAS_CONSIGNADAS (VCO_NUMERO, VEN_NUMERO, VCO_DATA, VCO_TOTAL, VCO_IMPRESSO) "
        "VALUES (2, 702, '2026-03-04', 20, 'N')"_s,
    });
    const auto marcas = [&] {
        Transaction tx(f.db.attachment());
        Statement q(tx, u"SELECT LIST(VCO_IMPRESSO, '') FROM (SELECT VCO_IMPRESSO FROM VENDAS_CONSIGNADAS "
                        "WHERE VEN_NUMERO = 702 ORDER BY VCO_NUMERO)"_s);
        q.execute();
        return q.fetch() ? q.asString(0) : QString();
    };
    QTemporaryDir dir;
    TfDmComum m;
    m.conexao = [&f]() -> SqlConnection& { return f.con; };
    m.configuracaoTexto.outputFolder = dir.path();
    const QString arquivo = dir.filePath(u"dav.txt"_s);
    m.escolheImpressora = [&] { return TextPrintChoice{3, arquivo}; };
    m.ImpVenda46(u"9"_s, 702);  // not a consignment of this DAV
    EXPECT_EQ(marcas(), u"NN"_s);
    m.ImpVenda46(u"0"_s, 702);  // all of them: none marked
    EXPECT_EQ(marcas(), u"NN"_s);
    m.ImpVenda47(u"2"_s, 702);
    EXPECT_EQ(marcas(), u"NS"_s);
    QFile saida(arquivo);
    ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saida.readAll().contains("---------------DADOS DA CONSIGNACAO-------------\r\nNUM: 2 - DT: 04/03/2026"));
}
