// The invoice of a fiscal transfer (operation 12).
#include "operationstesting.h"
#include "tests/support/printers.h"

namespace {

class TransferInvoiceTest : public OperationsTest {
public:
    TransferInvoiceTest()
    {
        run({QStringLiteral("insert into lojas (loj_codigo, loj_nome, loj_nomeabr, loj_uf, cli_codigo) values (3, 'DEPOSITO', 'DEP', 'PE', 1)"),
             QStringLiteral("update lojas set loj_uf = 'CE'"),
             QStringLiteral("update lojas set loj_uf = 'PE' where loj_codigo = 3"),
             QStringLiteral("insert into produtos (pro_codigo) values ('P1')"),
             QStringLiteral("insert into transferencias (tra_numero, loj_codigoo, loj_codigod, tra_tipo, tra_gerou_nf) values (20, 2, 3, 'F', 'N')"),
             QStringLiteral("insert into itenstra (tra_numero, itr_numero, pro_codigo, itr_qtde, itr_preco, itr_total) values (20, 1, 'P1', 2, 7.5, 15)"),
             QStringLiteral("alter sequence gen_numerontf1 restart with 10")});
    }

    TGerarProcedimentosBD op12(int loja)
    {
        TGerarProcedimentosBD p = operacao(12, true);
        p.IdNumero = 20;
        p.IdLoja1 = loja;
        p.IdUsuario = 7;
        return p;
    }
};

}  // namespace

TEST_F(TransferInvoiceTest, Op12InvoicesAFiscalTransferFromTheKeepingStoreOnce)
{
    ASSERT_TRUE(runI(op12(1))) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(all(QStringLiteral("select n.ntf_notafiscal, n.cli_codigo, n.loj_codigo, n.naf_cfop, n.ntf_tipo, n.ntf_total, n.usu_codigo, "
                                 "i.inf_item, i.pro_codigo, i.inf_qtde, i.inf_preco "
                                 "from notasfiscais n join itensntf i on i.ntf_numero = n.ntf_numero")),
              QStringList{QStringLiteral("11|1|1|6152|S|15.00|7|1|P1|2.0000|7.5000")});
    EXPECT_EQ(one(QStringLiteral("select tra_gerou_nf from transferencias")), QStringLiteral("S"));

    EXPECT_FALSE(runI(op12(1)));
    EXPECT_TRUE(env.MensagemErroBD.contains(QStringLiteral("Nota Fiscal já gerada."))) << env.MensagemErroBD.toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from notasfiscais")), QStringLiteral("1"));
}

TEST_F(TransferInvoiceTest, Op12RefusesWhatTheTransfersFormRefuses)
{
    const struct {
        const char* preparo;
        int loja;
        const char* mensagem;
    } casos[] = {
        {"update transferencias set tra_tipo = 'A'", 1, "TIPO deve ser fiscal."},
        {"update transferencias set tra_tipo = 'F'", 3, "A loja da nota fiscal deve ser outra que a loja de destino 3."},
        {"update lojas set cli_codigo = null", 1, "Loja de destino 3 sem cliente cadastrado para a nota fiscal."},
    };
    for (const auto& c : casos) {
        run({QString::fromUtf8(c.preparo)});
        EXPECT_FALSE(runI(op12(c.loja)));
        EXPECT_TRUE(env.MensagemErroBD.contains(QString::fromUtf8(c.mensagem))) << env.MensagemErroBD.toStdString();
        EXPECT_EQ(one(QStringLiteral("select count(*) from notasfiscais")), QStringLiteral("0"));
        EXPECT_EQ(one(QStringLiteral("select tra_gerou_nf from transferencias")), QStringLiteral("N"));
    }
}
