// The search data module: balance statements over the database procedures, the activity log
// read back, and the routines that take a form's filter.
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/modules/dmp.h"
#include "data/modules/dmp2.h"
#include "tests/data/schema/schematesting.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"

#include <gtest/gtest.h>

namespace {

class DmpTest : public ::testing::Test {
protected:
    TestDb db{upgradedTemplate()};
    SqlConnection con{db.attachment()};
    Tdmp dmp{con};
    RecordingDialogs dialogs;

    QStringList linhas(Dataset& ds, const QStringList& campos)
    {
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next()) {
            QStringList v;
            for (const QString& c : campos)
                v << ds.fieldByName(c).displayText();
            out << v.join(QLatin1Char('|'));
        }
        return out;
    }
};

}  // namespace

TEST_F(DmpTest, CustomerCreditsShowOpeningMovementsAndClosingBalance)
{
    exec(db.attachment(), {
        QStringLiteral("insert into clientes (cli_codigo, cli_nome) values (4, 'ANA')"),
        QStringLiteral("insert into tabcreditosclientes values (1, 4, 10, '2026-01-05', 'C', 100.00, 'DEVOLUCAO')"),
        QStringLiteral("insert into tabcreditosclientes values (2, 4, 11, '2026-02-03', 'D', 30.50, 'USO NA VENDA')"),
        QStringLiteral("insert into tabcreditosclientes values (3, 4, 12, '2026-02-20', 'D', 90.00, 'USO NA VENDA')"),
        QStringLiteral("insert into tabcreditosclientes values (4, 5, 13, '2026-02-04', 'C', 999.00, 'OUTRO')")});
    dmp.SaldoTabCreditosClientes(4, QDate(2026, 2, 1), QDate(2026, 2, 28), QStringLiteral("N"));
    const QStringList campos = {"CTC_NUMERO", "CTC_DATA", "CTC_TIPO", "CTC_VALOR", "CTC_HISTORICO", "CLI_NOME"};
    EXPECT_EQ(linhas(dmp.cdsPesqCtcl(), campos),
              QStringList({"-1|31/01/2026|C|100,00|SALDO ANTERIOR|ANA", "2|03/02/2026|D|30,50|USO NA VENDA|ANA",
                           "3|20/02/2026|D|90,00|USO NA VENDA|ANA", "900000000|28/02/2026|D|20,50|SALDO FINAL|ANA"}));
    dmp.SaldoTabCreditosClientes(4, QDate(2026, 2, 1), QDate(2026, 2, 28), QStringLiteral("S"));
    EXPECT_EQ(linhas(dmp.cdsPesqCtcl(), campos), QStringList({"900000000|28/02/2026|D|20,50|SALDO FINAL|ANA"}));
}

TEST_F(DmpTest, CreditorCreditsAndCurrentAccountFollowTheSameStatement)
{
    exec(db.attachment(), {
        QStringLiteral("insert into credores (cre_codigo, cre_nome) values (8, 'BETA')"),
        QStringLiteral("insert into tabcreditoscredores values (1, 8, 70, '2026-03-02', 'C', 40.00, 'BONIFICACAO')"),
        QStringLiteral("insert into ccc (ccc_numero, cli_codigo, loj_codigo, ccc_data, ccc_tipo, ccc_valor, ccc_historico) "
                       "values (5, 4, 1, '2026-02-27', 'D', 12.00, 'COMPRA')"),
        QStringLiteral("insert into ccc (ccc_numero, cli_codigo, loj_codigo, ccc_data, ccc_tipo, ccc_valor, ccc_historico) "
                       "values (6, 4, 1, '2026-03-10', 'C', 5.00, 'PAGAMENTO')")});
    dmp.SaldoContCreditosCredores(8, QDate(2026, 3, 1), QDate(2026, 3, 31), QStringLiteral("N"));
    EXPECT_EQ(linhas(dmp.cdsPesqTctc(), {"TCC_NUMERO", "TCC_TIPO", "TCC_VALOR", "CRE_NOME"}),
              QStringList({"-1|C|0,00|BETA", "1|C|40,00|BETA", "900000000|C|40,00|BETA"}));
    dmp.SaldoContaCorrenteCliente(4, QDate(2026, 3, 1), QDate(2026, 3, 31));
    EXPECT_EQ(linhas(dmp.cdsPesqCccl(), {"CCC_NUMERO", "CCC_DATA", "CCC_TIPO", "CCC_VALOR", "CCC_HISTORICO"}),
              QStringList({"-1|28/02/2026|D|12,00|SALDO ANTERIOR", "6|10/03/2026|C|5,00|PAGAMENTO",
                           "900000000|31/03/2026|D|7,00|SALDO FINAL"}));
}

TEST_F(DmpTest, FormFiltersBindTheirValuesAndSerialsSayWhenNothingIsFound)
{
    exec(db.attachment(), {
        QStringLiteral("insert into lojas (loj_codigo, loj_nomeabr) values (1, 'MTZ')"),
        QStringLiteral("insert into seriais (ser_numero, pro_codigo, loj_codigo, ser_situacao) values ('SN''1', 'P', 1, 'E')")});
    SearchFilter f;
    f.add(QStringLiteral("SER.SER_NUMERO = :SERIE"), QStringLiteral("SERIE"), QStringLiteral("SN'1"));
    dmp.PesquisaSeriais(f, QStringLiteral("S"));
    EXPECT_EQ(linhas(dmp.cdsPesqSeri(), {"SER_NUMERO", "LOJ_NOMEABR"}), QStringList({"SN'1|MTZ"}));
    EXPECT_EQ(dialogs.messageTexts(), QStringList());

    SearchFilter none;
    none.add(QStringLiteral("SER.SER_NUMERO = :SERIE"), QStringLiteral("SERIE"), QStringLiteral("' OR 1=1 --"));
    dmp.PesquisaSeriais(none, QStringLiteral("N"));
    EXPECT_TRUE(dmp.cdsPesqSeri().isEmpty());
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    dmp.PesquisaSeriais(none, QStringLiteral("S"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList({QStringLiteral("Busca sem resultado!!!")}));
}

TEST_F(DmpTest, TheLogKeepsRowsOfDeletedUsersAndUsersWithoutAStore)
{
    exec(db.attachment(), {
        QStringLiteral("insert into lojas (loj_codigo, loj_nomeabr) values (1, 'MTZ')"),
        QStringLiteral("insert into usuarios (usu_codigo, usu_nome, usu_apelido, loj_codigo) values (1, 'A', 'ANA', 1)"),
        QStringLiteral("insert into usuarios (usu_codigo, usu_nome, usu_apelido) values (2, 'B', 'BIA')"),
        QStringLiteral("insert into logs (log_numero, log_data, usu_codigo, usu_codigl, log_operacao, log_menu, log_descricao) "
                       "values (1, '2026-04-01', 1, 1, 1, 'VD', 'EXCLUIU')"),
        QStringLiteral("insert into logs (log_numero, log_data, usu_codigo, usu_codigl, log_operacao, log_menu, log_descricao) "
                       "values (2, '2026-04-01', 2, 1, 6, 'RC', 'SEM LOJA')"),
        QStringLiteral("insert into logs (log_numero, log_data, usu_codigo, usu_codigl, log_operacao, log_menu, log_descricao) "
                       "values (3, '2026-04-02', 99, 1, 5, 'LG', 'APAGADO')")});
    dmp.PesquisaLogs(SearchFilter().add(QStringLiteral("LOG.LOG_DATA BETWEEN :DE AND :ATE"),
                                        {{QStringLiteral("DE"), QDate(2026, 4, 1)}, {QStringLiteral("ATE"), QDate(2026, 4, 2)}}));
    EXPECT_EQ(linhas(dmp.cdsPesqMoni(), {"LOG_NUMERO", "USU_APELIDO", "LOJ_NOMEABR", "OPERACAO"}),
              QStringList({"1|ANA|MTZ|EXCLUSÃO", "2|BIA||OUTRAS", "3|||LOGIN"}));
    EXPECT_EQ(dmp.LOG_QTDREG(), 3);
}

TEST_F(DmpTest, ReceivablesOfASaleComeByDueDate)
{
    exec(db.attachment(), {
        QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao) values (1, 'CARNE')"),
        QStringLiteral("insert into contasreceber (rec_numero, ven_numero, fpg_codigo, rec_doc, rec_datavenc, rec_valor) "
                       "values (1, 50, 1, '50/2', '2026-06-10', 10)"),
        QStringLiteral("insert into contasreceber (rec_numero, ven_numero, fpg_codigo, rec_doc, rec_datavenc, rec_valor) "
                       "values (2, 50, 1, '50/1', '2026-05-10', 10)"),
        QStringLiteral("insert into contasreceber (rec_numero, ven_numero, fpg_codigo, rec_doc, rec_datavenc, rec_valor) "
                       "values (3, 51, 1, '51/1', '2026-05-10', 10)")});
    dmp.SqlReceVenc(50);
    EXPECT_EQ(linhas(dmp.cdsPesqVenc(), {"REC_DOC", "FPG_DESCRICAO"}), QStringList({"50/1|CARNE", "50/2|CARNE"}));
}

TEST_F(DmpTest, CashDaysNameTheirShiftAndCallsAreLimitedByANumber)
{
    exec(db.attachment(), {
        QStringLiteral("insert into lojas (loj_codigo, loj_nomeabr) values (1, 'MTZ')"),
        QStringLiteral("insert into usuarios (usu_codigo, usu_nome, usu_apelido) values (1, 'A', 'ANA')"),
        QStringLiteral("insert into caixas_diario (cxd_dataabert, loj_codigo, usu_codigo, ter_codigo, tur_codigo, cxd_situacao) "
                       "values ('2026-05-01', 1, 1, 1, 9, 'A')"),
        QStringLiteral("insert into caixas_diario (cxd_dataabert, loj_codigo, usu_codigo, ter_codigo, tur_codigo, cxd_situacao) "
                       "values ('2026-05-02', 1, 1, 2, 1, 'F')"),
        QStringLiteral("insert into clientes (cli_codigo, cli_nome) values (4, 'ANA')"),
        QStringLiteral("insert into callcenter (cal_numero, cli_codigo, cal_status) values (1, 4, 'P')"),
        QStringLiteral("insert into callcenter (cal_numero, cli_codigo, cal_status) values (2, 4, 'X')")});
    Tdmp2 dmp2{con};
    dmp2.PesquisaCaixa(SearchFilter().add(QStringLiteral("CXD.LOJ_CODIGO = :LOJA"), QStringLiteral("LOJA"), 1),
                       QStringLiteral("S"));
    EXPECT_EQ(linhas(dmp2.cdsPesqCxdi(), {"TUR_CODIGO", "TUR_DESCRICAO", "USU_APELIDO"}),
              QStringList({"9|ÚNICO|ANA", "1|MANHÃ|ANA"}));
    dmp2.PesquisaCaixa(SearchFilter().add(QStringLiteral("CXD.LOJ_CODIGO = :LOJA"), QStringLiteral("LOJA"), 2),
                       QStringLiteral("S"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList({QStringLiteral("Busca sem resultados!")}));
    dmp2.PesquisaCaixaTurno(SearchFilter());
    EXPECT_EQ(linhas(dmp2.qrInfoCxdi(), {"CXD_SITUACAO"}), QStringList({"F", "A"}));
    dmp2.PesquisaCallCenter(SearchFilter(), 1);
    EXPECT_EQ(dmp2.cdsPesqCalc().recordCount(), 1);
    dmp2.PesquisaCallCenter(SearchFilter().add(QStringLiteral("CAL.CLI_CODIGO = :C"), QStringLiteral("C"), 4), 0);
    EXPECT_EQ(linhas(dmp2.cdsPesqCalc(), {"CAL_NUMERO", "CAL_STATUS"}), QStringList({"1|PENDENTE", "2|"}));
}

TEST_F(DmpTest, ReceivableTitlesCarryTheirCustomerAndCollectingAccount)
{
    exec(db.attachment(), {
        QStringLiteral("insert into lojas (loj_codigo, loj_nomeabr) values (1, 'MTZ')"),
        QStringLiteral("insert into clientes (cli_codigo, cli_nome, cli_email) values (4, 'ANA', 'ana@x.com.br')"),
        QStringLiteral("insert into formaspag (fpg_codigo, fpg_descricao) values (1, 'BOLETO')"),
        QStringLiteral("insert into contas_banc (cba_conta, cba_titular) values ('12345-6', 'EMPRESA')"),
        QStringLiteral("insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, cba_conta, rec_valor) "
                       "values (1, 1, 4, 1, '77/1', '12345-6', 10)"),
        QStringLiteral("insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_valor) "
                       "values (2, 1, 4, 1, '78/1', 10)")});
    dmp.PesquisasReceber(SearchFilter().add(QStringLiteral("REC.CLI_CODIGO = :CLI"), QStringLiteral("CLI"), 4));
    EXPECT_EQ(linhas(dmp.cdsPesqRec(), {"REC_DOC", "CLI_NOME", "CBA_TITULAR", "CLI_EMAIL", "LOJ_NOMEABR"}),
              QStringList({"77/1|ANA|EMPRESA|ana@x.com.br|MTZ", "78/1|ANA||ana@x.com.br|MTZ"}));
}
