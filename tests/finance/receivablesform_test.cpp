// Finding titles in the receivables form on a real database: the period search and its filters,
// the keys of F12, hostile and non-numeric texts, the row colours, the selected totals and the
// batch gathered for the batch settlement.
#include "data/dataset/dataset.h"
#include "finance/dmr.h"
#include "data/dataset/datasethelpers.h"
#include "finance/receivables/pesquisareceber.h"
#include "finance/receivables/servicoreceber.h"
#include "tests/finance/tituloliquidacao.h"
#include "tests/ui/search/searchfixture.h"

using namespace Qt::StringLiterals;

namespace {

const QDate kHoje(2026, 3, 9);

class ReceivablesForm : public SearchFixture {
protected:
    ReceivablesForm()
    {
        sql({
            "insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (1, 'MATRIZ', 'MTZ')",
            "insert into lojas (loj_codigo, loj_nome, loj_nomeabr) values (2, 'FILIAL', 'FIL')",
            "insert into formaspag (fpg_codigo, fpg_descricao) values (1, 'DINHEIRO')",
            "insert into formaspag (fpg_codigo, fpg_descricao) values (2, 'CHEQUE')",
            "insert into clientes (cli_codigo, cli_nome) values (1, 'ZECA')",
            "insert into clientes (cli_codigo, cli_nome) values (2, 'ANA')",
            "insert into contas_banc (cba_conta, cba_agencia, cba_banco, cba_titular) values ('CH1', '1', 'BB', 'FULANO')",
            "insert into contas_banc (cba_conta, cba_agencia, cba_banco) values ('CH2', '1', 'BB')",
            "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_situacao, "
            "rec_datalanc, rec_datavenc, rec_valor, rec_valordesc, rec_valormulta, rec_valorpago, ven_numero, cba_conta, "
            "ban_conta, des_codigo, rec_status, rec_observacoes) values (1, 1, 1, 1, 'D1', 'A', '2026-03-01', '2026-03-05', 100, 10, "
            "2, 92, 50, 'CH1', '111', 1, 'N', 'CLIENTE PROMETEU PAGAR')",
            "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_situacao, "
            "rec_datalanc, rec_datavenc, rec_datapag, rec_valor, rec_valorpago, rec_lote, rec_cheque) "
            "values (2, 1, 2, 2, 'D2', 'L', '2026-03-02', '2026-03-09', '2026-03-09', 50, 50, 9, '777')",
            "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_situacao, "
            "rec_datalanc, rec_datavenc, rec_valor, rec_valorpago, rec_numnf) "
            "values (3, 1, 1, 1, 'D3', 'C', '2026-02-10', '2026-03-20', 30, 30, 123)",
            "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_situacao, "
            "rec_datalanc, rec_datavenc, rec_valor, rec_valorpago) values (4, 2, 1, 1, 'D4', 'A', '2026-03-03', "
            "'2026-04-09', 70, 70)",
            "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc, rec_situacao, "
            "rec_datalanc, rec_datavenc, rec_valor, rec_valorpago, cba_conta) values (5, 1, 2, 1, 'D5', 'A', "
            "'2026-03-04', '2026-03-09', 40, 40, 'CH2')",
        });
    }

    QStringList numeros(const ConsultaReceber& c)
    {
        EXPECT_TRUE(c.valida()) << c.erro.toStdString();
        dmp->PesquisasReceber(c.filtro, c.ordem);
        QStringList out;
        Dataset& ds = dmp->cdsPesqRec();
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(u"REC_NUMERO"_s).asString();
        if (c.ordem.isEmpty())
            out.sort();
        return out;
    }

    PeriodoReceber periodo()
    {
        PeriodoReceber p;
        p.usuLivre = u"S"_s;
        p.lojaLogada = 1;
        p.dataServidor = kHoje;
        p.de = QDate(2026, 3, 1);
        p.ate = QDate(2026, 3, 31);
        return p;
    }
};

}  // namespace

TEST_F(ReceivablesForm, PeriodSearchNarrowsByDateStateStoreAndFilters)
{
    using P = PeriodoReceber;
    struct Caso {
        const char* nome;
        std::function<void(P&)> ajusta;
        QStringList esperado;
    };
    const QList<Caso> casos = {
        {"abertos de todas as lojas", [](P&) {}, {"1", "4", "5"}},
        {"sem USU_LIVRE so a loja logada", [](P& p) { p.usuLivre.clear(); p.loja = u"2"_s; }, {"1", "5"}},
        {"USU_LIVRE N so a loja logada", [](P& p) { p.usuLivre = u"N"_s; }, {"1", "5"}},
        {"loja digitada", [](P& p) { p.loja = u"2"_s; }, {"4"}},
        {"todas", [](P& p) { p.situacao = P::TodasSituacoes; }, {"1", "2", "3", "4", "5"}},
        {"liquidados", [](P& p) { p.situacao = P::Liquidado; }, {"2"}},
        {"cancelados", [](P& p) { p.situacao = P::Cancelado; }, {"3"}},
        {"vencidos pela data do servidor", [](P& p) { p.situacao = P::Vencidos; }, {"1"}},
        {"vencidos no dia seguinte",
         [](P& p) { p.situacao = P::Vencidos; p.dataServidor = kHoje.addDays(1); }, {"1", "5"}},
        {"lancamento ordenado",
         [](P& p) { p.situacao = P::TodasSituacoes; p.tipoData = P::Lancamento; p.ate = QDate(2026, 3, 3); },
         {"1", "2", "4"}},
        {"vencimento ordenado",
         [](P& p) { p.situacao = P::TodasSituacoes; p.tipoData = P::Vencimento; p.de = QDate(2026, 3, 10);
                    p.ate = QDate(2026, 4, 30); }, {"3", "4"}},
        {"pagamento", [](P& p) { p.situacao = P::TodasSituacoes; p.tipoData = P::Pagamento; }, {"2"}},
        {"forma", [](P& p) { p.situacao = P::TodasSituacoes; p.forma = u"2"_s; }, {"2"}},
        {"cliente", [](P& p) { p.situacao = P::TodasSituacoes; p.cliente = u" 2 "_s; }, {"2", "5"}},
        {"destino", [](P& p) { p.situacao = P::TodasSituacoes; p.destino = u"1"_s; }, {"1"}},
        {"conta da loja sem destino", [](P& p) { p.situacao = P::TodasSituacoes; p.contaBanco = u"111"_s; }, {"1"}},
        {"conta hostil", [](P& p) { p.situacao = P::TodasSituacoes; p.contaBanco = u"1' OR '1'='1"_s; }, {}},
    };
    for (const Caso& caso : casos) {
        P p = periodo();
        caso.ajusta(p);
        EXPECT_EQ(numeros(consultaPeriodo(p)), caso.esperado) << caso.nome;
    }
}

TEST_F(ReceivablesForm, PeriodSearchRefusesCodesThatAreNotNumbers)
{
    for (auto ajusta : std::initializer_list<std::function<void(PeriodoReceber&)>>{
             [](PeriodoReceber& p) { p.loja = u"1 OR 1=1"_s; }, [](PeriodoReceber& p) { p.forma = u"abc"_s; },
             [](PeriodoReceber& p) { p.cliente = u"1;"_s; }, [](PeriodoReceber& p) { p.destino = u"x"_s; }}) {
        PeriodoReceber p = periodo();
        ajusta(p);
        const ConsultaReceber c = consultaPeriodo(p);
        EXPECT_FALSE(c.valida());
        EXPECT_TRUE(c.erro.contains(u"não é um número"_s)) << c.erro.toStdString();
    }
}

TEST_F(ReceivablesForm, EveryKeyFindsItsTitlesAndHostileTextChangesNothing)
{
    const QList<std::tuple<int, QString, QStringList>> casos = {
        {2, u"50"_s, {"1"}},        {3, u"D2"_s, {"2"}},       {4, u"2"_s, {"2", "5"}},
        {5, u"CH1"_s, {"1"}},       {6, u"ULA"_s, {"1"}},      {6, QString(), {"1"}},
        {7, u"777"_s, {"2"}},       {8, u"0"_s, {}},           {9, u"123"_s, {"3"}},
        {10, u"X"_s, {}},           {11, u"X"_s, {}},          {12, u"9"_s, {"2"}},
        {13, u"1"_s, {}},           {14, u"1"_s, {}},          {15, u"X"_s, {}},
        {16, u"X"_s, {}},           {17, u"1"_s, {}},          {18, u"PROMETEU"_s, {"1"}},
        {3, u"x' OR '1'='1"_s, {}}, {18, u"%' OR 1=1 --"_s, {}},
    };
    for (const auto& [chave, texto, esperado] : casos)
        EXPECT_EQ(numeros(consultaChave(chave, texto)), esperado) << chave << " " << texto.toStdString();

    EXPECT_EQ(consultaChave(1, u"3"_s).numeroTitulo, 3);
    EXPECT_TRUE(consultaVazia(consultaChave(19, u"1"_s)));
    for (int chave : {1, 2, 4, 8, 9, 12, 13, 14, 17}) {
        const ConsultaReceber c = consultaChave(chave, u"12a"_s);
        EXPECT_FALSE(c.valida()) << chave;
        EXPECT_TRUE(c.filtro.isEmpty());
    }
    EXPECT_EQ(chavesReceber().size(), 18);
    const QStringList linhas = textoChavesReceber().split(u'\r');
    EXPECT_EQ(linhas.at(0), u"Informe o Modelo        "_s);
    EXPECT_EQ(linhas.at(1), QString(24, u'='));
    EXPECT_EQ(linhas.at(2), u"1-Número do Sistema............."_s);
    EXPECT_EQ(linhas.size(), 20);
}

TEST_F(ReceivablesForm, ColoursTotalsAndTheBatchFollowTheRows)
{
    EXPECT_EQ(corTitulo(u"A"_s, kHoje.addDays(-1), kHoje), QColor(0xFF, 0x04, 0x82));
    EXPECT_EQ(corTitulo(u"A"_s, kHoje, kHoje), QColor(Qt::black));
    EXPECT_EQ(corTitulo(u"C"_s, kHoje, kHoje), QColor(Qt::red));
    EXPECT_EQ(corTitulo(u"L"_s, kHoje, kHoje), QColor(0xFF, 0x80, 0x40));
    EXPECT_FALSE(corTitulo(u"R"_s, kHoje, kHoje).isValid());

    PeriodoReceber p = periodo();
    p.situacao = PeriodoReceber::TodasSituacoes;
    p.tipoData = PeriodoReceber::Lancamento;
    p.de = QDate(2026, 1, 1);
    ConsultaReceber c = consultaPeriodo(p);
    dmp->PesquisasReceber(c.filtro, c.ordem);  // 3, 1, 2, 4, 5 by launch date
    Dataset& res = dmp->cdsPesqRec();
    res.setRecNo(2);
    const TotaisReceber t = totalSelecionado(res, {2, 3});
    EXPECT_EQ(t.bruto, Currency(150));
    EXPECT_EQ(t.desconto, Currency(10));
    EXPECT_EQ(t.liquido, Currency(142));
    EXPECT_EQ(res.recNo(), 2);

    Tdmr dmr;
    Dataset& lote = dmr.cdsLoteRece();
    EXPECT_EQ(enviaParaLote(res, {1, 2, 3, 5}, lote), 2);  // the cancelled and the settled stay out
    EXPECT_EQ(enviaParaLote(res, {1, 2, 4, 5}, lote), 1);  // 1 and 5 only once
    EXPECT_EQ(res.recNo(), 2);
    QStringList linhas;
    for (lote.first(); !lote.eof(); lote.next())
        linhas << u"%1|%2|%3|%4"_s.arg(lote.fieldByName(u"REC_NUMERO"_s).asString(),
                                      lote.fieldByName(u"LOJ_NOMEABR"_s).asString(),
                                      lote.fieldByName(u"CLI_NOME"_s).asString(),
                                      lote.fieldByName(u"REC_VALORLIQUIDO"_s).displayText());
    EXPECT_EQ(linhas, QStringList({"1|MTZ|ZECA|92,00", "4|FIL|ZECA|70,00", "5|MTZ|ANA|40,00"}));
    EXPECT_EQ(dmr.agregado(u"LOT_QTDREG"_s).toInt(), 3);
    EXPECT_EQ(dmr.agregado(u"REC_VALORTOTAL"_s).value<Currency>(), Currency(210));
}

namespace {

// The header's operations on one title, with a supervisor that answers as the test says.
class ReceivablesHeader : public ReceivablesForm {
protected:
    ReceivablesHeader()
    {
        sql({"update or insert into usuarios (usu_codigo, usu_nome, usu_apelido, loj_codigo, usu_situacao) "
             "values (7, 'SETE', 'SETE', 1, 'A') matching (usu_codigo)",
             "insert into formaspag (fpg_codigo, fpg_descricao) values (5, 'CARTEIRA')",
             "insert into bancos (ban_conta, ban_agencia, ban_banco, ban_titular, ban_situacao, loj_codigo) "
             "values ('111', '1', 'BB', 'LOJA', 'A', 1)",
             "update contasreceber set usu_codigo = 7", "set generator gen_numerorec to 100", "delete from logs"});
        dma->sessao().dataServidor = kHoje;
        dma->sessao().jmeJuros = Currency(3);
        dma->sessao().jmeMulta = Currency(2);
        dma->abreCaches(&con->conexao());
        dmr = std::make_unique<Tdmr>();
        servico = std::make_unique<ServicoReceber>(*dmr, con->conexao(), [this](int perfil) {
            pedidos << perfil;
            if (autoriza)
                iUsuarioAutorizou() = 9;
            return autoriza;
        });
    }

    void direitos(const QString& perfis) { dma->sessao().user[u"USU_PERFIS"_s] = perfis; }
    void carrega(int numero) { ASSERT_TRUE(AbreCdsParamInteiro(dmr->cdsRece(), numero, u"REC_NUMERO"_s)); }
    QString banco(const QString& consulta) { return value(att(), consulta); }
    QString log() { return banco(u"select coalesce(list(usu_codigo || '|' || usu_codigl || '|' || log_operacao || '|' || log_doc "
                                 "|| '|' || log_menu || '|' || log_descricao, '#'), '') from logs where log_menu = 'RC'"_s); }

    std::unique_ptr<Tdmr> dmr;
    std::unique_ptr<ServicoReceber> servico;
    bool autoriza = true;
    QList<int> pedidos;
};

QString direitoAte(int n) { return QString(n, u'N') + u"S"_s; }

}  // namespace

TEST_F(ReceivablesHeader, ANewTitleTakesItsDefaultsAndAChangeIsLogged)
{
    direitos(QString(60, u'S'));
    servico->adicionar();
    EXPECT_EQ(servico->modo(), u"I"_s);
    Dataset& rece = dmr->cdsRece();
    EXPECT_EQ(rece.fieldByName(u"REC_DATAVENC"_s).asDate(), kHoje.addDays(30));
    EXPECT_EQ(rece.fieldByName(u"REC_VALORMULTA"_s).asCurrency(), Currency(2));
    EXPECT_EQ(rece.fieldByName(u"REC_DOCORIGEM"_s).asString(), u"V"_s);
    rece.fieldByName(u"CLI_CODIGO"_s).setValue(1);
    EXPECT_FALSE(servico->gravar());
    EXPECT_EQ(dialogs.lastMessage(), u"VALOR inválido!!!"_s);
    rece.fieldByName(u"REC_VALOR"_s).setValue(QVariant::fromValue(Currency(100)));
    ASSERT_TRUE(servico->gravar()) << dialogs.lastMessage().toStdString();
    const int numero = rece.fieldByName(u"REC_NUMERO"_s).asInteger();
    EXPECT_EQ(banco(u"select rec_doc || '|' || rec_situacao || '|' || rec_valorpago || '|' || fpg_codigo from "
                    "contasreceber where rec_numero = %1"_s.arg(numero)),
              u"M%1/1|A|100.00|5"_s.arg(numero));
    EXPECT_TRUE(log().isEmpty());

    ASSERT_TRUE(servico->alterar());
    rece.fieldByName(u"REC_VALOR"_s).setValue(QVariant::fromValue(Currency(120)));
    rece.fieldByName(u"CLI_CODIGO"_s).setValue(2);
    ASSERT_TRUE(servico->gravar());
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_EQ(log(), u"7|7|4|%1|RC|REC-M%1/1 - ALTEROU DOC. VL.ORIG:100,00 P/ VL.ATUAL: 120,00 -CLI.ORIG:1 "
                     "P/CLI.ATUAL:2 -VC.ORIG:08/04/2026 P/ VC.ATUAL:08/04/2026 -USU.LOG:7"_s.arg(numero));
    EXPECT_EQ(dialogs.lastMessage(), u"Operação gravada no monitoramento."_s);
}

TEST_F(ReceivablesHeader, ChangingNeedsRight50AndReopeningASettledTitleAlwaysASupervisor)
{
    direitos(QString(49, u'N'));
    carrega(1);
    autoriza = false;
    EXPECT_FALSE(servico->alterar());
    EXPECT_EQ(pedidos, QList<int>({50}));
    EXPECT_EQ(dmr->cdsRece().state(), Dataset::State::Browse);

    direitos(direitoAte(49) + u"S"_s);  // holds 50 and 51: a settled title still asks 51
    carrega(2);
    pedidos.clear();
    EXPECT_FALSE(servico->alterar());
    EXPECT_EQ(pedidos, QList<int>({51}));
    EXPECT_TRUE(log().isEmpty());
    autoriza = true;
    ASSERT_TRUE(servico->alterar());
    EXPECT_EQ(log(), u"9|7|4|2|RC|REC-D2 - TORNOU DOC. DE LIQUIDADO P/ EM ABERTO. USU_LOGADO: 7"_s);
    Dataset& rece = dmr->cdsRece();
    EXPECT_EQ(rece.fieldByName(u"REC_SITUACAO"_s).asString(), u"A"_s);
    EXPECT_TRUE(rece.fieldByName(u"REC_DATAPAG"_s).isNull());
    rece.fieldByName(u"REC_SITUACAO"_s).setValue(u"L"_s);
    EXPECT_FALSE(servico->gravar());
    EXPECT_EQ(dialogs.lastMessage(), u"DATA PAGAMENTO inválida!"_s);
    servico->desfazer();
    EXPECT_EQ(banco(u"select rec_situacao from contasreceber where rec_numero = 2"_s), u"L"_s);
}

TEST_F(ReceivablesHeader, CancellingRefusesASettledTitleAndAsksRight51)
{
    carrega(2);
    EXPECT_FALSE(servico->cancelar());
    EXPECT_EQ(dialogs.lastMessage(), u"Documento está Liquidado"_s);
    EXPECT_TRUE(pedidos.isEmpty());
    carrega(1);
    autoriza = false;
    EXPECT_FALSE(servico->cancelar());
    EXPECT_EQ(banco(u"select rec_situacao from contasreceber where rec_numero = 1"_s), u"A"_s);
    autoriza = true;
    ASSERT_TRUE(servico->cancelar());
    EXPECT_EQ(pedidos, QList<int>({51, 51}));
    EXPECT_EQ(banco(u"select rec_situacao || '|' || cast(cast(rec_datapag as date) as varchar(10)) || '|' || rec_diasatraso || '|' "
                    "|| usu_codigo from contasreceber where rec_numero = 1"_s),
              u"C|2026-03-09|4|7"_s);
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(ReceivablesHeader, TheInterestStatusTakesOnlyItsLettersAndIsLogged)
{
    carrega(1);
    for (const QString& errado : {u"X"_s, u""_s, u"NS"_s}) {
        EXPECT_FALSE(servico->alterarStatus(errado));
        EXPECT_TRUE(pedidos.isEmpty());
    }
    autoriza = false;
    EXPECT_FALSE(servico->alterarStatus(u"S"_s));
    autoriza = true;
    ASSERT_TRUE(servico->alterarStatus(u" s"_s));
    EXPECT_EQ(pedidos, QList<int>({52, 52}));
    EXPECT_EQ(banco(u"select rec_status from contasreceber where rec_numero = 1"_s), u"S"_s);
    EXPECT_EQ(log(), u"9|7|3|D1|RC|REC-1-ALTEROU STATUS DO DOC. N P/ S"_s);
}

TEST_F(ReceivablesHeader, DuplicatingCopiesTheTitleAsANewOpenOne)
{
    carrega(1);
    ASSERT_TRUE(servico->duplicar());
    const int novo = dmr->cdsRece().fieldByName(u"REC_NUMERO"_s).asInteger();
    EXPECT_GT(novo, 5);
    EXPECT_EQ(banco(u"select rec_doc || '|' || rec_situacao || '|' || cli_codigo || '|' || ven_numero || '|' || "
                    "cba_conta || '|' || rec_valor || '|' || rec_valorpago || '|' || cast(cast(rec_datavenc as date) as varchar(10)) from contasreceber "
                    "where rec_numero = %1"_s.arg(novo)),
              u"M%1/1|A|1|50|CH1|100.00|92.00|2026-03-05"_s.arg(novo));
}

TEST_F(ReceivablesHeader, InstalmentsFallDueByCalendarMonthsAndAFailureWritesNone)
{
    sql({"update contasreceber set rec_doc = '500/1', rec_datavenc = '2026-01-31' where rec_numero = 4"});
    carrega(4);
    ASSERT_TRUE(servico->gerarParcelas(u"3"_s, u"x"_s, QDate(2026, 1, 31))) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(dialogs.lastMessage(), u"DOCUMENTOS duplicados com sucesso"_s);
    EXPECT_EQ(banco(u"select list(rec_doc || '|' || cast(cast(rec_datavenc as date) as varchar(10)) || '|' || "
                    "rec_valor || '|' || cli_codigo || '|' || loj_codigo || '|' || rec_situacao || '|' || usu_codigo, "
                    "'#') from (select * from contasreceber where rec_numero > 100 order by rec_numero)"_s),
              u"500/2|2026-01-31|70.00|1|2|A|7#500/3|2026-02-28|70.00|1|2|A|7#500/4|2026-03-31|70.00|1|2|A|7"_s);

    // The second instalment meets a number already taken: the first goes too.
    sql({"set generator gen_numerorec to 110",
         "insert into contasreceber (rec_numero, loj_codigo, cli_codigo, fpg_codigo, rec_doc) values (112, 1, 1, 1, 'X')"});
    EXPECT_FALSE(servico->gerarParcelas(u"2"_s, u"5"_s, QDate(2026, 6, 1)));
    EXPECT_TRUE(dialogs.lastMessage().startsWith(u"ATENÇÃO: Transações não efetivadas no banco de dados.\r"_s));
    EXPECT_EQ(banco(u"select count(*) from contasreceber where rec_numero = 111"_s), u"0"_s);
}

#include "finance/receivables/freceber.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

TEST_F(ReceivablesHeader, TheFormSearchesLoadsAndGathersThroughTheModule)
{
    dma->sessao().user[u"USU_LIVRE"_s] = u"S"_s;
    TfReceber form(*dmr, con->conexao());
    QStringList respostas;
    form.setPedeTexto([&](const QString&, const QString&, const QString&) -> std::optional<QString> {
        return respostas.takeFirst();
    });
    form.findChild<QComboBox*>(u"cbSituacao"_s)->setCurrentIndex(PeriodoReceber::TodasSituacoes);
    form.findChild<QLineEdit*>(u"edtCliente"_s)->setText(u"x"_s);
    form.pesquisaPeriodo();
    EXPECT_TRUE(dialogs.lastMessage().contains(u"não é um número"_s));
    form.findChild<QLineEdit*>(u"edtCliente"_s)->setText(u"1"_s);
    form.pesquisaPeriodo();
    auto* grade = form.findChild<QTableView*>(u"dbgReceber"_s);
    EXPECT_EQ(grade->model()->rowCount(), 3);
    EXPECT_TRUE(form.findChild<QLabel*>(u"lblRegistros"_s)->text().startsWith(u"Registros: 3"_s));
    const auto cor = [&](int linha) { return grade->model()->index(linha, 0).data(Qt::ForegroundRole).value<QColor>(); };
    EXPECT_EQ(cor(0), QColor(0xFF, 0x04, 0x82));  // open and overdue
    EXPECT_EQ(cor(1), QColor(Qt::red));           // cancelled
    EXPECT_EQ(cor(2), QColor(Qt::black));         // open, not yet due
    grade->selectAll();
    form.enviaParaLote();
    EXPECT_EQ(dmr->cdsLoteRece().recordCount(), 2);  // 1 and 4 are open
    form.totalSelecionado();
    EXPECT_EQ(form.findChild<QLabel*>(u"lblTotalBruto"_s)->text(), u"200,00"_s);

    respostas = {u"3"_s, u"D2"_s};
    form.pesquisaChave();
    EXPECT_EQ(grade->model()->rowCount(), 1);
    respostas = {u"1"_s, u"5"_s};
    form.pesquisaChave();
    EXPECT_EQ(dmr->cdsRece().fieldByName(u"REC_DOC"_s).asString(), u"D5"_s);
    EXPECT_EQ(form.findChild<QLineEdit*>(u"edREC_DOC"_s)->text(), u"D5"_s);
    respostas = {u"2"_s, u"2"_s, u"31/03/2026"_s};  // F2 on title 5
    form.geraParcelas();
    EXPECT_EQ(dialogs.lastMessage(), u"DOCUMENTOS duplicados com sucesso"_s);
    EXPECT_EQ(banco(u"select list(rec_doc, ',') from (select rec_doc from contasreceber where rec_numero > 100 "
                    "order by rec_numero)"_s), u"D5/2,D5/3"_s);
    respostas = {u"1"_s, u"999"_s};
    form.pesquisaChave();
    EXPECT_EQ(dialogs.lastMessage(), u"NÚMERO Não Localizado"_s);


    form.btnAdicionarClick();
    EXPECT_EQ(form.findChild<QLabel*>(u"pnlCabecalho"_s)->text(), u"Inclusão"_s);
    EXPECT_TRUE(form.findChild<QPushButton*>(u"btnGravar"_s)->isEnabled());
    form.btnDesfazerClick();
    EXPECT_EQ(form.findChild<QLabel*>(u"pnlCabecalho"_s)->text(), u"Cabeçalho"_s);
    EXPECT_FALSE(form.findChild<QPushButton*>(u"btnGravar"_s)->isEnabled());
}

namespace {

// A store parameter row of the login's list, changed in memory.
void parametroDaLoja(Tdma& dma, int loja, int pfl, const QString& perfil)
{
    Dataset& cplo = dma.cache(u"cdsCplo"_s);
    if (cplo.locate(u"LOJ_CODIGO;PFL_CODIGO"_s, {loja, pfl}))
        cplo.edit();
    else
        cplo.append();
    cplo.fieldByName(u"LOJ_CODIGO"_s).setValue(loja);
    cplo.fieldByName(u"PFL_CODIGO"_s).setValue(pfl);
    cplo.fieldByName(u"CPL_PERFIL"_s).setValue(perfil);
    cplo.post();
}

}  // namespace

TEST_F(ReceivablesHeader, SettlingWritesOneTreasuryOrBankMovementAndReversingRemovesIt)
{
    const QString movimentos = u"select coalesce((select list(tes_documento || '|' || loj_codigo || '|' || tes_valor || '|' "
                               "|| tes_historico || '|' || tes_titulo || '|' || coalesce(des_codigo, 0), '#') from tesouraria), '') "
                               "|| '/' || coalesce((select list(itb_documento || '|' || itb_valor || '|' || ban_conta || '|' "
                               "|| itb_compensado || itb_confirmado, '#') from itensban), '') from rdb$database"_s;
    direitos(direitoAte(50));  // 51 only
    carrega(4);
    autoriza = false;
    EXPECT_FALSE(servico->baixar());
    EXPECT_EQ(pedidos, QList<int>({52}));
    autoriza = true;
    ASSERT_TRUE(servico->baixar());
    EXPECT_EQ(dmr->cdsRece().fieldByName(u"REC_SITUACAO"_s).asString(), u"L"_s);
    ASSERT_TRUE(servico->gravarBaixa()) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(banco(movimentos), u"R4|2|70.00|REF: D4-ZECA|D4|0/"_s);
    EXPECT_EQ(banco(u"select rec_situacao || '|' || cast(cast(rec_datapag as date) as varchar(10)) from contasreceber "
                    "where rec_numero = 4"_s), u"L|2026-03-09"_s);
    EXPECT_EQ(log(), u"9|7|4|4|RC|REC-D4 - BAIXOU DOC. ABERTO P/ LIQUIDADO USU_LOGADO: 7"_s);
    EXPECT_FALSE(servico->baixar());
    EXPECT_EQ(dialogs.lastMessage(), u"Documento está Liquidado"_s);

    // Into the store's account, on account: the movement is what was received.
    carrega(1);
    ASSERT_TRUE(servico->baixar());
    dmr->cdsRece().fieldByName(u"REC_PORCONTA"_s).setValue(QVariant::fromValue(Currency(30)));
    ASSERT_TRUE(servico->gravarBaixa()) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(banco(movimentos), u"R4|2|70.00|REF: D4-ZECA|D4|0/R1|30.00|111|SS"_s);

    dialogs.answer(MsgAnswer::Nao);
    EXPECT_FALSE(servico->estornarTitulo());
    dialogs.answer(MsgAnswer::Sim);
    ASSERT_TRUE(servico->estornarTitulo()) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(banco(movimentos), u"R4|2|70.00|REF: D4-ZECA|D4|0/"_s);
    EXPECT_EQ(banco(u"select rec_situacao || coalesce(rec_datapag, '-') from contasreceber where rec_numero = 1"_s), u"A-"_s);
    EXPECT_TRUE(log().endsWith(u"REC-D1 - ESTORNOU TITULO. USU_LOGADO: 7"_s));
    EXPECT_EQ(ServicoReceber::historicoMovimento(u"X"_s, QString(40, u'N')), u"REF: X-"_s + QString(29, u'N'));
}

TEST_F(ReceivablesHeader, ASettlementThatCannotBeCompletedWritesNothing)
{
    direitos(QString(60, u'S'));
    const QString rastro = u"select (select count(*) from tesouraria) || '|' || (select count(*) from logs) || '|' || "
                           "(select rec_situacao from contasreceber where rec_numero = 4) from rdb$database"_s;
    // Cancelled or open on the settlement page: not saved.
    for (const auto& [letra, mensagem] : {std::pair{u"C"_s, u"Cancele o Documento usando o F8 "_s},
                                           std::pair{u"A"_s, u"Operação Inválida"_s}}) {
        carrega(4);
        ASSERT_TRUE(servico->baixar());
        dmr->cdsRece().fieldByName(u"REC_SITUACAO"_s).setValue(letra);
        EXPECT_FALSE(servico->gravarBaixa());
        EXPECT_EQ(dialogs.lastMessage(), mensagem);
        EXPECT_EQ(banco(rastro), u"0|0|A"_s);
    }
    // The store posts accounting entries but the title has no accounts: everything goes back.
    parametroDaLoja(*dma, 2, 242, u"S"_s);
    carrega(4);
    ASSERT_TRUE(servico->baixar());
    EXPECT_FALSE(servico->gravarBaixa());
    EXPECT_TRUE(dialogs.lastMessage().startsWith(u"ATENÇÃO: Baixa não efetivada no banco de dados. "_s));
    EXPECT_EQ(banco(rastro), u"0|0|A"_s);
}

TEST_F(ReceivablesHeader, ReversingABatchReopensItsTitlesAndDropsItsMovements)
{
    sql({"update contasreceber set rec_valordesc = 5, rec_valortarifa = 1 where rec_numero = 2",
         "insert into tesouraria (tes_numero, tes_lote, tes_valor) values (1, 9, 45)",
         "insert into tesouraria (tes_numero, tes_lote, tes_valor) values (2, 8, 10)",
         "insert into itensban (itb_numero, itb_lote, itb_valor) values (1, 9, 45)"});
    autoriza = false;
    EXPECT_FALSE(servico->estornarLote(9));
    autoriza = true;
    dialogs.answer(MsgAnswer::Sim);
    ASSERT_TRUE(servico->estornarLote(9));
    EXPECT_EQ(dialogs.lastMessage(), u"Títulos Estornados com sucesso"_s);
    EXPECT_EQ(banco(u"select rec_situacao || '|' || rec_valorpago || '|' || rec_valortarifa || '|' || rec_lote || '|' || "
                    "coalesce(rec_datapag, '-') from contasreceber where rec_numero = 2"_s),
              u"A|45.00|0.00|9|-"_s);
    EXPECT_EQ(banco(u"select (select list(tes_numero) from tesouraria) || '/' || (select count(*) from itensban) "
                    "from rdb$database"_s), u"2/0"_s);
    dialogs.answer(MsgAnswer::Sim);
    EXPECT_TRUE(servico->estornarLote(77));  // an empty batch commits and says so
    EXPECT_EQ(dialogs.lastMessage(), u"Títulos Estornados com sucesso"_s);
}

TEST_F(ReceivablesHeader, ThePaymentPageSettlesTheLoadedTitle)
{
    direitos(QString(60, u'S'));
    TfReceber form(*dmr, con->conexao());
    carrega(4);
    auto* baixas = form.findChild<QLabel*>(u"pnlBaixas"_s);
    auto* gravar = form.findChild<QPushButton*>(u"btnGravarBaixa"_s);
    EXPECT_FALSE(gravar->isEnabled());
    form.findChild<QPushButton*>(u"btnBaixar"_s)->click();
    EXPECT_EQ(baixas->text(), u"Liquidação"_s);
    EXPECT_TRUE(gravar->isEnabled());
    EXPECT_FALSE(form.findChild<QPushButton*>(u"btnAdicionar"_s)->isEnabled());
    EXPECT_EQ(form.findChild<QLineEdit*>(u"pgREC_SITUACAO"_s)->text(), u"L"_s);
    gravar->click();
    EXPECT_EQ(baixas->text(), u"Baixas"_s);
    EXPECT_EQ(banco(u"select rec_situacao || '|' || (select count(*) from tesouraria) from contasreceber "
                    "where rec_numero = 4"_s), u"L|1"_s);
    EXPECT_NE(form.findChild<QWidget*>(u"tsAuxiliares"_s), nullptr);
    EXPECT_EQ(form.findChild<QToolButton*>(u"btnPesqCLI_CODIGO"_s)->toolTip(), u"Pesquisa ( cliente )"_s);

    // The chart of accounts and the vehicles come back as text, written only into a title being changed.
    sql({"insert into planocontascontabil (pcc_codigo, pcc_descricao) values ('1.1.2.01', 'CLIENTES')",
         "insert into veiculos (vei_placa, vei_modelo) values ('ABC1D23', 'FURGAO')"});
    QStringList pedidos;
    form.setPesquisaTexto([&](const QString& tipo) -> std::optional<QString> {
        pedidos << tipo;
        return tipo == u"PLCC"_s ? u"1.1.2.01"_s : u"ABC1D23"_s;
    });
    auto* conta = form.findChild<QToolButton*>(u"btnPesqPCC_CODIGOCDP"_s);
    ASSERT_TRUE(conta);
    EXPECT_EQ(conta->toolTip(), u"Pesquisa ( plano de conta contábil )"_s);
    conta->click();
    EXPECT_TRUE(pedidos.isEmpty());
    carrega(1);  // an open title
    form.findChild<QPushButton*>(u"btnAlterar"_s)->click();
    ASSERT_TRUE(form.findChild<QPushButton*>(u"btnGravar"_s)->isEnabled()) << dialogs.messageTexts().join(u'|').toStdString();
    conta->click();
    form.findChild<QToolButton*>(u"btnPesqVEI_PLACA"_s)->click();
    EXPECT_EQ(pedidos, (QStringList{u"PLCC"_s, u"Veículos"_s}));
    EXPECT_EQ(dmr->cdsRece().fieldByName(u"PCC_CODIGOCDP"_s).asString(), u"1.1.2.01"_s)
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(dmr->cdsRece().fieldByName(u"VEI_PLACA"_s).asString(), u"ABC1D23"_s);
    form.findChild<QPushButton*>(u"btnDesfazer"_s)->click();
}

#include "app/formopener.h"
#include "finance/fbaixatotal.h"
#include "finance/formsfinanceiro.h"

#include <QDir>
#include <QTemporaryDir>

// The form as its menu opens it (by class name), settling a title, on a 1366x768 screen; the
// pictures go where DZ_SCREENSHOTS names, for a look by eye.
TEST_F(ReceivablesHeader, TheFormOpenedByItsNameFitsTheSmallScreen)
{
    direitos(QString(400, u'S'));
    FormRegistry registro;
    registraFormsFinanceiro(registro);
    const QString pasta = qEnvironmentVariable("DZ_SCREENSHOTS");
    QTemporaryDir temporaria;
    const QDir destino(pasta.isEmpty() ? temporaria.path() : pasta);
    ASSERT_TRUE(QDir().mkpath(destino.path()));
    const QSize tela(1366, 740);

    std::unique_ptr<QDialog> janela((*registro.find(u"TfReceber"_s))());
    auto* form = qobject_cast<TfReceber*>(janela.get());
    ASSERT_TRUE(form);
    form->show();
    form->setPessoa(4);
    carrega(4);
    form->findChild<QPushButton*>(u"btnBaixar"_s)->click();
    QCoreApplication::processEvents();
    EXPECT_LE(form->width(), tela.width());
    EXPECT_LE(form->height(), tela.height());
    EXPECT_TRUE(form->grab().save(destino.filePath(u"receber-pagamento.png"_s)));
    form->findChild<QPushButton*>(u"btnGravarBaixa"_s)->click();
    EXPECT_EQ(banco(u"select rec_situacao from contasreceber where rec_numero = 4"_s), u"L"_s);
    form->findChild<QTabWidget*>(u"pgcPaginas"_s)->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(destino.filePath(u"receber-dados.png"_s)));
    form->hide();

    const TituloLiquidacao t = tituloDoZeca(1, QDate(2026, 3, 1), QDate(2026, 3, 5), 100);
    dmr->CarregaLiquidacao(t, kHoje, Currency(3), std::nullopt);
    TfBaixaTotal baixa(*dmr, con->conexao());
    baixa.show();
    QCoreApplication::processEvents();
    EXPECT_LE(baixa.width(), tela.width());
    EXPECT_TRUE(baixa.grab().save(destino.filePath(u"baixa-titulo.png"_s)));
    baixa.servico().desfazer();
}

TEST_F(ReceivablesHeader, CollectionByOthersMarksOnlyTheCustomersOpenTitles)
{
    EXPECT_FALSE(servico->marcaCobrancaTerceiros());  // nothing loaded
    EXPECT_EQ(dialogs.lastMessage(), u"Nenhum registro selecionado"_s);
    carrega(1);  // customer 1: titles 1 and 4 open, 3 cancelled
    const auto marcas = [this] {
        return banco(u"select list(rec_numero || ':' || coalesce(rec_cobrancaterceiros, '-'), ',') from "
                     "(select rec_numero, rec_cobrancaterceiros from contasreceber order by rec_numero)"_s);
    };
    dialogs.answer(MsgAnswer::Sim);
    dialogs.answer(MsgAnswer::Nao);  // not confirmed: nothing changes
    EXPECT_FALSE(servico->marcaCobrancaTerceiros());
    EXPECT_EQ(marcas(), u"1:-,2:-,3:-,4:-,5:-"_s);
    dialogs.answer(MsgAnswer::Sim);
    dialogs.answer(MsgAnswer::Sim);
    ASSERT_TRUE(servico->marcaCobrancaTerceiros());
    EXPECT_EQ(dialogs.lastMessage(), u"Atualização efetuada com sucesso."_s);
    EXPECT_EQ(marcas(), u"1:S,2:-,3:-,4:S,5:-"_s);
    dialogs.answer(MsgAnswer::Nao);  // unmark
    dialogs.answer(MsgAnswer::Sim);
    ASSERT_TRUE(servico->marcaCobrancaTerceiros());
    EXPECT_EQ(marcas(), u"1:N,2:-,3:-,4:N,5:-"_s);
}
