// The batch settlement of gathered titles, on a real database: the fee spread over the titles,
// both modes, every exit, and a failure that leaves nothing written.
#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "finance/dmr.h"
#include "finance/receivables/baixalote.h"
#include "tests/support/printers.h"
#include "tests/ui/search/searchfixture.h"

using namespace Qt::StringLiterals;

namespace {

class ReceivablesBatch : public SearchFixture {
protected:
    ReceivablesBatch()
    {
        sql({"insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (1, 'MATRIZ', 'MTZ')",
             "insert into formaspag (fpg_codigo, fpg_descricao) values (1, 'DINHEIRO')",
             "insert into formaspag (fpg_codigo, fpg_descricao) values (3, 'BOLETO')",
             "insert into clientes (cli_codigo, cli_nome) values (1, 'JOSE DA SILVA XAVIER SOBRINHO')",
             "insert into bancos (ban_conta, ban_agencia, ban_banco, ban_titular, ban_situacao, loj_codigo) "
             "values ('111', '1', 'BB', 'LOJA', 'A', 1)",
             "set generator gen_loterec to 40000"});
        dma->abreCaches(&con->conexao());
        dmr = std::make_unique<Tdmr>();
        servico = std::make_unique<ServicoBaixaLote>(*dmr, con->conexao());
    }

    // Open titles of customer 1, gathered in the batch with their net values.
    void junta(const QList<std::pair<int, const char*>>& titulos, const char* desconto = "0")
    {
        Dataset& lote = dmr->cdsLoteRece();
        if (!lote.active())
            lote.createDataSet();
        for (const auto& [numero, valor] : titulos) {
            sql({u"insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_situacao, "
                 "rec_datalanc, rec_datavenc, rec_valor, rec_valordesc, rec_valorpago, rec_cheque) values (%1, 1, 1, 3, "
                 "'D%1', 'A', '2026-03-01', '2026-03-05', %2, %3, %2 - %3, 'CH%1')"_s
                     .arg(numero)
                     .arg(QString::fromLatin1(valor), QString::fromLatin1(desconto))});
            lote.append();
            lote.fieldByName(u"REC_NUMERO"_s).setValue(numero);
            lote.fieldByName(u"REC_VALOR"_s).setValue(QVariant::fromValue(*Currency::parse(QString::fromLatin1(valor))));
            lote.fieldByName(u"REC_VALORDESC"_s).setValue(QVariant::fromValue(*Currency::parse(QString::fromLatin1(desconto))));
            lote.fieldByName(u"REC_VALORLIQUIDO"_s)
                .setValue(QVariant::fromValue(*Currency::parse(QString::fromLatin1(valor)) - *Currency::parse(QString::fromLatin1(desconto))));
            lote.post();
        }
    }

    BaixaLote pedido(const QString& saida, bool unifica, const char* tarifa = "8")
    {
        BaixaLote b;
        b.dataPagamento = QDate(2026, 3, 10);
        b.forma = 1;
        b.loja = 1;
        b.saida = saida;
        b.conta = saida == u"B"_s ? u"111"_s : QString();
        b.unifica = unifica;
        b.tarifa = *Currency::parse(QString::fromLatin1(tarifa));
        return b;
    }

    QString titulos()
    {
        return value(att(), u"select list(rec_numero || '|' || rec_situacao || '|' || coalesce(rec_valortarifa, 0) || '|' || "
                            "rec_valordesc || '|' || rec_valorpago || '|' || coalesce(rec_lote, 0) || '|' || "
                            "coalesce(rec_observacoes, ''), '#') from (select * from contasreceber order by rec_numero)"_s);
    }
    QString movimentos()
    {
        return value(att(), u"select coalesce((select list(tes_documento || '|' || tes_valor || '|' || tes_lote || '|' || "
                            "tes_historico || '|' || tes_titulo, '#') from (select * from tesouraria order by tes_numero)), '') "
                            "|| '/' || coalesce((select list(itb_documento || '|' || itb_valor || '|' || itb_lote || '|' || "
                            "ban_conta || '|' || itb_historico, '#') from (select * from itensban order by itb_numero)), '') "
                            "from rdb$database"_s);
    }

    std::unique_ptr<Tdmr> dmr;
    std::unique_ptr<ServicoBaixaLote> servico;
};

}  // namespace

TEST(ReceivablesBatchFee, SharesFollowTheValuesAndAddUpToTheFee)
{
    using T = TituloLote;
    struct Caso {
        const char* nome;
        QList<TituloLote> titulos;
        Currency tarifa;
        bool liquido;
        QList<Currency> partes;
    };
    const Currency c100(100), c300(300), c90(90), c10(10);
    const Caso casos[] = {
        {"8 over 100 and 300", {T{1, c100, {}, c100}, T{2, c300, {}, c300}}, Currency(8), false, {Currency(2), Currency(6)}},
        {"10 over three of 100", {T{1, c100, {}, c100}, T{2, c100, {}, c100}, T{3, c100, {}, c100}}, Currency(10), false,
         {*Currency::parse(u"3.33"_s), *Currency::parse(u"3.33"_s), *Currency::parse(u"3.34"_s)}},
        {"net: 100 less 10 weighs 90", {T{1, c100, c10, c90}, T{2, c90, {}, c90}}, Currency(9), true,
         {*Currency::parse(u"4.50"_s), *Currency::parse(u"4.50"_s)}},
        {"no net total: no shares", {T{1, c100, c100, {}}}, Currency(5), false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(rateiaTarifa(c.titulos, c.tarifa, c.liquido), c.partes);
    }
}

TEST_F(ReceivablesBatch, UnifiedSettlementWritesOneMovementForTheBatch)
{
    junta({{1, "100"}, {2, "300"}});
    sql({"update contasreceber set rec_situacao = 'L', rec_lote = 7 where rec_numero = 2"});  // settled elsewhere meanwhile
    const int lote = servico->baixar(pedido(u"B"_s, true));
    ASSERT_EQ(lote, 40001) << dialogs.lastMessage().toStdString();  // the generator's full integer
    EXPECT_EQ(dialogs.lastMessage(), u"BAIXAS efetuadas com sucesso"_s);
    EXPECT_EQ(titulos().toStdString(), u"1|L|2.00|2.00|98.00|40001|CONF. BAIXA LOTE NÚM: 40001#2|L|0.00|0.00|300.00|7|"_s.toStdString());
    EXPECT_EQ(movimentos().toStdString(), u"/RL40001|392.00|40001|111|CONF. BAIXA LOTE NÚM: 40001"_s.toStdString());
    EXPECT_EQ(dmr->cdsLoteRece().recordCount(), 0);

    sql({"delete from contasreceber", "delete from itensban"});
    junta({{1, "100"}, {2, "300"}});
    BaixaLote b = pedido(u"T"_s, true);
    b.observacao = u"DEPOSITO"_s;
    ASSERT_EQ(servico->baixar(b), 40002);
    EXPECT_EQ(titulos().toStdString(), u"1|L|2.00|2.00|98.00|40002|DEPOSITO#2|L|6.00|6.00|294.00|40002|DEPOSITO"_s.toStdString());
    EXPECT_EQ(movimentos().toStdString(), u"RL40002|400.00|40002|DEPOSITO|40002/"_s.toStdString());
}

TEST_F(ReceivablesBatch, PerTitleSettlementMovesEachTitleThisSettlementReached)
{
    junta({{1, "100"}, {2, "100"}, {3, "100"}}, "10");
    sql({"update contasreceber set rec_situacao = 'L' where rec_numero = 3"});  // settled elsewhere meanwhile
    ASSERT_EQ(servico->baixar(pedido(u"T"_s, false, "10")), 40001) << dialogs.lastMessage().toStdString();
    // 10 over a net 270: 100 weighs 3.70; the discount is kept and paid less too.
    EXPECT_EQ(titulos().toStdString(), u"1|L|3.70|10.00|86.30|40001|#2|L|3.70|10.00|86.30|40001|#3|L|0.00|10.00|90.00|0|"_s.toStdString());
    EXPECT_EQ(movimentos().toStdString(), u"R1|86.30|40001|REF: D1-JOSE DA SILVA XAVIER|D1#R2|86.30|40001|REF: D2-JOSE DA SILVA XAVIER|D2/"_s.toStdString());

    sql({"delete from contasreceber", "delete from tesouraria"});
    junta({{4, "50"}});
    ASSERT_EQ(servico->baixar(pedido(u"D"_s, false, "0")), 40002);
    EXPECT_EQ(movimentos().toStdString(), u"/"_s.toStdString());  // third parties: no movement
}

TEST_F(ReceivablesBatch, RefusalsAndFailuresLeaveEveryTitleOpen)
{
    BaixaLote b = pedido(u"B"_s, true);
    b.conta.clear();
    EXPECT_EQ(servico->recusa(b), u"Nenhuma Conta Bancária Informada."_s);
    EXPECT_EQ(servico->recusa(pedido(u"B"_s, true)), QString());
    struct Caso {
        int BaixaLote::*campo;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{&BaixaLote::forma, "FORMA DE PAGAMENTO não cadastrada"},
                          Caso{&BaixaLote::loja, "LOJA não cadastrada"}, Caso{&BaixaLote::destino, "DESTINO não cadastrado"},
                          Caso{&BaixaLote::evento, "EVENTO não cadastrado"}}) {
        BaixaLote errado = pedido(u"T"_s, false);
        errado.*c.campo = 99;
        EXPECT_EQ(servico->recusa(errado), QString::fromUtf8(c.mensagem));
    }

    junta({{1, "100"}, {2, "100"}}, "100");
    EXPECT_EQ(servico->baixar(pedido(u"T"_s, false)), 0);  // no net total
    EXPECT_EQ(dialogs.lastMessage(), u"Total do lote deve ser maior que zero."_s);

    dmr->cdsLoteRece().first();
    while (!dmr->cdsLoteRece().isEmpty())
        dmr->cdsLoteRece().remove();
    sql({"delete from contasreceber", "insert into tesouraria (tes_numero, tes_valor) values (2, 1)",
         "set generator gen_numerotes to 0"});
    junta({{1, "100"}, {2, "100"}});
    // The second movement meets a number already taken: the titles and the first movement go back.
    EXPECT_EQ(servico->baixar(pedido(u"T"_s, false)), 0);
    EXPECT_TRUE(dialogs.lastMessage().startsWith(u"ATENÇÃO: Baixas não efetivadas no banco de dados. "_s));
    EXPECT_EQ(titulos().toStdString(), u"1|A|0.00|0.00|100.00|0|#2|A|0.00|0.00|100.00|0|"_s.toStdString());
    EXPECT_EQ(value(att(), u"select count(*) from tesouraria"_s), u"1"_s);
    EXPECT_EQ(dmr->cdsLoteRece().recordCount(), 2);
}
